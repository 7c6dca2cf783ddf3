/*
 * Checks the offline bridge, which answers from fixed values and plays advert callbacks to its
 * listener before the call returns, with no frame in between. The fixture turns each callback into
 * "key:number:text", so a whole sequence is compared as a list of strings. The test through
 * MobileBase uses state shared by the process and therefore resets it before and after. The last
 * test covers the table of keys that both bridges are addressed with, from its numbering to the
 * decoding of its entries.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/bridge/EmptyAppBase.h"
#include "core/bridge/MobileBase.h"
#include "core/bridge/MobileConst.h"
#include "support/CaseName.h"
#include "support/LogCapture.h"

using namespace MobileApp;

namespace {

class EmptyAppBaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        // With an empty text an entry ends in a colon, so a callback with number 2 is recorded as
        // its key followed by ":2:".
        bridge.RegisterAction([this](const AppOnConfiguration& c) {
            calls.push_back(c.Key + ":" + std::to_string(c.IntValue) + ":" + c.StringValue);
        });
    }
    EmptyAppBase bridge;
    std::vector<std::string> calls;
};

// A true answer here claims a cached advert, a network and a server time although nothing is
// connected. Other keys, known or not, answer false, and asking must not trigger a callback.
TEST_F(EmptyAppBaseTest, ConditionsAnswerTrueOnlyForTheOfflineKeys) {
    for (const auto& key : {MobileConst::IsADCacheExisted(), MobileConst::IsADCacheExistedForFrequently(),
                            MobileConst::IsNetworkAvailable(), MobileConst::IsServerTimestampUpdated(),
                            MobileConst::IsRemoteConfigBoolValue()})
        EXPECT_TRUE(bridge.EvaluateCondition(key, 0, "")) << key;
    // The braced list needs a single element type, hence the explicit std::string around the
    // literal.
    for (const auto& key : {MobileConst::IsUpgradeUser(), MobileConst::Report(), std::string("unknown")})
        EXPECT_FALSE(bridge.EvaluateCondition(key, 0, "")) << key;
    EXPECT_TRUE(calls.empty());
}

// The answer and the callbacks disagree: a caller that goes by the false alone would miss that the
// advert was displayed and closed. No reward is sent on this path.
TEST_F(EmptyAppBaseTest, AnInterstitialIsDisplayedAndClosedButAnswersFalse) {
    EXPECT_FALSE(bridge.EvaluateCondition(MobileConst::CallShowAD(), 2, "{}"));
    EXPECT_EQ(calls, (std::vector<std::string>{MobileConst::ADDisplayed() + ":2:", MobileConst::ADClosed() + ":2:"}));
}

TEST_F(EmptyAppBaseTest, LoadAndShowPlaysDisplayedRewardedClosed) {
    bridge.ExecuteRequest(MobileConst::Load2ShowAD(), 4, false, "{}");
    // Loading alone plays nothing: the three expected entries carry 4, the number of the first
    // request, and none carries 2.
    bridge.ExecuteRequest(MobileConst::LoadAD(), 2, false, "");
    EXPECT_EQ(calls, (std::vector<std::string>{MobileConst::ADDisplayed() + ":4:", MobileConst::ADRewarded() + ":4:",
                                               MobileConst::ADClosed() + ":4:"}));
}

// What one key gives when asked for as text and as a number. An empty text and -1 are the no-value
// results.
struct AnswerCase {
    const char* name;
    std::string key;
    std::string text;
    int32_t number;
};

class EmptyAppBaseAnswers : public ::testing::TestWithParam<AnswerCase> {};

// Each key goes through all three getters, so a key known to one must not leak into another: the
// notch height is 120 as an integer, but its text is empty and its float stays -1.
TEST_P(EmptyAppBaseAnswers, TextsAndNumbers) {
    EmptyAppBase bridge;
    EXPECT_EQ(bridge.RetrieveString(GetParam().key, 0, "x"), GetParam().text);
    EXPECT_EQ(bridge.RetrieveIntValue(GetParam().key, 0, "x"), GetParam().number);
    EXPECT_FLOAT_EQ(bridge.RetrieveFloat(GetParam().key, 0, "x"), -1.0f);
}

INSTANTIATE_TEST_SUITE_P(Keys, EmptyAppBaseAnswers,
                         ::testing::Values(AnswerCase{"Language", MobileConst::GetLanguageCode(), "en", -1},
                                           AnswerCase{"Country", MobileConst::GetCountryCode(), "US", -1},
                                           AnswerCase{"ServerCountry", MobileConst::GetServerCountryCode(), "US", -1},
                                           AnswerCase{"AppName", MobileConst::GetAppName(), "EngineGame", -1},
                                           AnswerCase{"Ifa", MobileConst::GetIfa(), "", -1},
                                           AnswerCase{"RemoteString", MobileConst::GetRemoteConfigStringValue(), "",
                                                      -1},
                                           AnswerCase{"NotchHeight", MobileConst::GetNorchHeightPx(), "", 120},
                                           AnswerCase{"RemoteInt", MobileConst::GetRemoteConfigINTValue(), "", -1}),
                         CaseName{});

TEST_F(EmptyAppBaseTest, NavigationAlwaysSucceeds) {
    LogCapture log;
    EXPECT_TRUE(bridge.NavigateTo(MobileConst::OpenPrivacyPage(), "", 0));
    EXPECT_TRUE(bridge.NavigateTo(MobileConst::OpenEmailFeedback(), "a@b", 0));
}

// The first Init decides: the later Init(false) neither replaces the bridge nor logs a second
// warning. The reset at the start is needed because another test in the process may have left a
// bridge in place.
TEST(MobileBaseOffline, InitOnceWarnsWithTheBridgeNameAndKeepsTheFirstBridge) {
    MobileBase::ResetForTests();
    EXPECT_EQ(MobileBase::GetInt("any", 0, ""), -1) << "before Init the no-value results";
    LogCapture log;
    MobileBase::Init(true);
    IAppBase* first = MobileBase::AppBase();
    MobileBase::Init(false);
    EXPECT_EQ(MobileBase::AppBase(), first);
    EXPECT_EQ(log.Of(platform::LogType::Warning),
              std::vector<std::string>{"MobileApp.EmptyAppBase--Version:SDK_18.4.2"});
    std::vector<std::string> keys;
    MobileBase::AddAction([&](const AppOnConfiguration& c) { keys.push_back(c.Key); });
    EXPECT_FALSE(MobileBase::Is(MobileConst::CallShowAD(), 2, ""));
    // The listener has already run when Is returns, since the offline bridge calls it directly.
    EXPECT_EQ(keys, (std::vector<std::string>{MobileConst::ADDisplayed(), MobileConst::ADClosed()}));
    MobileBase::ResetForTests();
}

TEST(MobileConst, TheTableHoldsNinetyFiveEncipheredEntries) {
    // The entries are ordered by number, so 95 of them running from 1 to 95 leave no gap.
    ASSERT_EQ(MobileConst::Data.size(), 95u);
    EXPECT_EQ(MobileConst::Data.begin()->first, 1);
    EXPECT_EQ(MobileConst::Data.rbegin()->first, 95);
    // Stored enciphered, decoded by the accessors; the key texts agree with the host's.
    EXPECT_NE(MobileConst::Data.at(11), "EnterHome");
    EXPECT_EQ(MobileConst::EnterHome(), "EnterHome");
    EXPECT_EQ(MobileConst::GetTestStringValue(85), "Report");
    // 0 and 96 lie just outside the table and give no value instead of failing.
    EXPECT_EQ(MobileConst::GetTestStringValue(0), std::nullopt);
    EXPECT_EQ(MobileConst::GetTestStringValue(96), std::nullopt);
    // XOR is its own inverse.
    EXPECT_EQ(MobileConst::XOR(MobileConst::XOR("abcdefg")), "abcdefg");
    std::set<std::string> distinct;
    // Each result is dereferenced without a check, which relies on every number from 1 to 95
    // having an entry.
    for (int n = 1; n <= 95; ++n) distinct.insert(*MobileConst::GetTestStringValue(n));
    EXPECT_EQ(distinct.size(), 95u) << "every entry has a key of its own";
}

}  // namespace
