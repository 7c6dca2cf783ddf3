/*
 * Keeps one session record in memory, filled from the preferences store on first use and written
 * back by Save. Changes made through Instance stay in memory until then.
 */
#include "core/session/SessionRecord.h"

#include <optional>

#include "platform/engine/Log.h"
#include "platform/engine/Preferences.h"

namespace {

std::optional<SessionRecord>& Loaded() {
    static std::optional<SessionRecord> record;
    return record;
}

}  // namespace

SessionRecord& SessionRecord::Instance() {
    auto& record = Loaded();
    if (!record) record = Load();
    return *record;
}

void SessionRecord::ResetForTests() { Loaded().reset(); }

SessionRecord SessionRecord::Load() {
    std::string text = platform::Preferences::Instance().GetString(PrefsKey);
    if (text.empty()) return {};
    // With exceptions turned off by the last argument, bad text comes back as a discarded value.
    platform::Json json = platform::Json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        platform::Log::Error("Load SessionRecord failed: not valid JSON");
        return {};
    }
    SessionRecord record;
    std::string error;
    if (!platform::JsonRead(json, record, &error)) {
        platform::Log::Error("Load SessionRecord failed: " + error);
        // Returns a fresh record, since the failed read may have filled some fields already.
        return {};
    }
    return record;
}

void SessionRecord::Save() const {
    auto& prefs = platform::Preferences::Instance();
    prefs.SetString(PrefsKey, platform::JsonToText(*this, 2));
    prefs.Save();
}
