/*
 * Checks the typed lookups of remote settings and the flag that tells whether server time has
 * arrived. Tests place answers in a recording bridge under a pair of method name and setting key,
 * call the static lookup and compare the result with the answer or the caller's default. Some also
 * compare the last recorded call, which fixes the exact request sent to the host. The server-time
 * test fires named callbacks through the same bridge.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>

#include "core/bridge/MobileConst.h"
#include "services/ab/MobileAb.h"
#include "support/CaseName.h"
#include "support/RecordingBridge.h"

using MobileApp::MobileAb;
using MobileApp::MobileConst;

namespace {

class MobileAbTest : public ::testing::Test {
protected:
    RecordingBridge& bridge = RecordingBridge::Install();
};

// One integer lookup with a default of 42; expected is either that default or the host's own
// answer.
struct IntCase {
    const char* name;
    std::optional<int> answer;  // nothing: the host holds no such value
    int expected;
};

class AbInt : public MobileAbTest, public ::testing::WithParamInterface<IntCase> {};

TEST_P(AbInt, MinusOneIsNoValue) {
    const auto& c = GetParam();
    // Stored only when the case has an answer, so the missing case meets a bridge that knows
    // nothing about the key.
    if (c.answer) bridge.intsByText[{MobileConst::GetRemoteConfigINTValue(), "v"}] = *c.answer;
    EXPECT_EQ(MobileAb::GetAbIntValue("v", 42), c.expected);
    // The recorded text joins the kind of call, the method name, a number and the key. The
    // caller's default of 42 is not part of the request.
    EXPECT_EQ(bridge.calls.back(), "GetInt|" + MobileConst::GetRemoteConfigINTValue() + "|0|v");
}

// Only -1 stands for no value: -2 and 0 come back unchanged, so a test for negative or zero
// answers would be wrong.
INSTANTIATE_TEST_SUITE_P(Cases, AbInt,
                         ::testing::Values(IntCase{"Missing", std::nullopt, 42}, IntCase{"MinusOne", -1, 42},
                                           IntCase{"Zero", 0, 0}, IntCase{"MinusTwo", -2, -2}, IntCase{"Six", 6, 6}),
                         CaseName());

struct FloatCase {
    const char* name;
    float answer;
    float expected;
};

class AbFloat : public MobileAbTest, public ::testing::WithParamInterface<FloatCase> {};

// The marker is matched with a tolerance, since a float that crosses the bridge need not be
// exactly -1.
TEST_P(AbFloat, ApproximatelyMinusOneIsNoValue) {
    const auto& c = GetParam();
    bridge.floatsByText[{MobileConst::GetRemoteConfigFloatValue(), "f"}] = c.answer;
    EXPECT_FLOAT_EQ(MobileAb::GetAbFloatValue("f", 2.5f), c.expected);
}

// A difference of 0.0000005 from -1 still counts as no value and gives 2.5, while 0.00001 is
// already a real answer and is returned.
INSTANTIATE_TEST_SUITE_P(Cases, AbFloat,
                         ::testing::Values(FloatCase{"MinusOne", -1.0f, 2.5f},
                                           FloatCase{"WithinTheRelativeEpsilon", -1.0000005f, 2.5f},
                                           FloatCase{"JustOutside", -1.00001f, -1.00001f},
                                           FloatCase{"Zero", 0.0f, 0.0f}, FloatCase{"Half", 0.5f, 0.5f}),
                         CaseName());

TEST_F(MobileAbTest, AnEmptyTextKeepsTheDefault) {
    EXPECT_EQ(MobileAb::GetAbStringValue("s", "kept"), "kept");
    bridge.stringsByText[{MobileConst::GetRemoteConfigStringValue(), "s"}] = "";
    EXPECT_EQ(MobileAb::GetAbStringValue("s", "kept"), "kept");
    // Same method and key as before, so this overwrites the stored answer and shows that the
    // lookup does reach it.
    bridge.stringsByText[{MobileConst::GetRemoteConfigStringValue(), "s"}] = "remote";
    EXPECT_EQ(MobileAb::GetAbStringValue("s", "kept"), "remote");
}

TEST_F(MobileAbTest, TheBooleanIsTheHostsAnswer) {
    // This lookup takes no default: a key the host does not know is simply false.
    EXPECT_FALSE(MobileAb::GetAbBooleanValue("b"));
    bridge.conditionsByText[{MobileConst::IsRemoteConfigBoolValue(), "b"}] = true;
    EXPECT_TRUE(MobileAb::GetAbBooleanValue("b"));
    EXPECT_EQ(bridge.calls.back(), "Is|" + MobileConst::IsRemoteConfigBoolValue() + "|0|b");
}

// The server-time callback is matched ignoring case; other callbacks leave it alone, and a second
// Init registers no second listener.
TEST_F(MobileAbTest, ServerTimeIsReadyOnItsCallbackInAnyCase) {
    MobileAb::Init();
    MobileAb::Init();
    // Neither this callback nor the unknown one below may set the flag, so readiness depends on
    // the name and not on just any event.
    bridge.Fire(MobileConst::RemoteConfigSuc());
    bridge.Fire("SomethingElse");
    // This needs the flag to be unset beforehand, so nothing run earlier in the process may have
    // left it on.
    EXPECT_FALSE(MobileAb::HadInitNtpTime());
    std::string key = MobileConst::ServerTimestampUpdateSuc();
    // The cast to unsigned char is required because toupper is undefined for negative values,
    // which a plain char can hold.
    for (auto& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    bridge.Fire(key);
    EXPECT_TRUE(MobileAb::HadInitNtpTime());
}

}  // namespace
