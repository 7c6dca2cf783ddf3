/*
 * Gathers events as a name and text pairs and hands them to the bridge as JSON text. Get takes an
 * idle builder from Pool or makes one that _all owns, the Put calls fill it, and Commit,
 * ToJsonAndRelease or ToStringAndRelease turns the pairs into an object and puts the builder back.
 * A reference from Get is good for one event: after the closing call the next Get may hand out the
 * same builder. The attribution calls use no builder and go straight to MobileBase::Set.
 */
#include "services/analytics/MobileAnalytics.h"

#include <algorithm>

#include "core/bridge/MobileBase.h"
#include "core/bridge/MobileConst.h"

namespace MobileApp::Analytics {

namespace {

// The two release calls leave "eventName" out for this source; Commit writes it whatever the
// source.
constexpr int32_t AdvertSource = -1;

// Event values come from the game and from files: text that is not UTF-8 is sent with replacement
// characters rather than dropping the event.
std::string Text(const platform::Json& object) {
    return object.dump(2, ' ', false, platform::Json::error_handler_t::replace);
}

}  // namespace

const std::string MobileAnalytics::EventName = "eventName";
const std::string MobileAnalytics::EbKey1 = "eb_key1";
const std::string MobileAnalytics::EbKey2 = "eb_key2";
const std::string MobileAnalytics::ExtKey1Ad = "ext_key1";

MobileAnalytics& MobileAnalytics::Get(int32_t src, const std::string& name) {
    MobileAnalytics* builder = nullptr;
    if (Pool.empty()) {
        // Held through a pointer so that the builder keeps its address when _all grows; Pool and
        // the callers rely on that address.
        _all.push_back(std::unique_ptr<MobileAnalytics>(new MobileAnalytics()));
        builder = _all.back().get();
    } else {
        builder = Pool.back();
        Pool.pop_back();
        // Commit leaves the old pairs and object in place, so they have to be cleared before the
        // next event.
        builder->Reset();
    }
    builder->Set(src, name);
    return *builder;
}

void MobileAnalytics::Release(MobileAnalytics& builder) {
    // Releasing an idle builder again does nothing; listed twice, it would be handed to two
    // callers at once.
    if (std::find(Pool.begin(), Pool.end(), &builder) == Pool.end()) Pool.push_back(&builder);
}

void MobileAnalytics::Reset() {
    _dictionary.clear();
    _jObject = platform::Json::object();
}

void MobileAnalytics::Set(int32_t src, const std::string& name) {
    _src = src;
    _name = name;
}

MobileAnalytics& MobileAnalytics::Put(const std::string& key, const std::optional<std::string>& value) {
    if (key.empty()) return *this;
    auto present = std::find_if(_dictionary.begin(), _dictionary.end(), [&](const auto& p) { return p.first == key; });
    if (!value) {
        if (present != _dictionary.end()) _dictionary.erase(present);
    } else if (present == _dictionary.end()) {
        // Putting "a" = "1" and then "a" = "2" keeps "1"; with a missing value put in between, the
        // key is erased first and "2" is stored.
        _dictionary.emplace_back(key, *value);
    }
    return *this;
}

MobileAnalytics& MobileAnalytics::Put(const Pairs& pairs) {
    for (const auto& [key, value] : pairs) Put(key, value);
    return *this;
}

MobileAnalytics& MobileAnalytics::Put12(const std::optional<std::string>& value1,
                                        const std::optional<std::string>& value2) {
    // Tested here because Put would take a missing value as an order to erase the key. An empty
    // string counts as given and is sent.
    if (value1) Put(EbKey1, value1);
    if (value2) Put(EbKey2, value2);
    return *this;
}

void MobileAnalytics::FillObject(bool withName) {
    if (withName) _jObject[EventName] = _name;
    // Written after the name, so a pair keyed "eventName" replaces it.
    for (const auto& [key, value] : _dictionary) _jObject[key] = value;
}

void MobileAnalytics::Commit() {
    FillObject(true);
    MobileBase::Do(MobileConst::Report(), _src, false, Text(_jObject));
    // The builder turns idle only after the bridge call, so an event begun during that call gets
    // another one.
    Release(*this);
}

platform::Json MobileAnalytics::ToJsonAndRelease() {
    // Built apart from _jObject and returned by value, so the result outlives the reset below.
    platform::Json object = platform::Json::object();
    if (_src != AdvertSource) object[EventName] = _name;
    for (const auto& [key, value] : _dictionary) object[key] = value;
    Reset();
    Release(*this);
    return object;
}

std::string MobileAnalytics::ToStringAndRelease() {
    FillObject(_src != AdvertSource);
    std::string text = Text(_jObject);
    Reset();
    Release(*this);
    return text;
}

void MobileAnalytics::Track512Commit(const std::string& name, const std::optional<std::string>& value1,
                                     const std::optional<std::string>& value2, const Pairs& pairs) {
    // The two values go in before the pairs, so a pair giving "eb_key1" a text does not replace
    // value1, while one without a value removes it.
    Get(512, name).Put12(value1, value2).Put(pairs).Commit();
}

void MobileAnalytics::Track513Commit(const std::string& name, const std::optional<std::string>& value1,
                                     const std::optional<std::string>& value2, const Pairs& pairs) {
    Get(513, name).Put12(value1, value2).Put(pairs).Commit();
}

MobileAnalytics& MobileAnalytics::GetAdEvent(const std::string& placementName, const Pairs& pairs) {
    // The builder comes back still in use: it returns to the pool only when the caller closes the
    // event.
    return Get(AdvertSource, "").PutAd1(placementName).Put(pairs);
}

void MobileAnalytics::TrackAttributionEventCommit(const std::string& name) {
    MobileBase::Set(MobileConst::ReportAttributionEvent(), 0, false, name, {});
}

namespace {

platform::Json AttributionObject(const std::string& name) {
    platform::Json object = platform::Json::object();
    object["token"] = name;
    return object;
}

void PutKeys(platform::Json& object, const std::string& value1, const std::string& value2) {
    // An empty string means "not given" here, unlike in Put12.
    if (!value1.empty()) object["key1"] = value1;
    if (!value2.empty()) object["key2"] = value2;
}

}  // namespace

void MobileAnalytics::TrackAltAttributionCommit(const std::string& name, const std::string& value1,
                                                const std::string& value2) {
    platform::Json object = AttributionObject(name);
    PutKeys(object, value1, value2);
    MobileBase::Set(MobileConst::ReportAltAttributionEvent(), 0, false, Text(object), {});
}

void MobileAnalytics::TrackAltAttributionRevenueCommit(const std::string& name, double revenue,
                                                       const std::string& value1, const std::string& value2) {
    platform::Json object = AttributionObject(name);
    object["revenue"] = revenue;
    PutKeys(object, value1, value2);
    MobileBase::Set(MobileConst::ReportAltAttributionRevenueEvent(), 0, false, Text(object), {});
}

void MobileAnalytics::ResetForTests() {
    // Pool points into what _all owns, so both are emptied together; a reference still held from
    // Get dangles afterwards.
    Pool.clear();
    _all.clear();
}

}  // namespace MobileApp::Analytics
