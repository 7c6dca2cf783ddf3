#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

// How often one key has played within its window: at most `limit` plays, one of them counted off
// each time `passTime` reaches the window `duration`. Sounds and vibrations share the rules.
struct LimitItem {
    using Map = std::map<std::string, LimitItem, std::less<>>;

    float passTime = 0;
    int count = 0;
    float duration = 0;
    int limit = 0;

    // Whether a play of `key` may happen now; counts it when it may. The window and limit given
    // replace the item's; a key without an item gets one and always plays.
    static bool Take(Map& items, std::string_view key, float duration, int limit);
    // No item for the key, or its count below its limit.
    static bool Allow(const Map& items, std::string_view key);
    // Advances every item's window by the frame time.
    static void Decay(Map& items, float delta);
};
