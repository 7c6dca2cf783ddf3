/*
 * Limits plays per key with a count that Take raises and Decay lowers, each map keeping its own
 * keys.
 */
#include "core/audio/LimitItem.h"

bool LimitItem::Take(Map& items, std::string_view key, float duration, int limit) {
    auto found = items.find(key);
    if (found == items.end()) {
        items.emplace(std::string(key), LimitItem{0, 1, duration, limit});
        return true;
    }
    LimitItem& item = found->second;
    item.duration = duration;
    item.limit = limit;
    if (item.count >= item.limit) return false;
    ++item.count;
    return true;
}

bool LimitItem::Allow(const Map& items, std::string_view key) {
    auto found = items.find(key);
    return found == items.end() || found->second.count < found->second.limit;
}

void LimitItem::Decay(Map& items, float delta) {
    for (auto& [key, item] : items) {
        item.passTime += delta;
        if (item.passTime < item.duration) continue;
        // With duration 0.5 and limit 2, two quick plays fill the count; when passTime reaches 0.5
        // one slot frees, and the window restarts from 0, dropping any excess time.
        item.passTime = 0;
        if (item.count > 0) --item.count;
    }
}
