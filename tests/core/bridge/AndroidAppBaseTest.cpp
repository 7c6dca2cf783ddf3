// The bridge against the real Java host in an embedded virtual machine.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <thread>

#include "core/bridge/AndroidAppBase.h"
#include "core/bridge/EmptyAppBase.h"
#include "core/bridge/MobileBase.h"
#include "core/bridge/MobileConst.h"
#include "core/loom/Loom.h"
#include "platform/engine/App.h"
#include "platform/engine/Scene.h"
#include "support/CaseName.h"
#include "support/JavaHost.h"
#include "support/LogCapture.h"
#include "support/LoopbackServer.h"
#include "support/StderrCapture.h"

using namespace MobileApp;
using Cell = JavaHost::Cell;

namespace {

// One callback as the test's listener saw it. The thread is kept so that a test can check where
// the listener ran.
struct Received {
    std::string key;
    int32_t number;
    std::string text;
    std::thread::id thread;
    // The thread is left out on purpose: expected values are written with `{}` for it, and a
    // default thread id never equals that of a running thread.
    bool operator==(const Received& o) const { return key == o.key && number == o.number && text == o.text; }
    // GoogleTest finds this by argument-dependent lookup, so a failed comparison prints
    // `first,1,a` instead of raw bytes.
    friend void PrintTo(const Received& r, std::ostream* out) { *out << r.key << "," << r.number << "," << r.text; }
};

// The host announces its configuration on a thread of its own whenever it gets the proxy.
bool IsAnnouncement(const std::string& key) {
    // These two keys arrive at a moment no test controls. `Build` drops them by default, since
    // otherwise they could slip into an exact comparison of `received`.
    return key == MobileConst::RemoteConfigSuc() || key == MobileConst::ServerTimestampUpdateSuc();
}

// The bridge, the scene, the app and the Java host are shared by the whole process, so the fixture
// resets them on both sides of a test. Tests that need another configuration or description put it
// in place before `Init` builds the bridge.
class AndroidAppBaseTest : public ::testing::Test {
protected:
    // The virtual machine comes first because the host calls below run in it. If it does not
    // start, the fatal assertion leaves `SetUp` and GoogleTest skips the test body, though
    // `TearDown` still runs.
    void SetUp() override {
        ASSERT_TRUE(JavaHost::Start());
        platform::Scene::Instance().ResetForTests();
        platform::App::Instance().ResetForTests();
        MobileBase::ResetForTests();
        JavaHost::RestoreDescription();
        // The baseline that many tests read back. It has no `termsUrl`, which the page test relies
        // on. `plain` is a string that merely looks like JSON, and the emoji in `wide` takes two
        // UTF-16 units in Java.
        JavaHost::Configure(R"({"remoteConfig":{"level_cap":12,"speed":1.5,"greeting":"hi","show_tips":true},
                               "jsonConfig":{"milestones":{"days":[1,3]},"plain":"[1]","wide":"😀 ü"},
                               "privacyUrl":"https://example.org/privacy","feedbackAddress":"help@example.org"})");
    }
    // The listener added by `Build` captures `this`, so it must not outlive the fixture. The
    // description is restored because some tests replace it.
    void TearDown() override {
        MobileBase::ResetForTests();
        JavaHost::RestoreDescription();
        platform::Scene::Instance().ResetForTests();
        platform::App::Instance().ResetForTests();
    }

    // Builds the Java bridge, listens to its callbacks and forgets what the host received so far.
    AndroidAppBase& Build(bool withAnnouncements = false) {
        MobileBase::Init(false);
        auto* bridge = dynamic_cast<AndroidAppBase*>(MobileBase::AppBase());
        EXPECT_NE(bridge, nullptr);
        // This runs inside `Frame`, so noting the current thread here shows where callbacks are
        // delivered.
        MobileBase::AddAction([this, withAnnouncements](const AppOnConfiguration& c) {
            if (withAnnouncements || !IsAnnouncement(c.Key))
                received.push_back({c.Key, c.IntValue, c.StringValue, std::this_thread::get_id()});
        });
        // Building the bridge already makes one host call, `set|game|0|false||proxy`. Draining it
        // lets a test compare the next drained list with just its own calls.
        JavaHost::DrainCalls();
        return *bridge;
    }
    // Callbacks queued by Java threads are delivered in here, on the calling thread. Without a
    // frame, `received` stays empty.
    static void Frame() { platform::App::Instance().Frame(1.0f / 60.0f); }
    // Host threads answer on their own time: frames until `count` callbacks arrived (bounded).
    void FramesUntilReceived(size_t count) {
        // 500 rounds of at least 2 ms give the host a second or more. On expiry it returns without
        // failing, so the caller's own assertion must report what is missing. It also stops as
        // soon as the count is reached, and later callbacks are then not waited for.
        for (int i = 0; i < 500 && received.size() < count; ++i) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    // Constructed with the fixture, before the test body runs, so messages logged while the bridge
    // is built are counted too.
    LogCapture log;
    // Filled by listeners during `Frame` on the test's own thread, which is why it needs no lock.
    std::vector<Received> received;
};

// Calls `Init` directly because `Build` would drain the very call checked here.
TEST_F(AndroidAppBaseTest, TheBridgeHandsItsProxyToTheHostAsGame) {
    MobileBase::Init(false);
    ASSERT_NE(dynamic_cast<AndroidAppBase*>(MobileBase::AppBase()), nullptr);
    // A record reads method, key, number, flag, text and, for `set`, the object. A field the
    // method does not take stays blank, as the flag does in `on|K|3||t`.
    EXPECT_EQ(JavaHost::DrainCalls(), std::vector<std::string>{"set|game|0|false||proxy"});
    EXPECT_EQ(log.Count(platform::LogType::Warning), 0u) << "no offline-bridge warning";
    EXPECT_EQ(log.Count(platform::LogType::Error), 0u);
}

// One call through `MobileBase` and the single record it must leave in the host.
struct OperationCase {
    const char* name;
    std::function<void()> call;
    const char* recorded;
};

TEST_F(AndroidAppBaseTest, EveryOperationReachesTheHostWithItsArguments) {
    Build();
    // The convenience calls show how they map onto the basic ones. `OnGameEnter` becomes a `Do`
    // with key `EnterHome`. The page openers drop their argument, while the mail opener passes it
    // on as text. `SetUserConsent` carries its flag in the number, 1 or 0, and leaves the flag
    // field false. `Open` takes its text before its number, so `("K", "t", 6)` is recorded as
    // `K|6||t`.
    const std::vector<OperationCase> cases = {
        {"On", [] { MobileBase::On("K", 3, "t"); }, "on|K|3||t"},
        {"Do", [] { MobileBase::Do("K", 4, true, "t"); }, "Do|K|4|true|t"},
        {"TextBeyondAscii", [] { MobileBase::Do("Ключ", 4, true, "é😀"); }, "Do|Ключ|4|true|é😀"},
        {"Is", [] { MobileBase::Is("K", 5, "t"); }, "Is|K|5||t"},
        {"Open", [] { MobileBase::Open("K", "t", 6); }, "open|K|6||t"},
        {"Set", [] { MobileBase::Set("K", 7, true, "t", std::monostate{}); }, "set|K|7|true|t|null"},
        {"GetInt", [] { MobileBase::GetInt("K", 8, "t"); }, "get_int|K|8||t"},
        {"GetString", [] { MobileBase::GetString("K", 9, "t"); }, "get_string|K|9||t"},
        {"GetFloat", [] { MobileBase::GetFloat("K", 10, "t"); }, "get_float|K|10||t"},
        {"OnGameEnter", [] { MobileBase::OnGameEnter(); }, "Do|EnterHome|0|false|"},
        {"OpenInappRatingDialog", [] { MobileBase::OpenInappRatingDialog(); }, "on|AndroidInAppRate|0||"},
        {"OpenPrivacyPage", [] { MobileBase::OpenPrivacyPage("https://elsewhere"); }, "open|OpenPrivacyPage|0||"},
        {"OpenTermsServicePage", [] { MobileBase::OpenTermsServicePage("x"); }, "open|OpenTermsServicePage|0||"},
        {"OpenEmailFeedback", [] { MobileBase::OpenEmailFeedback("me@example.org"); },
         "open|OpenEmailFeedback|0||me@example.org"},
        {"GetLanguageCode", [] { MobileBase::GetLanguageCode(); }, "get_string|GetLanguageCode|0||"},
        {"GetCountryCode", [] { MobileBase::GetCountryCode(); }, "get_string|GetCountryCode|0||"},
        {"GetStringConfig", [] { MobileBase::GetStringConfig("milestones"); },
         "get_string|GetJsonConfigStringValue|0||milestones"},
        {"SetUserConsentTrue", [] { MobileBase::SetUserConsent(true); }, "set|SetUserConsent|1|false||null"},
        {"SetUserConsentFalse", [] { MobileBase::SetUserConsent(false); }, "set|SetUserConsent|0|false||null"},
    };
    for (const auto& c : cases) {
        c.call();
        // Comparing the whole drained list, not searching it, also proves that the operation made
        // no second host call. Draining leaves the list empty for the next case.
        EXPECT_EQ(JavaHost::DrainCalls(), std::vector<std::string>{c.recorded}) << c.name;
    }
    EXPECT_EQ(log.Count(platform::LogType::Error), 0u);
}

TEST_F(AndroidAppBaseTest, SetPropertyBoxesItsObject) {
    auto& bridge = Build();
    // Each C++ type must arrive as its matching Java class, not just as an equal number. 1 shifted
    // by 40 is 1099511627776, too big for an Integer, and 1.5 and 2.25 are exact in binary, so
    // their printed text is exact as well. A Java object goes through unboxed.
    const std::vector<std::pair<BridgeObject, std::string>> cases = {
        {int32_t{7}, "java.lang.Integer:7"},
        {std::string("text"), "java.lang.String:text"},
        {int64_t{1} << 40, "java.lang.Long:1099511627776"},
        {1.5f, "java.lang.Float:1.5"},
        {2.25, "java.lang.Double:2.25"},
        {true, "java.lang.Boolean:true"},
        {std::monostate{}, "null"},
        {bridge.Proxy()->JavaObject(), "proxy"},
    };
    for (const auto& [value, boxed] : cases) {
        MobileBase::Set("Box", 0, false, "", value);
        EXPECT_EQ(JavaHost::DrainCalls(), std::vector<std::string>{"set|Box|0|false||" + boxed}) << boxed;
    }
}

TEST_F(AndroidAppBaseTest, TheHostAnswersItsValuesAndTheNoValueResultsOtherwise) {
    Build();
    EXPECT_EQ(MobileBase::GetInt(MobileConst::GetRemoteConfigINTValue(), 0, "level_cap"), 12);
    // A missing number is answered with -1, so a caller cannot tell it from a configured -1.
    EXPECT_EQ(MobileBase::GetInt(MobileConst::GetRemoteConfigINTValue(), 0, "missing"), -1);
    EXPECT_FLOAT_EQ(MobileBase::GetFloat(MobileConst::GetRemoteConfigFloatValue(), 0, "speed"), 1.5f);
    EXPECT_FLOAT_EQ(MobileBase::GetFloat(MobileConst::GetRemoteConfigFloatValue(), 0, "missing"), -1.0f);
    EXPECT_EQ(MobileBase::GetString(MobileConst::GetRemoteConfigStringValue(), 0, "greeting"), "hi");
    EXPECT_EQ(MobileBase::GetString(MobileConst::GetRemoteConfigStringValue(), 0, "missing"), "")
        << "the host's null text becomes empty";
    EXPECT_TRUE(MobileBase::Is(MobileConst::IsRemoteConfigBoolValue(), 0, "show_tips"));
    EXPECT_FALSE(MobileBase::Is(MobileConst::IsRemoteConfigBoolValue(), 0, "missing"));
    // An object comes back as compact JSON text, whereas a string value such as `plain` comes back
    // as its bare content without quotes.
    EXPECT_EQ(MobileBase::GetStringConfig("milestones"), R"({"days":[1,3]})");
    EXPECT_EQ(MobileBase::GetStringConfig("plain"), "[1]");
    EXPECT_EQ(MobileBase::GetStringConfig("wide"), "😀 ü");
    EXPECT_EQ(MobileBase::GetStringConfig("missing"), "");
    // The language depends on the machine running the test, so just its form is checked: not empty
    // and all lower case.
    const std::string language = MobileBase::GetLanguageCode();
    EXPECT_FALSE(language.empty());
    EXPECT_EQ(language, [&] {
        std::string lower = language;
        // `tolower` is undefined for negative values, hence the cast through `unsigned char`.
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return lower;
    }());
    // A machine's locale may name no country, so empty is accepted. Otherwise it must be two
    // capital letters.
    const std::string country = MobileBase::GetCountryCode();
    EXPECT_TRUE(country.empty() || (country.size() == 2 && std::isupper(country[0]) && std::isupper(country[1])))
        << country;
}

// A configuration nested too deep for the host's reader, or too large for its memory, is refused as one
// that does not parse: reported once, read as absent, and the host answers on.
TEST_F(AndroidAppBaseTest, AConfigurationTooDeepOrTooLargeIsReportedOnceAndTheHostAnswersOn) {
    Build();
    // `nested(2)` yields `"a":[[]]` after the `remoteConfig` object. The valid `level_cap` of 7
    // stands before the deep part, so a reader that kept what it had parsed before failing would
    // answer 7, not -1.
    const auto nested = [](int levels) {
        return R"({"remoteConfig":{"level_cap":7},"a":)" + std::string(levels, '[') + std::string(levels, ']') + "}";
    };
    // 16 << 20 is 16,777,216 spaces inside one string value: flat, but large.
    const std::string huge = R"({"remoteConfig":{"level_cap":7},"pad":")" + std::string(16 << 20, ' ') + R"("})";
    for (const auto& [name, json] : {std::pair<std::string, std::string>{"2,000 levels", nested(2000)},
                                     {"200,000 levels", nested(200000)},
                                     {"16 MB", huge}}) {
        SCOPED_TRACE(name);
        // Captured anew in each round, so the count below covers this configuration alone.
        StderrCapture errors;
        ASSERT_NO_THROW(JavaHost::Configure(json));
        const std::string text = errors.Text();
        std::size_t reports = 0;
        // Counts how often the phrase occurs. Searching on from `at + 1` keeps the same match from
        // being found twice.
        for (std::size_t at = text.find("host configuration"); at != std::string::npos;
             at = text.find("host configuration", at + 1))
            ++reports;
        EXPECT_EQ(reports, 1u) << text;
        // The answer is neither 7 nor the 12 configured before: a refused configuration also
        // replaces the previous one.
        EXPECT_EQ(MobileBase::GetInt(MobileConst::GetRemoteConfigINTValue(), 0, "level_cap"), -1) << "absent";
        JavaHost::Configure(R"({"remoteConfig":{"level_cap":12}})");
        EXPECT_EQ(MobileBase::GetInt(MobileConst::GetRemoteConfigINTValue(), 0, "level_cap"), 12) << "answers on";
    }
    // Nesting the host uses is read as before.
    JavaHost::Configure(nested(60));
    // 60 levels are accepted, and the 7 comes from this configuration because the loop left 12
    // behind.
    EXPECT_EQ(MobileBase::GetInt(MobileConst::GetRemoteConfigINTValue(), 0, "level_cap"), 7);
}

TEST_F(AndroidAppBaseTest, PagesOpenOnlyTheConfiguredWebAndMailAddresses) {
    Build();
    // The empty argument does not matter, as the address comes from the configuration.
    EXPECT_TRUE(MobileBase::OpenPrivacyPage(""));
    EXPECT_FALSE(MobileBase::Open(MobileConst::OpenTermsServicePage(), "", 0)) << "no terms address configured";
    EXPECT_TRUE(MobileBase::Open(MobileConst::OpenEmailFeedback(), "", 0)) << "the configured feedback address";
    // The raw string needs the `json` delimiter because `alert(1)"` contains the sequence that
    // would end a plain one. This configuration replaces the earlier one as a whole, so the
    // feedback address is gone too.
    JavaHost::Configure(R"json({"privacyUrl":"javascript:alert(1)","termsUrl":"file:///etc/passwd"})json");
    EXPECT_FALSE(MobileBase::OpenPrivacyPage(""));
    EXPECT_FALSE(MobileBase::Open(MobileConst::OpenTermsServicePage(), "", 0));
    EXPECT_FALSE(MobileBase::Open(MobileConst::OpenEmailFeedback(), "", 0)) << "no feedback address configured";
}

// Only the recipients, the subject and the body reach the mail program, each percent-encoded anew.
TEST_F(AndroidAppBaseTest, TheMailOpenerPassesOnlyTheAddressSubjectAndBody) {
    Build();
    struct Case {
        const char* given;
        const char* opened;  // nothing: refused
    };
    // Field names match in any case, the first of two bodies wins, and the subject is written
    // before the body. Values are decoded and encoded again: `x%26y=z` becomes `x&y=z` and then
    // `x%26y%3Dz`, so the inner `&` cannot start a new field. A plus sign stays a plus, as `%2B`.
    // `%3F` in the address remains part of the address and opens no query. A `to` field is
    // ignored, so a link with no other recipient is refused.
    for (const Case& c : {
             Case{"help@example.org", "mailto:help@example.org"},
             Case{"mailto:a@b?attach=/etc/passwd", "mailto:a@b"},
             Case{"MAILTO:a@b?Attach=/etc/passwd&SUBJECT=Hi%20there&bcc=c@d&body=x%26y=z&cc=e@f#frag",
                  "mailto:a@b?subject=Hi%20there&body=x%26y%3Dz"},
             Case{"mailto:a@b?body=second&subject=s&body=third", "mailto:a@b?subject=s&body=second"},
             Case{"mailto:a%40b?subject=%E2%82%AC 1+1&body=line%0Anext", "mailto:a@b?subject=%E2%82%AC%201%2B1&body=line%0Anext"},
             Case{"mailto:a@b,c@d?to=evil@x", "mailto:a@b,c@d"},
             Case{"mailto:a@b%3Fattach=x", "mailto:a@b%3Fattach%3Dx"},
             Case{"mailto:?to=evil@x&body=hi", nullptr},
             Case{"mailto:", nullptr},
         }) {
        SCOPED_TRACE(c.given);
        // The last opened address survives from case to case. A refused link must leave it as it
        // was.
        const std::string before = JavaHost::LastOpened();
        EXPECT_EQ(MobileBase::Open(MobileConst::OpenEmailFeedback(), c.given, 0), c.opened != nullptr);
        EXPECT_EQ(JavaHost::LastOpened(), c.opened ? std::string(c.opened) : before);
    }
}

TEST_F(AndroidAppBaseTest, ConsentIsStoredByTheHost) {
    Build();
    MobileBase::SetUserConsent(true);
    // Reads the host's file directly, so the test proves that the choice was stored and not merely
    // accepted.
    std::ifstream in(JavaHost::DataDirectory() / "host.properties");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("consent=1"), std::string::npos) << text;
    MobileBase::SetUserConsent(false);
    // A second stream is needed because the first has already reached its end.
    std::ifstream again(JavaHost::DataDirectory() / "host.properties");
    text.assign((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("consent=0"), std::string::npos) << text;
}

TEST_F(AndroidAppBaseTest, ReportsAreAppendedAsJsonLinesAndPostedToTheConfiguredAddress) {
    // Must be listening before `Configure`, since its address becomes part of the configuration.
    LoopbackServer server;
    JavaHost::Configure(R"({"analyticsUrl":")" + server.Url() + R"("})");
    Build();
    // The file may already hold lines from earlier reports, so the checks count from here.
    const size_t before = JavaHost::AnalyticsLines().size();
    MobileBase::Do(MobileConst::Report(), 512, false, R"({"event":"app_start"})");
    MobileBase::Set(MobileConst::ReportAttributionEvent(), 0, false, "level_up", std::monostate{});
    auto lines = JavaHost::AnalyticsLines();
    ASSERT_EQ(lines.size(), before + 2);
    // The report's own JSON is stored as a string, hence the escaped quotes inside `text`.
    EXPECT_NE(lines[before].find(R"("key":"Report","int":512,"text":"{\"event\":\"app_start\"}")"), std::string::npos)
        << lines[before];
    EXPECT_NE(lines[before + 1].find(R"("key":"ReportAttributionEvent","int":0,"text":"level_up")"), std::string::npos);
    // The posts reach the server separately from the calls, so the test waits for both before
    // comparing them. They must match the file lines in content and order.
    auto bodies = server.WaitForBodies(2);
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[0], lines[before]);
    EXPECT_EQ(bodies[1], lines[before + 1]);
}

TEST_F(AndroidAppBaseTest, AFullAnalyticsFileIsRotated) {
    Build();
    const auto file = JavaHost::DataDirectory() / "analytics.jsonl";
    // Opening for output truncates the file, leaving one line of 1,048,576 characters and a
    // newline. The temporary stream closes at the end of the statement, so the text is on disk
    // before the host writes its report.
    std::ofstream(file) << std::string(1 << 20, 'x') << "\n";
    MobileBase::Do(MobileConst::Report(), 513, false, "{}");
    // Without rotation the long line would still be there and the count would be 2.
    EXPECT_EQ(JavaHost::AnalyticsLines().size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(JavaHost::DataDirectory() / "analytics.1.jsonl"));
}

TEST_F(AndroidAppBaseTest, CallbacksFromAJavaThreadRunOnTheMainThreadAtTheNextFrameInOrder) {
    Build();
    auto proxy = AndroidProxy::_imp->JavaObject();
    // Fires three callbacks in one go. An empty `Cell` stands for a Java null and arrives as empty
    // text, and the number given as the text `3` is accepted as 3.
    JavaHost::Fire(proxy, "on",
                   {{Cell{Cell::Text, 0, "first"}, Cell{Cell::Int, 1, ""}, Cell{Cell::Text, 0, "a"}},
                    {Cell{Cell::Text, 0, "second"}, Cell{Cell::Int, 2, ""}, Cell{}},
                    {Cell{Cell::Text, 0, "third"}, Cell{Cell::Text, 0, "3"}, Cell{Cell::Text, 0, "c"}}});
    EXPECT_TRUE(received.empty()) << "nothing runs on the Java thread";
    // One frame must deliver all three, in the order fired.
    Frame();
    const std::vector<Received> expected = {{"first", 1, "a", {}}, {"second", 2, "", {}}, {"third", 3, "c", {}}};
    EXPECT_EQ(received, expected);
    // Checked apart because equality of `Received` ignores the thread.
    for (const auto& r : received) EXPECT_EQ(r.thread, std::this_thread::get_id());
}

// One argument list sent to the proxy, whether a listener should see it, and what should be
// logged.
struct CallbackCase {
    const char* name;
    const char* method;
    std::vector<Cell> args;
    bool delivered;
    const char* error;  // the start of the logged error, if any
};

TEST_F(AndroidAppBaseTest, CallbackShapes) {
    Build();
    // The method name matches in any case. A callback with an empty or null key is dropped without
    // a log entry, while wrong arguments are dropped with an error that lists them, as in `k,x,t
    // `.
    const std::vector<CallbackCase> cases = {
        {"MixedCaseMethodName",
         "ON",
         {Cell{Cell::Text, 0, "k"}, Cell{Cell::Int, 1, ""}, Cell{Cell::Text, 0, "t"}},
         true,
         nullptr},
        {"OtherMixedCase",
         "oN",
         {Cell{Cell::Text, 0, "k"}, Cell{Cell::Int, 1, ""}, Cell{Cell::Text, 0, "t"}},
         true,
         nullptr},
        {"EmptyKey", "on", {Cell{Cell::Text, 0, ""}, Cell{Cell::Int, 1, ""}, Cell{Cell::Text, 0, "t"}}, false, nullptr},
        {"NullKey", "on", {Cell{}, Cell{Cell::Int, 1, ""}, Cell{Cell::Text, 0, "t"}}, false, nullptr},
        {"NonIntegerSecondArgument",
         "on",
         {Cell{Cell::Text, 0, "k"}, Cell{Cell::Text, 0, "x"}, Cell{Cell::Text, 0, "t"}},
         false,
         "MobileApp.AndroidProxy.On() args error: k,x,t "},
        {"TooFewArguments", "on", {Cell{Cell::Text, 0, "k"}}, false, "MobileApp.AndroidProxy.On() args error: k "},
    };
    for (const auto& c : cases) {
        // Both records are emptied first, so each case is judged by its own callback.
        received.clear();
        log.Clear();
        JavaHost::Fire(AndroidProxy::_imp->JavaObject(), c.method, {c.args});
        Frame();
        EXPECT_EQ(received.size(), c.delivered ? 1u : 0u) << c.name;
        auto errors = log.Of(platform::LogType::Error);
        if (c.error) {
            ASSERT_EQ(errors.size(), 1u) << c.name;
            // `rfind` from position 0 can match just at the start, which makes it a prefix test.
            // The rest of the message is left open.
            EXPECT_EQ(errors[0].rfind(c.error, 0), 0u) << c.name << ": " << errors[0];
        } else {
            EXPECT_TRUE(errors.empty()) << c.name;
        }
    }
}

TEST_F(AndroidAppBaseTest, AnotherMethodGoesToTheDefaultHandling) {
    Build();
    // A method other than `on` is not queued. It fails at once on the Java side, and `Fire` passes
    // the failure on as `JavaError`.
    EXPECT_THROW(JavaHost::Fire(AndroidProxy::_imp->JavaObject(), "other",
                                {{Cell{Cell::Text, 0, "k"}, Cell{Cell::Int, 1, ""}, Cell{Cell::Text, 0, "t"}}}),
                 platform::java::JavaError);
    // A frame is run so that anything wrongly queued would show up.
    Frame();
    EXPECT_TRUE(received.empty());
}

TEST_F(AndroidAppBaseTest, AFailingListenerIsLoggedAndTheNextOneStillRuns) {
    MobileBase::Init(false);
    // The host's own announcements reach these listeners too. Reacting to `k` alone keeps the
    // failure, and so the logged error, to exactly one.
    MobileBase::AddAction([](const AppOnConfiguration& c) {
        if (c.Key == "k") throw std::runtime_error("boom");
    });
    MobileBase::AddAction([this](const AppOnConfiguration& c) {
        if (c.Key == "k") received.push_back({c.Key, c.IntValue, c.StringValue, {}});
    });
    JavaHost::Fire(AndroidProxy::_imp->JavaObject(), "on",
                   {{Cell{Cell::Text, 0, "k"}, Cell{Cell::Int, 1, ""}, Cell{Cell::Text, 0, "t"}}});
    Frame();
    EXPECT_EQ(received.size(), 1u);
    // The entry joins the class name, `On` and the exception text without separators.
    EXPECT_EQ(log.Of(platform::LogType::Error), std::vector<std::string>{"MobileApp.AndroidProxyOnboom"});
}

TEST_F(AndroidAppBaseTest, TheHostAnnouncesItsRemoteConfigurationOnceItHasTheProxy) {
    Build(true);
    FramesUntilReceived(2);
    // Fatal, because the two lines below index into the list.
    ASSERT_GE(received.size(), 2u);
    EXPECT_EQ(received[0].key, MobileConst::RemoteConfigSuc());
    EXPECT_EQ(received[1].key, MobileConst::ServerTimestampUpdateSuc());
}

TEST_F(AndroidAppBaseTest, WithoutAnAdvertNetworkAnInterstitialFailsToDisplay) {
    JavaHost::Configure("{}");
    Build();
    // The call answers false at once. The failure event follows later as a callback that carries
    // the same number, 2.
    EXPECT_FALSE(MobileBase::Is(MobileConst::CallShowAD(), 2, "{}"));
    FramesUntilReceived(1);
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(received, (std::vector<Received>{{MobileConst::ADDisplayFail(), 2, "", {}}}));
}

TEST_F(AndroidAppBaseTest, TheTestAdvertNetworkShowsRewardsAndCloses) {
    // With all delays at zero the events come well within the bound of `FramesUntilReceived`.
    JavaHost::Configure(R"({"testAds":{"loadMs":0,"displayMs":0,"closeMs":0,"ecpm":2.5}})");
    Build();
    MobileBase::Do(MobileConst::LoadAD(), 2, false, "");
    FramesUntilReceived(1);
    EXPECT_EQ(received, (std::vector<Received>{{MobileConst::ADLoaded(), 2, "", {}}}));
    // Removes the loaded event, so the next wait counts just the three display events.
    received.clear();
    EXPECT_TRUE(MobileBase::Is(MobileConst::CallShowAD(), 2, "{}"));
    FramesUntilReceived(3);
    // The reward carries the configured `ecpm` of 2.5 as JSON text. The other events have none.
    EXPECT_EQ(received, (std::vector<Received>{{MobileConst::ADDisplayed(), 2, "", {}},
                                               {MobileConst::ADRewarded(), 2, R"({"ecpm":2.5})", {}},
                                               {MobileConst::ADClosed(), 2, "", {}}}));
}

TEST_F(AndroidAppBaseTest, AFailingHostCallIsLoggedBySetPropertyAndThrownByTheOthers) {
    // The description tells the bridge which Java class, instance field and method names to use.
    // Swapping in a class whose methods throw lets the real bridge be built and then fail on its
    // calls.
    JavaHost::SetDescription(
        R"({"bridge":{"clazz":"klondike.probe.ThrowingBridge","instance":"INSTANCE","on":"onEvent","Do":"request",
            "Is":"is","open":"open","set":"set","get_int":"getInt","get_string":"getString","get_float":"getFloat"},
            "ILane":{"clazz":"klondike.host.ILane","on":"on"}})");
    MobileBase::Init(false);
    ASSERT_NE(dynamic_cast<AndroidAppBase*>(MobileBase::AppBase()), nullptr);
    MobileBase::Set("K", 0, false, "", std::monostate{});
    auto errors = log.Of(platform::LogType::Error);
    // `Set` returns normally and leaves its trace in the log: first the Java failure, then a fixed
    // text that does not name the cause.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("host failed in set"), std::string::npos) << errors[0];
    EXPECT_EQ(errors[1], "MainActivity需要提供mEnginePlayer对象");
    // From here on the failure must reach the caller as a C++ exception.
    EXPECT_THROW(MobileBase::On("K", 0, ""), platform::java::JavaError);
    EXPECT_THROW(MobileBase::Do("K", 0, false, ""), platform::java::JavaError);
    EXPECT_THROW(MobileBase::Is("K", 0, ""), platform::java::JavaError);
    EXPECT_THROW(MobileBase::Open("K", "", 0), platform::java::JavaError);
    EXPECT_THROW(MobileBase::GetInt("K", 0, ""), platform::java::JavaError);
    EXPECT_THROW(MobileBase::GetFloat("K", 0, ""), platform::java::JavaError);
    EXPECT_EQ(MobileBase::GetString("K", 0, ""), "") << "a null answer";
    // The exceptions were cleared at the edge: the next call works.
    EXPECT_EQ(MobileBase::GetString("K", 0, ""), "");
}

// A description that must prevent the Java bridge from being built, with a piece of text that the
// logged error must contain.
struct FallbackCase {
    const char* name;
    // No value means that the description itself is null, which differs from an empty text.
    std::optional<std::string> description;
    const char* reason;
};

// A fragment without outer braces, to be joined to a `bridge` object.
const char* const GoodILane = R"("ILane":{"clazz":"klondike.host.ILane","on":"on"})";
// Builds a complete description in which three names can vary. A case spoils one of them and keeps
// the others right, so the reported reason points to that name.
std::string BridgeWith(const std::string& clazz, const std::string& instance, const std::string& getInt) {
    return R"({"bridge":{"clazz":")" + clazz + R"(","instance":")" + instance +
           R"(","on":"onEvent","Do":"request","Is":"is","open":"open","set":"set","get_int":")" + getInt +
           R"(","get_string":"getString","get_float":"getFloat"},)" + GoodILane + "}";
}

// Takes over the fixture's resets and adds the parameter.
class FallbackTest : public AndroidAppBaseTest, public ::testing::WithParamInterface<FallbackCase> {};

TEST_P(FallbackTest, ABridgeThatCannotBeBuiltFallsBackToTheOfflineBridge) {
    // Set before `Init`, which uses it to build the bridge.
    JavaHost::SetDescription(GetParam().description);
    MobileBase::Init(false);
    EXPECT_NE(dynamic_cast<EmptyAppBase*>(MobileBase::AppBase()), nullptr);
    auto errors = log.Of(platform::LogType::Error);
    // A single entry: the first problem ends the attempt, and no further errors follow from it.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(GetParam().reason), std::string::npos) << errors[0];
    // The offline bridge logs this warning. The test of the proxy hand-over checks that it is
    // absent when the Java bridge is built.
    EXPECT_EQ(log.Of(platform::LogType::Warning),
              std::vector<std::string>{"MobileApp.EmptyAppBase--Version:SDK_18.4.2"});
    // The fallback must be usable and not merely present: it answers calls with its own fixed
    // value.
    EXPECT_EQ(MobileBase::GetLanguageCode(), "en");
}

// The cases run from no description at all to one wrong name. A missing `ILane` is reported like
// text that is not JSON, so `NoClassName` includes a good one to get as far as the class name
// check. `MissingInterface` is written out in full because `BridgeWith` appends the good `ILane`.
INSTANTIATE_TEST_SUITE_P(
    Descriptions, FallbackTest,
    ::testing::Values(
        FallbackCase{"NullText", std::nullopt, "null"}, FallbackCase{"NotJson", "{not json", "not a JSON object"},
        FallbackCase{"NoILane", R"({"bridge":{}})", "not a JSON object"},
        FallbackCase{"NoClassName", R"({"bridge":{},)" + std::string(GoodILane) + "}", "\"bridge\"/\"clazz\""},
        FallbackCase{"MissingClass", BridgeWith("no.such.Bridge", "INSTANCE", "getInt"), "no.such.Bridge"},
        FallbackCase{"MissingField", BridgeWith("klondike.host.Bridge", "NOPE", "getInt"), "NOPE"},
        FallbackCase{"MissingMethod", BridgeWith("klondike.host.Bridge", "INSTANCE", "noSuchGet"), "noSuchGet"},
        FallbackCase{"MissingInterface",
                     R"({"bridge":{"clazz":"klondike.host.Bridge","instance":"INSTANCE","on":"onEvent",
                                   "Do":"request","Is":"is","open":"open","set":"set","get_int":"getInt",
                                   "get_string":"getString","get_float":"getFloat"},
                                   "ILane":{"clazz":"no.such.Lane","on":"on"}})",
                     "no.such.Lane"}),
    CaseName{});

}  // namespace
