/*
 * Turns the rows of the milestone table into an index and reports the milestones that a counter
 * reaches. Init keeps a copy of the table, rewrites its rows from their track keys and then files
 * them in trackDic by type, by country where the type has one, and by target. CheckSendTrack walks
 * the same path to find the rows for a count, filters them by install age into installList and
 * hands them to SendTrack. Init has to run first, since an empty index matches nothing.
 */
#include "services/track/GameTrackPresenter.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <string_view>

#include "core/base/BaseMaster.h"
#include "core/bridge/MobileBase.h"
#include "platform/engine/Log.h"
#include "services/track/GameSdkTrack.h"

namespace SDK::Track::GameTrack {

using Data::GameTrackConfig_Item;
using Data::GameTrackMeta;

namespace {

constexpr const char* FallbackCountry = "US";

// Empty parts are kept, so the positions stay fixed: "a__b" gives "a", "" and "b", and an empty
// text gives one empty part. The parts are views into the text and own nothing, so the text must
// outlive them.
std::vector<std::string_view> Split(std::string_view text) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t end = text.find('_', start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// The whole text must be the number: "10" gives 10, but "10x", an empty text or a value outside
// the range of T gives nullopt.
template <class T>
std::optional<T> Number(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [last, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc{} || last != end) return std::nullopt;
    return value;
}

// "-1" (no limit) gives 0; a number with a unit "d" (days), "h" (hours) or "m" (taken as it is)
// gives seconds; anything else 0.
int64_t InstallSeconds(std::string_view text) {
    if (text.size() < 2) return 0;
    const auto number = Number<int64_t>(text.substr(0, text.size() - 1));
    // The bound keeps the largest multiplication below, by 86400 for days, from overflowing on a
    // huge positive number.
    if (!number || *number > INT64_MAX / 86400) return 0;
    switch (text.back()) {
    case 'd':
    case 'D': return *number * 86400;
    case 'h':
    case 'H': return *number * 3600;
    case 'm':
    case 'M': return *number;
    default: return 0;
    }
}

std::string Upper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

// A row with a country but a revenue of 0 does not count as per country and is indexed by target
// alone.
bool IsPerCountry(const GameTrackConfig_Item& item) { return item.revenue > 0 && !item.country.empty(); }

// For example, "x_7d_gameend_5_us_0.5" sets type gameend, target 5, installSec 604800, country US
// and revenue 0.5. The parts are views into item.trackKey, so this function must not change that
// string while it uses them.
void Rewrite(GameTrackConfig_Item& item) {
    std::vector<std::string_view> parts = Split(item.trackKey);
    // The short form has no install part. Adding "-1" (no limit) lets it share the positions of
    // the four-part form: "x_adshow_10" is read as "x_-1_adshow_10".
    if (parts.size() == 3) parts.insert(parts.begin() + 1, "-1");
    if (parts.size() != 4 && parts.size() != 6) return;
    const std::string_view install = parts[1], type = parts[2], target = parts[3];
    if (type.empty()) return;
    const auto targetNumber = Number<int32_t>(target);
    // A number of 0 or less refuses the row, while text that does not parse as an int32 passes and
    // is stored as target 0 below.
    if (targetNumber && *targetNumber <= 0) return;
    const int64_t installSec = install == "-1" ? 0 : InstallSeconds(install);
    if (install != "-1" && installSec <= 0) return;
    std::optional<double> revenue = 0.0;
    std::string_view country;
    if (parts.size() == 6) {
        country = parts[4];
        revenue = Number<double>(parts[5]);
        if (country.empty() || !revenue) return;
    }
    // Writing starts after the last check, so a refused key cannot leave a row half changed.
    item.type = std::string(type);
    item.target = targetNumber.value_or(0);
    item.revenue = *revenue;
    item.installSec = installSec;
    item.country = Upper(country);
}

}  // namespace

GameTrackPresenter& GameTrackPresenter::Instance() {
    static GameTrackPresenter presenter;
    return presenter;
}

void GameTrackPresenter::Init(const std::optional<Data::GameTrackConfig>& config) {
    _config = config;
    InitData();
}

void GameTrackPresenter::InitData() {
    // installList points into the vectors of trackDic, so the two are emptied together.
    trackDic.clear();
    installList.clear();
    if (!_config) return;
    // The rewrite must come first, because ParseConfig copies the rows into the index and files
    // them by the type, target and country it sets.
    ParseLocalConfig();
    ParseConfig(_config->trackList);
}

void GameTrackPresenter::ParseLocalConfig() {
    for (auto& item : _config->trackList) Rewrite(item);
}

void GameTrackPresenter::ParseConfig(const std::vector<GameTrackConfig_Item>& list) {
    for (const auto& item : list) {
        if (item.type.empty()) continue;
        const bool perCountry = IsPerCountry(item);
        auto [node, created] = trackDic.try_emplace(item.type);
        if (created) node->second.isCountry = perCountry;
        // A type's index holds one kind of row, chosen by its first row.
        if (node->second.isCountry != perCountry) {
            platform::Log::Warning("Milestone " + item.trackKey + " skipped: the rows of type " + item.type +
                                   (perCountry ? " are not per country" : " are per country"));
            continue;
        }
        auto& milestones =
            perCountry ? node->second.dic_country[item.country].dic[item.target] : node->second.dic[item.target];
        // The first row with a given track key stays and later ones under the same target are
        // dropped, so a repeated row is not reported twice for one count.
        if (std::any_of(milestones.begin(), milestones.end(),
                        [&](const GameTrackMeta& m) { return m.trackKey == item.trackKey; }))
            continue;
        GameTrackMeta meta{item};
        // The flag is read while indexing and again in SendTrack. It has to be set before Init for
        // the configured key to be used; set later, the index still holds the key from the table.
        meta.altAttributionKey =
            isAltAttribution ? MobileApp::MobileBase::GetStringConfig(item.trackKey) : item.altAttributionKey;
        milestones.push_back(std::move(meta));
    }
}

// The count must equal the target: a target of 10 matches a count of 10, not 11, so a counter that
// skips a value misses its milestone. Nothing records what was sent, and a second call with the
// same count sends again.
void GameTrackPresenter::CheckSendTrack(const std::string& type, int count) {
    const auto node = trackDic.find(type);
    if (node == trackDic.end()) return;
    const std::map<int32_t, std::vector<GameTrackMeta>>* byTarget = &node->second.dic;
    if (node->second.isCountry) {
        const auto& countries = node->second.dic_country;
        auto country = countries.find(Upper(MobileApp::MobileBase::GetCountryCode()));
        // The fallback serves a country with no rows for this type. A country that has rows, but
        // none for this count, sends nothing.
        if (country == countries.end()) country = countries.find(FallbackCountry);
        if (country == countries.end()) return;
        byTarget = &country->second.dic;
    }
    const auto milestones = byTarget->find(count);
    if (milestones == byTarget->end()) return;

    const int64_t livingSec =
        std::chrono::duration_cast<std::chrono::seconds>(BaseMaster::Session.LivingTime()).count();
    installList.clear();
    // An installSec of 0 means no limit. Otherwise the limit is inclusive: with 604800 (7 days)
    // the row is sent up to and including that second.
    for (const auto& meta : milestones->second)
        if (meta.installSec == 0 || meta.installSec >= livingSec) installList.push_back(&meta);
    for (const auto* meta : installList) SendTrack(*meta);
}

void GameTrackPresenter::SendTrack(const GameTrackMeta& meta) const {
    // The attribution path is one or the other, and a row without an alternative key skips
    // attribution. The two analytics events below depend on their own flags alone and go out in
    // either case.
    if (!isAltAttribution) {
        GameSdkTrack::TrackAttributionCommit(meta.trackKey);
    } else if (!meta.altAttributionKey.empty()) {
        // The row was chosen for this device's country (or the fallback) when it was looked up.
        if (meta.revenue > 0)
            GameSdkTrack::TrackAltAttributionRevenueCommit(meta.altAttributionKey, meta.revenue, "", "");
        else
            GameSdkTrack::TrackAltAttributionCommit(meta.altAttributionKey, "", "");
    }
    if (meta.isTrack513 == 1) GameSdkTrack::Track513Commit(meta.trackKey, std::nullopt, std::nullopt);
    if (meta.isTrack512 == 1) GameSdkTrack::Track512Commit(meta.trackKey, std::nullopt, std::nullopt);
}

}  // namespace SDK::Track::GameTrack
