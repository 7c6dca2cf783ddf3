/*
 * Checks what MobileAnalytics hands to the bridge for reports, advert events and attribution
 * events. A commit fills a builder from the name, the values and the pairs, sends the result and
 * gives the builder back. An advert event is only built: the caller gets its text or JSON, and
 * nothing is sent. The tests therefore read the recorded calls for the first kind and the returned
 * value for the second. Most compare the dumped text, which pins the order of the members along
 * with their values.
 */
#include <gtest/gtest.h>

#include "core/bridge/MobileConst.h"
#include "platform/json/JsonRecord.h"
#include "services/analytics/MobileAnalytics.h"
#include "support/CaseName.h"
#include "support/RecordingBridge.h"

using MobileApp::MobileConst;
using MobileApp::Analytics::MobileAnalytics;
using Json = platform::Json;

namespace {

class MobileAnalyticsTest : public ::testing::Test {
protected:
    RecordingBridge& bridge = RecordingBridge::Install();

    // Expects a single report on record. Without one, the failure is noted and a null value
    // returned, because back() on an empty vector is undefined.
    Json OnlyReport() {
        auto reports = bridge.Reports();
        EXPECT_EQ(reports.size(), 1u);
        return reports.empty() ? Json() : Json::parse(reports.back());
    }
};

struct PairCase {
    const char* name;
    std::optional<std::string> value1, value2;
    MobileAnalytics::Pairs pairs;
    Json expected;  // members after "eventName", in order
};

class TrackPairs : public MobileAnalyticsTest, public ::testing::WithParamInterface<PairCase> {};

TEST_P(TrackPairs, FirstValueWinsMissingValueRemovesEmptyKeyIsDropped) {
    const auto& c = GetParam();
    MobileAnalytics::Track512Commit("ev", c.value1, c.value2, c.pairs);
    // Built in the order the report must have: the event name, then the members of the case. The
    // two values enter as eb_key1 and eb_key2 before any pair is looked at.
    Json expected = Json::object();
    expected["eventName"] = "ev";
    for (auto& [k, v] : c.expected.items()) expected[k] = v;
    Json report = OnlyReport();
    EXPECT_EQ(report.dump(), expected.dump());  // compares member order too
}

// A key that is taken keeps its first value, so the pair with "z" cannot replace "a". A missing
// value works the other way: the pair eb_key2 without one removes the "b" already put there.
// Passing no second value leaves eb_key2 free for a pair.
INSTANTIATE_TEST_SUITE_P(
    Cases, TrackPairs,
    ::testing::Values(
        PairCase{"MissingValue2LeavesKey2Free",
                 "a",
                 std::nullopt,
                 {{"eb_key2", "b"}, {"x", "1"}},
                 Json{{"eb_key1", "a"}, {"eb_key2", "b"}, {"x", "1"}}},
        PairCase{"PairCannotReplaceKey1",
                 "a",
                 "b",
                 {{"eb_key1", "z"}, {"y", "2"}},
                 Json{{"eb_key1", "a"}, {"eb_key2", "b"}, {"y", "2"}}},
        PairCase{"MissingValueRemovesEarlierPair",
                 "a",
                 "b",
                 {{"eb_key2", std::nullopt}, {"y", "2"}},
                 Json{{"eb_key1", "a"}, {"y", "2"}}},
        PairCase{"EmptyKeyIsDropped", std::nullopt, std::nullopt, {{"", "v"}, {"y", "2"}}, Json{{"y", "2"}}},
        PairCase{"LaterPutOfAKeyIsIgnored", std::nullopt, std::nullopt, {{"y", "1"}, {"y", "2"}}, Json{{"y", "1"}}}),
    CaseName());

TEST_F(MobileAnalyticsTest, ReportCarriesTheSourceAndReaches513) {
    MobileAnalytics::Track512Commit("a", std::nullopt, std::nullopt);
    MobileAnalytics::Track513Commit("b", std::nullopt, std::nullopt);
    ASSERT_EQ(bridge.calls.size(), 2u);
    // The source is the number after the key and is all that tells the two commits apart here.
    EXPECT_EQ(bridge.calls[0].rfind("Do|" + MobileConst::Report() + "|512|false|", 0), 0u) << bridge.calls[0];
    EXPECT_EQ(bridge.calls[1].rfind("Do|" + MobileConst::Report() + "|513|false|", 0), 0u) << bridge.calls[1];
}

TEST_F(MobileAnalyticsTest, TextThatIsNotUtf8StillSendsTheEvent) {
    // The byte 0xff cannot occur in UTF-8. The event must still go out with its valid field
    // intact; what stands for the bad byte is left open, so only the first three characters are
    // compared.
    MobileAnalytics::Track512Commit("ev", std::string("bad\xff"), "当前");
    Json report = OnlyReport();
    EXPECT_EQ(report["eb_key2"], "当前");
    EXPECT_EQ(report["eb_key1"].get<std::string>().substr(0, 3), "bad");
}

TEST_F(MobileAnalyticsTest, AdvertEventsHaveNoEventNameAndNoBuilderLeaks) {
    // The text form is indented by two spaces, unlike the compact dumps elsewhere in these tests.
    EXPECT_EQ(MobileAnalytics::GetAdEvent("banner").ToStringAndRelease(), Json({{"ext_key1", "banner"}}).dump(2));
    Json object = MobileAnalytics::GetAdEvent("fl_inter_game", {{"k", "v"}}).ToJsonAndRelease();
    EXPECT_EQ(object.dump(), R"({"ext_key1":"fl_inter_game","k":"v"})");
    // A builder taken again is cleared of what the last event left.
    MobileAnalytics::Track512Commit("ev", std::nullopt, std::nullopt);
    // The two advert events above sent nothing, so this is the only report. It must not contain
    // their ext_key1 or k, although the builder was used for them.
    EXPECT_EQ(OnlyReport().dump(), R"({"eventName":"ev"})");

    for (int i = 0; i < 10000; ++i) {
        if (i % 2 == 0)
            MobileAnalytics::Track512Commit("tap_end", std::to_string(i), "1", {{"step", "3"}});
        else
            MobileAnalytics::GetAdEvent("banner").ToJsonAndRelease();
    }
    // Each round gives its builder back before the next one takes it, so a single builder serves
    // all 10000. A path that forgot to release would push this count into the thousands.
    EXPECT_EQ(MobileAnalytics::LiveBuilders(), 1u);
}

struct AttributionCase {
    const char* name;
    bool revenue;
    std::string value1, value2;
    std::string expected;
};

class Attribution : public MobileAnalyticsTest, public ::testing::WithParamInterface<AttributionCase> {};

// An empty value leaves its key out of the JSON entirely and does not send an empty string. The
// revenue stands between the token and the keys.
TEST_P(Attribution, TokenRevenueAndOnlyTheGivenKeys) {
    const auto& c = GetParam();
    if (c.revenue)
        MobileAnalytics::TrackAltAttributionRevenueCommit("rev", 0.5, c.value1, c.value2);
    else
        MobileAnalytics::TrackAltAttributionCommit("rev", c.value1, c.value2);
    // Events with and without revenue travel under different bridge keys, so looking under the
    // matching one also checks the route.
    const auto key =
        c.revenue ? MobileConst::ReportAltAttributionRevenueEvent() : MobileConst::ReportAltAttributionEvent();
    auto texts = bridge.Texts("Set", key);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(Json::parse(texts[0]).dump(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, Attribution,
                         ::testing::Values(AttributionCase{"RevenueWithoutKey2", true, "a", "",
                                                           R"({"token":"rev","revenue":0.5,"key1":"a"})"},
                                           AttributionCase{"PlainWithBothKeys", false, "a", "b",
                                                           R"({"token":"rev","key1":"a","key2":"b"})"},
                                           AttributionCase{"PlainWithNone", false, "", "", R"({"token":"rev"})"}),
                         CaseName());

TEST_F(MobileAnalyticsTest, AttributionEventPassesTheNameAsIs) {
    MobileAnalytics::TrackAttributionEventCommit("ad5_adshow_5");
    // The text is the bare event name, with no JSON around it, unlike the token events above.
    EXPECT_EQ(bridge.Texts("Set", MobileConst::ReportAttributionEvent()), std::vector<std::string>{"ad5_adshow_5"});
}

}  // namespace
