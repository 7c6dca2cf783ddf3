#pragma once

#include <cstdint>
#include <string>

#include "platform/json/JsonRecord.h"

// A member the record writes as null and never takes from the stored text: nothing in the program
// sets it (the install version and the install-attribution texts).
struct ReadOnlyText {};

template <>
struct platform::JsonConverter<ReadOnlyText> {
    static bool Read(const Json&, ReadOnlyText&, std::string&) { return true; }
    static Json Write(const ReadOnlyText&) { return Json(nullptr); }
};

// What the game remembers across launches about installation and starts; kept as indented JSON in
// the preferences store under "session_record".
class SessionRecord {
public:
    static constexpr const char* PrefsKey = "session_record";

    // Loaded on first use.
    static SessionRecord& Instance();
    // Forgets the loaded record, so the next Instance() reads the store again.
    static void ResetForTests();

    // A fresh record when nothing is stored or the text is null; also when the stored value is no
    // JSON object ("Load SessionRecord failed: " + reason). Otherwise every member that reads is
    // kept: one that does not takes its default, an install time before 1970 becomes 0, each with a
    // log line naming it, and the mended record is stored. Whenever stored members are lost, the
    // preferences file is first copied aside as "prefs.json.broken" (numbered).
    static SessionRecord Load();
    // Into the store, which is then saved.
    void Save() const;

    int64_t InstallTimeStamp = 0;
    ReadOnlyText InstallVersion;
    int LastLoginDay = 0;
    std::string LastLoginVersion;
    int LivingDayCount = 0;
    std::string UserId;
    ReadOnlyText ConversionData, AttrStatus, MediaSource, Campaign, AttrSiteId, AdGroupId, AttrAd, AdsetId,
        AttributionId, AbExperimentData;

    template <class V>
    void Fields(V& v) {
        v("install_timestamp", InstallTimeStamp);
        v("install_version", InstallVersion);
        v("last_login_day", LastLoginDay);
        v("last_login_version", LastLoginVersion);
        v("living_day_count", LivingDayCount);
        v("uid", UserId);
        v("conversion_data", ConversionData);
        v("attr_status", AttrStatus);
        v("media_source", MediaSource);
        v("campaign", Campaign);
        v("attr_siteid", AttrSiteId);
        v("adgroup_id", AdGroupId);
        v("attr_ad", AttrAd);
        v("adset_id", AdsetId);
        v("attribution_id", AttributionId);
        v("ab_experiment_data", AbExperimentData);
    }
};
