// The advert policy against the real Java host acting as a test advert network: its answers and
// callbacks come on its own threads, through the main-thread queue, while the test steps frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "core/DeviceOrientationChecker.h"
#include "core/bridge/MobileBase.h"
#include "core/bridge/MobileConst.h"
#include "platform/engine/App.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Screen.h"
#include "services/ad/AdFixture.h"
#include "services/ad/AdIdentify.h"
#include "services/ad/MobileAd.h"
#include "support/JavaHost.h"

using namespace MobileApp;
using Handlers::AdHandler;
using Handlers::EInterType;
using SDK::AD::AdIdentify;

namespace {

constexpr float Delta = 1.0f / 50.0f;

class AdJavaHostTest : public AdFixture {
protected:
    void SetUp() override {
        // If the host does not start, this fatal failure ends SetUp and the test body is skipped,
        // while TearDown still runs.
        ASSERT_TRUE(JavaHost::Start());
        AdFixture::SetUp();
        MobileBase::ResetForTests();
        // Loading, displaying and closing each take 5 ms of real time, so an advert runs through
        // its whole life within a few frames. The ecpm value comes back with the reward.
        JavaHost::Configure(R"({"testAds":{"enabled":true,"loadMs":5,"displayMs":5,"closeMs":5,"ecpm":0.5}})");
        MobileBase::Init(false);
        MobileAd::Init();
        // Calls made during start-up are thrown away, so that the first AdvertCalls of a test
        // holds only the test's own.
        JavaHost::DrainCalls();
    }
    void TearDown() override {
        MobileBase::ResetForTests();
        platform::Screen::SetSize(540, 960);
        AdFixture::TearDown();
    }

    // Frames of the game loop (fixed delta, the cool-down running down) until `done` or about 3 s.
    static bool FramesUntil(const std::function<bool()>& done) {
        // 1500 rounds of 2 ms give about 3 s of real time, which the host's threads need to
        // answer. The same rounds are worth 30 s of game time at 0.02 s each, so waiting here also
        // runs the cool-down down.
        for (int i = 0; i < 1500; ++i) {
            if (done()) return true;
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // The last frame may have delivered the awaited callback, so the condition is asked once
        // more after the loop.
        return done();
    }
    static void Frame() {
        // The application frame hands over the callbacks waiting in the main-thread queue; without
        // it no answer of the host would reach a placement.
        platform::App::Instance().Frame(Delta);
        AdHandler::Tick(Delta);
    }
    // The host's advert calls since the last drain, each "method|key|int|bool".
    static std::vector<std::string> AdvertCalls() {
        // Only these keys are kept. The host also records calls that have nothing to do with
        // adverts, and they would upset the exact comparisons in the tests.
        const std::vector<std::string> keys{MobileConst::LoadAD(), MobileConst::Load2ShowAD(),
                                            MobileConst::VisibleBanner(), MobileConst::ADPageShow(),
                                            MobileConst::CallShowAD()};
        std::vector<std::string> out;
        for (const auto& call : JavaHost::DrainCalls()) {
            // The key lies between the first and the second bar.
            const size_t keyStart = call.find('|') + 1;
            const std::string key = call.substr(keyStart, call.find('|', keyStart) - keyStart);
            if (std::find(keys.begin(), keys.end(), key) == keys.end()) continue;
            size_t end = 0;
            // Finds the fourth bar and cuts the payload off there. "Do|K|2|false|text" becomes
            // "Do|K|2|false", and "Is|K|2||text", whose flag is empty, becomes "Is|K|2|". With
            // fewer than four bars the search ends at npos and the call is kept whole.
            for (int bars = 0; bars < 4 && end != std::string::npos; ++bars) end = call.find('|', end + 1);
            out.push_back(call.substr(0, end));
        }
        return out;
    }
    static std::string Call(const std::string& method, const std::string& key, int position, const char* flag) {
        return method + "|" + key + "|" + std::to_string(position) + "|" + flag;
    }
    // Shows one interstitial through the policy and waits for the host to close it; whether it was shown.
    static bool ShowAndWait(InterstitialAd& placement, EInterType type) {
        // The rise of the total tells whether the advert was shown, because a refusal by the
        // policy or by the host leaves it alone.
        const int before = Player().TotalAdCount;
        AdHandler::Show(placement, type);
        // A placement can be invoked from a granted show until it closes. After a refusal the
        // condition holds at once, so no frame runs and the cool-down does not move.
        EXPECT_TRUE(FramesUntil([&] { return !placement.CanInvoke(); })) << placement.Name() << " never closed";
        return Player().TotalAdCount == before + 1;
    }
    // The checker is created once per test and reused for later turns. The frame at the end lets
    // it notice the new size before the test goes on.
    void Orientation(int width, int height) {
        platform::Screen::SetSize(width, height);
        if (!checker)
            checker = &platform::Scene::Instance().CreateObject("Root").AddComponent<Utils::DeviceOrientationChecker>();
        Frame();
    }

    // Points to the component on the scene's Root object; the fixture does not delete it.
    Utils::DeviceOrientationChecker* checker = nullptr;
};

struct Occasion {
    const char* name;
    InterstitialAd* placement;
    EInterType type;
    bool shownAtDefaults;  // inter_gametype 0, 4 games played
};

TEST_F(AdJavaHostTest, EachOccasionPassesOrFailsItsGates) {
    const Occasion occasions[] = {
        {"JourneyPlay", &AdIdentify::NewGame, EInterType::GameStart, true},
        {"WonHand", &AdIdentify::EndingNewGame, EInterType::GameEnd, false},
        {"CompleteNewGame", &AdIdentify::EndingNewGame, EInterType::GameStart, true},
        {"NewGameNewGame", &AdIdentify::NewGame, EInterType::Refresh, true},
        {"NewGameReplay", &AdIdentify::Refresh, EInterType::Refresh, true},
        {"PlayAnotherNewGame", &AdIdentify::EndingNewGame, EInterType::Refresh, true},
        {"ReplayReplay", &AdIdentify::Refresh, EInterType::Refresh, true},
        {"StockClick", &AdIdentify::StockClick, EInterType::StockClick, true},
    };
    const std::string show = MobileConst::CallShowAD();
    for (const auto& o : occasions) {
        Player().PlayCount = 3;
        EXPECT_FALSE(ShowAndWait(*o.placement, o.type)) << o.name << ": too few games";
        Player().PlayCount = 4;
        // The install time equals the current time, so the player is on living day 1 and a minimum
        // of 2 refuses.
        Ab().inter_livingdays = 2;
        EXPECT_FALSE(ShowAndWait(*o.placement, o.type)) << o.name << ": on the install day";
        // Reading the calls also drains them, so this covers both refusals above and leaves an
        // empty record for the attempt that follows.
        EXPECT_TRUE(AdvertCalls().empty()) << o.name << ": refused by the policy, nothing reaches the host";

        // Zero takes the living-days gate away, leaving inter_gametype to decide. The shows can
        // follow each other without a pause, as the cool-down does not count at its default.
        Ab().inter_livingdays = 0;
        EXPECT_EQ(ShowAndWait(*o.placement, o.type), o.shownAtDefaults) << o.name;
        const auto calls = AdvertCalls();
        if (o.shownAtDefaults)
            EXPECT_EQ(calls, (std::vector<std::string>{Call("Do", MobileConst::ADPageShow(), 2, "false"),
                                                       Call("Is", show, 2, "")}))
                << o.name;
        else
            EXPECT_TRUE(calls.empty()) << o.name;
    }
    // Seven of the eight occasions are shown; WonHand, a game end, is refused at the defaults.
    EXPECT_EQ(Player().TotalAdCount, 7);
    EXPECT_DOUBLE_EQ(AdIdentify::StockClick.Ecpm(), 0.5) << "the test network's reward";
}

TEST_F(AdJavaHostTest, CoolDownHoldsThirtySecondsOfFramesWhenBothOccasionsAreOn) {
    Player().PlayCount = 4;
    Ab().inter_gametype = 2;
    EXPECT_TRUE(ShowAndWait(AdIdentify::NewGame, EInterType::GameStart));
    while (AdHandler::InterCdTime() > 1.0f) Frame();
    // The loop above stops with up to one second left. The refused attempts here run no frames, so
    // both of them meet the same remaining cool-down.
    EXPECT_FALSE(ShowAndWait(AdIdentify::EndingNewGame, EInterType::GameEnd)) << "within the cool-down";
    EXPECT_FALSE(ShowAndWait(AdIdentify::Refresh, EInterType::Refresh)) << "the cool-down holds for every occasion";
    // One second is about 50 frames, well within the 1500 that FramesUntil allows.
    EXPECT_TRUE(FramesUntil([] { return AdHandler::InterCdTime() <= 0; }));
    EXPECT_TRUE(ShowAndWait(AdIdentify::EndingNewGame, EInterType::GameEnd));
    EXPECT_EQ(Player().TotalAdCount, 2);
}

TEST_F(AdJavaHostTest, NoTestNetworkShowsNothingAndChangesNothing) {
    // The new configuration takes effect although the host is already initialised. The policy
    // passes below and the refusal comes from the host, so neither the total nor the cool-down may
    // change.
    JavaHost::Configure("{}");
    Player().PlayCount = 4;
    EXPECT_FALSE(ShowAndWait(AdIdentify::Refresh, EInterType::Refresh));
    EXPECT_EQ(Player().TotalAdCount, 0);
    EXPECT_FLOAT_EQ(AdHandler::InterCdTime(), 0);
}

TEST_F(AdJavaHostTest, BannerShowsInPortraitOnly) {
    bool bannerDisplayed = false;
    auto token = MobileAd::OnAdAction().Add([&](int32_t position, AdType type, const std::string&) {
        // Position 4 is the banner's; interstitials use position 2 and must not set the flag.
        if (position == 4 && type == AdType::AdDisplayed) bannerDisplayed = true;
    });
    Player().PlayCount = 2;
    Orientation(1920, 1080);
    AdHandler::Init();
    // In landscape Init still loads the interstitials, but sends neither a banner load nor a
    // visibility call.
    EXPECT_EQ(AdvertCalls(), std::vector<std::string>{Call("Do", MobileConst::LoadAD(), 2, "false")});
    EXPECT_FALSE(AdIdentify::Banner.HasVisible());

    // Turned to portrait, the play page shows the banner; the host loads it and reports it displayed.
    Orientation(1080, 1920);
    ASSERT_TRUE(Utils::DeviceOrientationChecker::IsVertical());
    AdHandler::ShowBanner();
    EXPECT_EQ(AdvertCalls(), (std::vector<std::string>{Call("Do", MobileConst::Load2ShowAD(), 4, "false"),
                                                       Call("Do", MobileConst::VisibleBanner(), 4, "true")}));
    // The display has to arrive while the banner is visible. A hidden banner ignores it, would
    // still count as not displayed, and would be loaded again by the next ShowBanner.
    EXPECT_TRUE(FramesUntil([&] { return bannerDisplayed; }));

    // Turning the screen sends no banner call by itself: the record below holds one hide from
    // CloseBanner and one show from ShowBanner.
    Orientation(1920, 1080);
    AdHandler::CloseBanner();
    Orientation(1080, 1920);
    AdHandler::ShowBanner();
    EXPECT_EQ(AdvertCalls(), (std::vector<std::string>{Call("Do", MobileConst::VisibleBanner(), 4, "false"),
                                                       Call("Do", MobileConst::VisibleBanner(), 4, "true")}))
        << "displayed once: only visibility afterwards";
}

}  // namespace
