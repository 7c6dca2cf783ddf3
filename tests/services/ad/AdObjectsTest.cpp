// The placements against a recording bridge: which callbacks reach which placement, and what each
// request sends.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/bridge/MobileConst.h"
#include "platform/json/JsonRecord.h"
#include "services/ad/AdIdentify.h"
#include "services/ad/MobileAd.h"
#include "support/CaseName.h"
#include "support/LogCapture.h"
#include "support/RecordingBridge.h"

using namespace MobileApp;
using SDK::AD::AdIdentify;

namespace {

// An interstitial that counts the callbacks reaching it.
class ProbeAd : public InterstitialAd {
public:
    // Creating a probe is enough for it to receive the callbacks of position 2; the tests register
    // nothing themselves.
    explicit ProbeAd(std::string name) : InterstitialAd(std::move(name)) {}
    int loaded = 0, shown = 0, closed = 0, failed = 0, clicked = 0;
    std::vector<double> rewards;

protected:
    void OnAdLoaded() override { ++loaded; }
    void OnAdShow(const std::string&) override { ++shown; }
    void OnADClosed() override {
        ++closed;
        // The base still has to handle the closing, since the tests expect the close action to run
        // and the placement to go deaf. The display failure below is passed on for the same
        // reason.
        InterstitialAd::OnADClosed();
    }
    void OnAdDisplayFailed() override {
        ++failed;
        InterstitialAd::OnAdDisplayFailed();
    }
    void OnAdClicked() override { ++clicked; }
    // The base is not called here, yet the tests read the new value from Ecpm(), so storing it
    // must not depend on this hook.
    void OnAdReceivedReward(double ecpm) override { rewards.push_back(ecpm); }
};

class AdObjectsTest : public ::testing::Test {
protected:
    void SetUp() override { MobileAd::Init(); }

    // The recorded calls of the method and key, each "int|bool|text" or "int|text".
    std::vector<std::string> Calls(const std::string& method, const std::string& key) const {
        std::vector<std::string> out;
        // Both bars belong to the prefix, so a key that merely starts with the wanted one does not
        // match. "Do|K|4|true|" is returned as "4|true|".
        const std::string prefix = method + "|" + key + "|";
        for (const auto& call : bridge.calls)
            if (call.rfind(prefix, 0) == 0) out.push_back(call.substr(prefix.size()));
        return out;
    }
    // Sets the host's answer to CheckShow. Tests choose it explicitly, as SetUp gives no default.
    void ShowAnswered(bool shown) { bridge.conditions[MobileConst::CallShowAD()] = shown; }

    RecordingBridge& bridge = RecordingBridge::Install();
    LogCapture log;
};

TEST_F(AdObjectsTest, ClosedCallbackWithNoInterstitialAskedReachesNone) {
    // Both probes share position 2. Closed and displayed belong to one particular show, so without
    // a granted CheckShow nobody hears them, while loaded concerns the position and reaches both.
    ProbeAd a("a"), b("b");
    bridge.Fire(MobileConst::ADClosed(), 2);
    bridge.Fire(MobileConst::ADDisplayed(), 2);
    EXPECT_EQ(a.closed + b.closed + a.shown + b.shown, 0);

    bridge.Fire(MobileConst::ADLoaded(), 2);
    EXPECT_EQ(a.loaded, 1) << "loaded reaches every placement of the position";
    EXPECT_EQ(b.loaded, 1);
}

TEST_F(AdObjectsTest, OnlyTheAskedInterstitialHearsItsAdvertUntilItCloses) {
    ProbeAd a("a"), b("b");
    ShowAnswered(true);
    int closeActions = 0;
    EXPECT_TRUE(a.CheckShow([&] { ++closeActions; }));
    bridge.Fire(MobileConst::ADDisplayed(), 2);
    bridge.Fire(MobileConst::ADClicked(), 4);  // another position
    bridge.Fire(MobileConst::ADClicked(), 2);
    bridge.Fire(MobileConst::ADClosed(), 2);
    // The repeated close must neither be counted nor run the close action again, because the first
    // one ended the listening.
    bridge.Fire(MobileConst::ADClosed(), 2);
    EXPECT_EQ(a.shown, 1);
    EXPECT_EQ(a.clicked, 1);
    EXPECT_EQ(a.closed, 1) << "deaf once closed";
    EXPECT_EQ(closeActions, 1);
    EXPECT_EQ(b.shown + b.closed + b.clicked, 0);
}

TEST_F(AdObjectsTest, CheckShowAnsweredFalseLeavesThePlacementDeaf) {
    ProbeAd a("a");
    ShowAnswered(false);
    int closeActions = 0;
    // The answer decides whether the placement listens at all: after a refusal the action passed
    // in must not run, even when a close for the position arrives.
    EXPECT_FALSE(a.CheckShow([&] { ++closeActions; }));
    bridge.Fire(MobileConst::ADDisplayFail(), 2);
    bridge.Fire(MobileConst::ADClosed(), 2);
    EXPECT_EQ(a.failed + a.closed + closeActions, 0);
    EXPECT_FALSE(a.CanInvoke());
}

TEST_F(AdObjectsTest, DisplayFailureDropsTheCloseActionAndEndsListening) {
    ProbeAd a("a");
    ShowAnswered(true);
    int closeActions = 0;
    a.CheckShow([&] { ++closeActions; });
    // The failure ends the show in place of a close, so the later closed callback finds nobody
    // listening and the close action is never run.
    bridge.Fire(MobileConst::ADDisplayFail(), 2);
    bridge.Fire(MobileConst::ADClosed(), 2);
    EXPECT_EQ(a.failed, 1);
    EXPECT_EQ(a.closed, 0);
    EXPECT_EQ(closeActions, 0);
}

TEST_F(AdObjectsTest, CallbackKeysMatchIgnoringCaseAndOthersAreIgnored) {
    ProbeAd a("a");
    ShowAnswered(true);
    a.CheckShow();
    std::string key = MobileConst::ADDisplayed();
    // The cast to unsigned char matters because tolower is undefined for negative values other
    // than EOF.
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    bridge.Fire(key, 2);
    bridge.Fire("SomethingElse", 2);
    EXPECT_EQ(a.shown, 1);
}

TEST_F(AdObjectsTest, InterstitialRequestsCarryTheAdvertEvent) {
    auto& ad = AdIdentify::StockClick;
    ShowAnswered(true);
    EXPECT_TRUE(ad.PreShow({{"k", "v"}}));
    EXPECT_TRUE(ad.CheckShow());
    const auto pageShows = Calls("Do", MobileConst::ADPageShow());
    ASSERT_EQ(pageShows.size(), 1u);
    // The first eight characters are the position and the flag, and the JSON follows. An "Is" call
    // has no flag, so its text already starts after the two characters "2|" further down.
    EXPECT_EQ(pageShows[0].substr(0, 8), "2|false|");
    EXPECT_EQ(platform::Json::parse(pageShows[0].substr(8)).dump(), R"({"ext_key1":"fl_inter_game","k":"v"})");
    const auto shows = Calls("Is", MobileConst::CallShowAD());
    ASSERT_EQ(shows.size(), 1u);
    // The extra pair was given to PreShow only, and the show request must not carry it along.
    EXPECT_EQ(platform::Json::parse(shows[0].substr(2)).dump(), R"({"ext_key1":"fl_inter_game"})");
}

TEST_F(AdObjectsTest, RewardWithAnEmptyPayloadStoresEcpmZero) {
    ProbeAd a("a");
    ShowAnswered(true);
    a.CheckShow();
    bridge.Fire(MobileConst::ADRewarded(), 2, R"({"ecpm":0.25})");
    EXPECT_DOUBLE_EQ(a.Ecpm(), 0.25);
    // An empty payload counts as a reward without a value: it overwrites the stored 0.25 with 0
    // and, unlike the malformed payloads below, logs no warning.
    bridge.Fire(MobileConst::ADRewarded(), 2, "");
    EXPECT_EQ(a.rewards, (std::vector<double>{0.25, 0}));
    EXPECT_DOUBLE_EQ(a.Ecpm(), 0);
    EXPECT_EQ(log.Count(platform::LogType::Warning), 0u);
}

struct EcpmCase {
    const char* name;
    const char* payload;
};

class BadEcpm : public AdObjectsTest, public ::testing::WithParamInterface<EcpmCase> {};

TEST_P(BadEcpm, IsLoggedAndReadAsZero) {
    ProbeAd a("a");
    ShowAnswered(true);
    a.CheckShow();
    // A good reward comes first, so the 0 checked afterwards proves that the bad payload replaced
    // the old value and was not simply skipped.
    bridge.Fire(MobileConst::ADRewarded(), 2, R"({"ecpm":0.25})");
    bridge.Fire(MobileConst::ADRewarded(), 2, GetParam().payload);
    EXPECT_EQ(a.rewards, (std::vector<double>{0.25, 0}));
    EXPECT_DOUBLE_EQ(a.Ecpm(), 0);
    const auto warnings = log.Of(platform::LogType::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    // The warning has to quote the payload, so that the log shows what the host sent.
    EXPECT_NE(warnings[0].find(GetParam().payload), std::string::npos) << warnings[0];
}

// The payloads fail at different stages: text that does not parse, valid JSON that is no object,
// and objects whose ecpm is missing or not a number. The quoted "0.3" is not converted.
INSTANTIATE_TEST_SUITE_P(Payloads, BadEcpm,
                         ::testing::Values(EcpmCase{"NotJson", "ecpm=0.3"}, EcpmCase{"Truncated", R"({"ecpm":)"},
                                           EcpmCase{"Array", "[0.3]"}, EcpmCase{"Number", "0.3"},
                                           EcpmCase{"NoEcpm", R"({"value":0.3})"},
                                           EcpmCase{"EcpmText", R"({"ecpm":"0.3"})"},
                                           EcpmCase{"EcpmNull", R"({"ecpm":null})"}),
                         CaseName());

class BannerTest : public AdObjectsTest {
protected:
    BannerAd& banner = AdIdentify::Banner;
};

TEST_F(BannerTest, ShownTwiceBeforeDisplayLoadsTwiceButTurnsVisibleOnce) {
    // The second argument is the top margin, as the 88 in the expected JSON shows.
    banner.SetMargin(0, 88, 0, 0);
    banner.SetVisible(true);
    // Until the host reports the display, each show request sends a load again. The visibility
    // call goes out only when the state changes, hence once.
    banner.SetVisible(true);
    const auto loads = Calls("Do", MobileConst::Load2ShowAD());
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_EQ(loads[0].substr(0, 8), "4|false|");
    EXPECT_EQ(platform::Json::parse(loads[0].substr(8)).dump(),
              R"({"isTop":true,"marginLeft":0,"marginRight":0,"marginTop":88,"marginBottom":0,)"
              R"("event":{"ext_key1":"banner"}})");
    EXPECT_EQ(Calls("Do", MobileConst::VisibleBanner()), std::vector<std::string>{"4|true|"});
    EXPECT_TRUE(banner.HasVisible());
}

TEST_F(BannerTest, HiddenAndShownAfterDisplaySendsOnlyVisibility) {
    banner.SetVisible(true);
    // The display arrives while the banner is visible, so it is remembered and later shows skip
    // the load.
    bridge.Fire(MobileConst::ADDisplayed(), 4);
    bridge.calls.clear();
    banner.SetVisible(false);
    // Hiding a hidden banner sends nothing: the expected list has one hide for the two requests.
    banner.SetVisible(false);
    banner.SetVisible(true);
    EXPECT_TRUE(Calls("Do", MobileConst::Load2ShowAD()).empty());
    EXPECT_EQ(Calls("Do", MobileConst::VisibleBanner()), (std::vector<std::string>{"4|false|", "4|true|"}));
}

TEST_F(BannerTest, HiddenBannerHearsOnlyLoaded) {
    banner.SetVisible(true);
    banner.SetVisible(false);
    bridge.Fire(MobileConst::ADDisplayed(), 4);  // ignored: the banner still counts as not displayed
    bridge.calls.clear();
    banner.SetVisible(true);
    // Had the display been accepted while hidden, this show would send visibility alone, as in the
    // test above.
    EXPECT_EQ(Calls("Do", MobileConst::Load2ShowAD()).size(), 1u);
}

}  // namespace
