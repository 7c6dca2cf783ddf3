// The advert policy against a recording bridge that shows every interstitial it is asked for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DeviceOrientationChecker.h"
#include "core/bridge/MobileConst.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Screen.h"
#include "services/ad/AdFixture.h"
#include "services/ad/AdIdentify.h"
#include "services/ad/MobileAd.h"
#include "support/CaseName.h"
#include "support/RecordingBridge.h"

using namespace MobileApp;
using Handlers::AdHandler;
using Handlers::EInterType;
using SDK::AD::AdIdentify;

namespace {

// The bridge is a member initialised at construction, so it is in place before SetUp runs and
// MobileAd::Init already works against it. Tests read the policy's decisions back from the calls
// it records.
class AdHandlerTest : public AdFixture {
protected:
    void SetUp() override {
        AdFixture::SetUp();
        MobileAd::Init();
        // The host agrees to every show request by default, so a missing advert means that the
        // policy refused it. A test that needs a refusal by the host sets this to false.
        bridge.conditions[MobileConst::CallShowAD()] = true;
    }
    void TearDown() override {
        // The screen size is shared by the whole program, so the size a test gave to Orientation
        // has to be put back here.
        platform::Screen::SetSize(540, 960);
        AdFixture::TearDown();
    }

    // The placement names the host was asked to show, in order.
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        for (const auto& text : bridge.Texts("Is", MobileConst::CallShowAD()))
            names.push_back(platform::Json::parse(text)["ext_key1"].get<std::string>());
        return names;
    }
    // The size is set before the checker is created, so the checker meets the wanted orientation
    // from its start. Each call adds another checker, so a test calls this once.
    void Orientation(int width, int height) {
        platform::Screen::SetSize(width, height);
        platform::Scene::Instance().CreateObject("Root").AddComponent<Utils::DeviceOrientationChecker>();
    }
    size_t Count(const std::string& method, const std::string& key) const { return bridge.Texts(method, key).size(); }

    RecordingBridge& bridge = RecordingBridge::Install();
};

// Every occasion of the game with its placement and kind.
struct Occasion {
    const char* name;
    InterstitialAd* placement;
    EInterType type;
};
// The order matters: GateCase::allowed is read by position in this table. Appending or moving a
// row means changing all the lists of the InterGameType suite as well.
const Occasion Occasions[] = {
    {"JourneyPlay", &AdIdentify::NewGame, EInterType::GameStart},
    {"WonHand", &AdIdentify::EndingNewGame, EInterType::GameEnd},
    {"CompleteNewGame", &AdIdentify::EndingNewGame, EInterType::GameStart},
    {"NewGameNewGame", &AdIdentify::NewGame, EInterType::Refresh},
    {"NewGameReplay", &AdIdentify::Refresh, EInterType::Refresh},
    {"PlayAnotherNewGame", &AdIdentify::EndingNewGame, EInterType::Refresh},
    {"ReplayReplay", &AdIdentify::Refresh, EInterType::Refresh},
    {"StockClick", &AdIdentify::StockClick, EInterType::StockClick},
};

struct GateCase {
    const char* name;
    int gameType;
    std::vector<bool> allowed;  // per occasion, in the order above, once 4 games were played
};

class DefaultGates : public AdHandlerTest, public ::testing::WithParamInterface<GateCase> {};

// Each occasion is tried on both sides of the play-count limit: 3 games refuse it whatever
// inter_gametype says, and with 4 games the table decides.
TEST_P(DefaultGates, OccasionTypeDecidesOnceEnoughGamesWerePlayed) {
    Ab().inter_gametype = GetParam().gameType;
    for (const auto& occasion : Occasions) {
        Player().PlayCount = 3;
        EXPECT_FALSE(AdHandler::CheckShowInterAd(occasion.type)) << occasion.name << ": fewer than 4 games";
        Player().PlayCount = 4;
        // The distance from the start of the table is the index into allowed: WonHand sits at 1,
        // so StartOnly reads false for it. The loop variable must stay a reference, as the address
        // of a copy would give a meaningless index.
        const bool allowed = GetParam().allowed[static_cast<size_t>(&occasion - Occasions)];
        // The record is emptied for each occasion, so that Shown() and Count() below see only what
        // this one Show sent.
        bridge.calls.clear();
        AdHandler::ResetForTests();  // no cool-down left from the occasion before
        AdHandler::Show(*occasion.placement, occasion.type);
        EXPECT_EQ(Shown(), allowed ? std::vector<std::string>{occasion.placement->Name()} : std::vector<std::string>{})
            << occasion.name;
        // The page-show event goes out exactly when the interstitial is asked for; a refused
        // occasion must not send it either.
        EXPECT_EQ(Count("Do", MobileConst::ADPageShow()), allowed ? 1u : 0u) << occasion.name;
    }
}

// Only the first three columns vary, since they hold the GameStart and GameEnd occasions. Value 0
// lets starts through, 1 lets ends through, 2 both, and a value outside these, here 5, neither.
// Refresh and StockClick ignore the setting.
INSTANTIATE_TEST_SUITE_P(InterGameType, DefaultGates,
                         ::testing::Values(GateCase{"StartOnly", 0, {true, false, true, true, true, true, true, true}},
                                           GateCase{"EndOnly", 1, {false, true, false, true, true, true, true, true}},
                                           GateCase{"Both", 2, {true, true, true, true, true, true, true, true}},
                                           GateCase{"Other", 5, {false, false, false, true, true, true, true, true}}),
                         CaseName());

// No A/B value is set here. Two shows directly after one another both pass, so no cool-down
// applies; the game end is refused, and twenty stock clicks ask for nothing while
// tapcount_num_inter is at its default.
TEST_F(AdHandlerTest, DefaultsShowAtEveryStartAndRefreshWithoutCoolDown) {
    Player().PlayCount = 4;
    AdHandler::Show(AdIdentify::NewGame, EInterType::GameStart);
    AdHandler::Show(AdIdentify::Refresh, EInterType::Refresh);
    AdHandler::Show(AdIdentify::EndingNewGame, EInterType::GameEnd);
    for (int n = 1; n <= 20; ++n) AdHandler::ShowStockClick(n);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"fl_game_newgame", "fl_refreshgame"}));
}

TEST_F(AdHandlerTest, LivingDaysCountTheInstallDayAsOne) {
    Player().PlayCount = 4;
    Ab().inter_livingdays = 2;
    // With a minimum of 2 living days, one millisecond short of a full day is still day 1 and
    // refused; a full day makes it day 2. LivedFor moves the install time back and leaves the
    // clock alone.
    LivedFor(Day - 1);
    EXPECT_FALSE(AdHandler::CheckShowInterAd(EInterType::Refresh));
    LivedFor(Day);
    EXPECT_TRUE(AdHandler::CheckShowInterAd(EInterType::Refresh));
    Ab().inter_livingdays = 1;
    LivedFor(0);
    EXPECT_TRUE(AdHandler::CheckShowInterAd(EInterType::Refresh));
}

TEST_F(AdHandlerTest, CoolDownOfThirtySecondsOfFrameTimeGatesOnlyBothOccasions) {
    Player().PlayCount = 4;
    Ab().inter_gametype = 2;
    AdHandler::Show(AdIdentify::NewGame, EInterType::GameStart);
    // 1450 frames of 0.02 s make 29 s, which is inside the cool-down. The 51 frames further down
    // bring the sum to 30.02 s, one frame past the limit, so float rounding cannot decide the
    // result.
    Frames(29 * 50, 1.0f / 50);
    AdHandler::Show(AdIdentify::EndingNewGame, EInterType::GameEnd);
    EXPECT_EQ(Shown().size(), 1u) << "refused within 30 s";
    Frames(51, 1.0f / 50);
    AdHandler::Show(AdIdentify::EndingNewGame, EInterType::GameEnd);
    EXPECT_EQ(Shown().size(), 2u);

    // The second show has just started a new cool-down, so with value 2 the next show would be
    // refused. Under value 0 it passes, and it sets the time to 30 again.
    Ab().inter_gametype = 0;
    AdHandler::Show(AdIdentify::NewGame, EInterType::GameStart);
    EXPECT_EQ(Shown().size(), 3u) << "the cool-down is set but does not count";
    EXPECT_FLOAT_EQ(AdHandler::InterCdTime(), 30);
}

TEST_F(AdHandlerTest, EveryFifthStockClickAsksForAnInterstitial) {
    Player().PlayCount = 4;
    Ab().tapcount_num_inter = 5;
    std::vector<int> asked;
    // Zero and -5 are multiples of 5 too, yet neither may ask; 7 is the plain miss between two
    // hits.
    for (int n : {0, 5, 7, 10, 15, -5}) {
        // Shown() grows over the whole loop, so a request made by this click is recognised by the
        // growth of its size.
        const size_t before = Shown().size();
        AdHandler::ShowStockClick(n);
        if (Shown().size() > before) asked.push_back(n);
    }
    EXPECT_EQ(asked, (std::vector<int>{5, 10, 15}));
    EXPECT_EQ(Shown(), std::vector<std::string>(3, "fl_inter_game"));
}

TEST_F(AdHandlerTest, ShownInterstitialCountsAndChecksTheAdshowMilestones) {
    Player().PlayCount = 4;
    // The next shown advert is the fifth, which meets ad5_adshow_5 and leaves ad6_adshow_6
    // waiting.
    Player().TotalAdCount = 4;
    Milestones({"ad5_adshow_5", "ad6_adshow_6"});
    AdHandler::Show(AdIdentify::Refresh, EInterType::Refresh);
    EXPECT_EQ(Player().TotalAdCount, 5);
    EXPECT_EQ(bridge.Texts("Set", MobileConst::ReportAttributionEvent()), std::vector<std::string>{"ad5_adshow_5"});

    bridge.calls.clear();
    // The policy still passes, but the host now answers no: neither the total nor the milestones
    // may move. The cool-down read at the end is the one the first show left.
    bridge.conditions[MobileConst::CallShowAD()] = false;
    AdHandler::Show(AdIdentify::Refresh, EInterType::Refresh);
    EXPECT_EQ(Player().TotalAdCount, 5) << "refused by the host";
    EXPECT_TRUE(bridge.Texts("Set", MobileConst::ReportAttributionEvent()).empty());
    EXPECT_FLOAT_EQ(AdHandler::InterCdTime(), 30) << "set by the shown one only";
}

TEST_F(AdHandlerTest, BannerWaitsForItsGatesAndStaysOnceShown) {
    Orientation(1080, 1920);
    Player().PlayCount = 1;
    AdHandler::ShowBanner();
    EXPECT_EQ(Count("Do", MobileConst::Load2ShowAD()), 0u) << "fewer than 2 games";
    Player().PlayCount = 2;
    AdHandler::ShowBanner();
    // The banner has not been reported as displayed yet, and BannerAd::SetVisible would load again
    // in that state. A single load therefore shows that the policy itself stops at a visible
    // banner.
    AdHandler::ShowBanner();
    EXPECT_EQ(Count("Do", MobileConst::Load2ShowAD()), 1u) << "once visible, showing again does nothing";
    EXPECT_EQ(Count("Do", MobileConst::VisibleBanner()), 1u);
    EXPECT_EQ(platform::Json::parse(bridge.Texts("Do", MobileConst::Load2ShowAD())[0])["marginTop"], 0)
        << "the desktop window has no unsafe strip";
    // Both gates would now refuse, with too few games and too few living days. They decide about
    // showing only, so hiding takes an explicit CloseBanner.
    Player().PlayCount = 0;
    Ab().banner_livingdays = 9;
    AdHandler::ShowBanner();
    EXPECT_TRUE(AdIdentify::Banner.HasVisible()) << "nothing hides it when the gates would refuse";
    AdHandler::CloseBanner();
    EXPECT_FALSE(AdIdentify::Banner.HasVisible());
}

struct InitCase {
    const char* name;
    int width, height;
    bool banner;
};

class AdHandlerInit : public AdHandlerTest, public ::testing::WithParamInterface<InitCase> {};

TEST_P(AdHandlerInit, LoadsInterstitialsAndShowsTheBannerInPortraitOnly) {
    Player().PlayCount = 2;
    // Two games satisfy the banner's play-count gate, which leaves the orientation as the only
    // difference between the cases. It has to be set before Init, which tries to show the banner
    // at once.
    Orientation(GetParam().width, GetParam().height);
    AdHandler::Init();
    EXPECT_EQ(bridge.Texts("Do", MobileConst::LoadAD()), std::vector<std::string>{""});
    // The interstitial load for position 2 must be the very first call on record, ahead of any
    // banner request, so nothing in SetUp may add a call.
    EXPECT_EQ(bridge.calls.front(), "Do|" + MobileConst::LoadAD() + "|2|false|");
    EXPECT_EQ(Count("Do", MobileConst::Load2ShowAD()), GetParam().banner ? 1u : 0u);
    EXPECT_EQ(AdIdentify::Banner.HasVisible(), GetParam().banner);
}

INSTANTIATE_TEST_SUITE_P(Orientations, AdHandlerInit,
                         ::testing::Values(InitCase{"Portrait", 1080, 1920, true},
                                           InitCase{"Landscape", 1920, 1080, false}),
                         CaseName());

}  // namespace
