#include "core/session/SessionRecord.h"

#include <optional>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/Preferences.h"
#include "platform/json/JsonParse.h"

namespace {

std::optional<SessionRecord>& Loaded() {
    static std::optional<SessionRecord> record;
    return record;
}

// The stored text is about to be replaced by one that lacks some of it: the preferences file as it is
// goes aside first.
void KeepStoredTextAside() {
    std::string error;
    if (const auto aside = platform::Preferences::Instance().KeepCopyAside(&error))
        platform::Log::Warning("Load SessionRecord: the stored record is kept in " + aside->filename().string());
    else
        platform::Log::Warning("Load SessionRecord: keeping the stored record aside failed: " + error);
}

SessionRecord Unreadable(const std::string& reason) {
    platform::Log::Error("Load SessionRecord failed: " + reason);
    KeepStoredTextAside();
    return {};
}

}  // namespace

SessionRecord& SessionRecord::Instance() {
    auto& record = Loaded();
    if (!record) record = Load();
    return *record;
}

void SessionRecord::ResetForTests() { Loaded().reset(); }

SessionRecord SessionRecord::Load() {
    const auto& prefs = platform::Preferences::Instance();
    if (!prefs.HasKey(PrefsKey)) return {};
    if (!prefs.HasText(PrefsKey)) return Unreadable("the stored value is not a text");
    const std::string text = prefs.GetString(PrefsKey);
    if (text.empty()) return {};
    platform::Json json;
    if (!platform::ParseJson(text, json)) return Unreadable("not valid JSON");
    SessionRecord record;
    std::vector<std::string> unread;
    std::string error;
    if (!platform::JsonReadMembers(json, record, unread, &error, "Load SessionRecord")) return Unreadable(error);

    // A member that does not read takes its default; the others, the uid and install time above all,
    // stay the player's.
    for (const auto& fault : unread)
        platform::Log::Error("Load SessionRecord: " + fault + "; the member takes its default");
    bool mended = !unread.empty();
    if (mended) KeepStoredTextAside();
    // Before 1970 is no install time: the living time counts from 1970 instead.
    if (record.InstallTimeStamp < 0) {
        platform::Log::Error("Load SessionRecord: install_timestamp " + std::to_string(record.InstallTimeStamp) +
                             " is before 1970; taken as 0");
        record.InstallTimeStamp = 0;
        mended = true;
    }
    // Stored mended, so that the next start reads it as it is now.
    if (mended) record.Save();
    return record;
}

void SessionRecord::Save() const {
    auto& prefs = platform::Preferences::Instance();
    prefs.SetString(PrefsKey, platform::JsonToText(*this, 2));
    prefs.Save();
}
