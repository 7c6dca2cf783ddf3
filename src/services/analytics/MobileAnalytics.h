#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/json/JsonRecord.h"

namespace MobileApp::Analytics {

// One analytics or advert event under construction: a report source, a name and text pairs, sent as
// one JSON object through the bridge key "Report". Builders are reused through a pool, since a hand
// sends one per tap and drag.
class MobileAnalytics {
public:
    // A missing value removes the key when it is put.
    using Pairs = std::vector<std::pair<std::string, std::optional<std::string>>>;

    static const std::string EventName;  // "eventName"
    static const std::string EbKey1;     // "eb_key1"
    static const std::string EbKey2;     // "eb_key2"
    static const std::string ExtKey1Ad;  // "ext_key1"

    // An idle builder of the pool, cleared and given source and name, or a new one.
    static MobileAnalytics& Get(int32_t src, const std::string& name);
    static void Release(MobileAnalytics& builder);

    void Reset();
    void Set(int32_t src, const std::string& name);
    // The first value put under a key wins; a missing value removes the key; an empty key is ignored.
    MobileAnalytics& Put(const std::string& key, const std::optional<std::string>& value);
    MobileAnalytics& Put(const Pairs& pairs);
    // eb_key1 and eb_key2, each when given.
    MobileAnalytics& Put12(const std::optional<std::string>& value1, const std::optional<std::string>& value2);
    MobileAnalytics& PutAd1(const std::string& value) { return Put(ExtKey1Ad, value); }

    // Sends the event and returns the builder to the pool.
    void Commit();
    // The advert event as a JSON object, respectively its text; the builder goes back to the pool
    // cleared, so an advert event never holds a builder for good.
    platform::Json ToJsonAndRelease();
    std::string ToStringAndRelease();

    static void Track512Commit(const std::string& name, const std::optional<std::string>& value1,
                               const std::optional<std::string>& value2, const Pairs& pairs = {});
    static void Track513Commit(const std::string& name, const std::optional<std::string>& value1,
                               const std::optional<std::string>& value2, const Pairs& pairs = {});
    // The advert event of a placement: "ext_key1" = the placement name, then the pairs.
    static MobileAnalytics& GetAdEvent(const std::string& placementName, const Pairs& pairs = {});

    static void TrackAttributionEventCommit(const std::string& name);
    static void TrackAltAttributionCommit(const std::string& name, const std::string& value1,
                                          const std::string& value2);
    static void TrackAltAttributionRevenueCommit(const std::string& name, double revenue, const std::string& value1,
                                                 const std::string& value2);

    // Builders alive, idle or in use; the pool only grows to the most built at one time.
    static std::size_t LiveBuilders() { return _all.size(); }
    static void ResetForTests();

    int32_t Source() const { return _src; }
    const std::string& Name() const { return _name; }

private:
    MobileAnalytics() = default;
    void FillObject(bool withName);

    int32_t _src = 0;
    std::string _name;
    std::vector<std::pair<std::string, std::string>> _dictionary;
    platform::Json _jObject = platform::Json::object();

    static inline std::vector<std::unique_ptr<MobileAnalytics>> _all;
    static inline std::vector<MobileAnalytics*> Pool;
};

}  // namespace MobileApp::Analytics
