/*
 * Drives the crash reporting component through real frames and checks the report files it leaves,
 * when exceptions that escape begin to count as fatal, and how earlier reports are uploaded. A
 * test creates the component in the scene, steps frames so that it starts and takes up the answer
 * of its background check, and then reads the JSON reports from a temporary folder. The switch for
 * fatal reports and the launch options are static, so each test has to leave them as it found
 * them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "core/crash/CrashReporterHost.h"
#include "platform/crash/CrashReporter.h"
#include "platform/engine/App.h"
#include "platform/engine/ExceptionBoundary.h"
#include "platform/engine/LaunchOptions.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "support/LoopbackServer.h"
#include "support/TempDataDir.h"

using platform::crash::CrashReporter;

namespace {

class CrashReporterHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Scene::Instance().ResetForTests();
        platform::App::Instance().ResetForTests();
    }
    // The scene is cleared first, then the static switch for fatal reports is turned off; left on,
    // it would break the test that expects it off at the start.
    void TearDown() override {
        platform::Scene::Instance().ResetForTests();
        CrashReporter::DisableFatalReportsForTests();
    }
    // Reads each report file as JSON; one that is not whole makes the parser throw, which fails
    // the test.
    std::vector<nlohmann::json> Reports() const {
        std::vector<nlohmann::json> out;
        for (const auto& path : CrashReporter::Reports(data.Path() / "crash")) {
            std::ifstream in(path);
            out.push_back(nlohmann::json::parse(in));
        }
        return out;
    }
    CrashReporterHost& Create() {
        return platform::Scene::Instance().CreateObject("CrashReporterHost").AddComponent<CrashReporterHost>();
    }
    static void Frame() { platform::App::Instance().Frame(1.0f / 60.0f); }

    TempDataDir data;
};

// Four kinds of line are logged but only the two errors give reports, the one with an empty
// message included. The assertion line gives none.
TEST_F(CrashReporterHostTest, ErrorLogLinesBecomeNonFatalReportsAndOtherLinesDoNot) {
    Create();
    Frame();  // the first frame starts the reporter
    platform::Log::Error("the save file is broken");
    platform::Log::Error("");
    platform::Log::Warning("only a warning");
    platform::Log::Info("plain");
    platform::Log::Assert("an assertion");
    auto reports = Reports();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0]["fatal"], false);
    EXPECT_EQ(reports[0]["type"], "ErrorLogException");
    EXPECT_EQ(reports[0]["message"], "the save file is broken");
    EXPECT_EQ(reports[1]["message"], "");
}

TEST_F(CrashReporterHostTest, EscapedExceptionsAreFatalOnlyOnceTheDependenciesAnswered) {
    auto& host = Create();
    // The check runs on a thread of its own and writes and flushes a file there; the frame that
    // starts it has not got its answer yet.
    Frame();
    ASSERT_FALSE(host.app.has_value());
    EXPECT_FALSE(CrashReporter::FatalReportsEnabled());
    // Guard catches the exception, so the test itself carries on.
    platform::ExceptionBoundary::Guard("OnFrame", [] { throw std::runtime_error("escaped before"); });
    EXPECT_TRUE(Reports().empty()) << "no fatal report before the answer";

    // The answer is taken up by a later frame.
    for (int i = 0; i < 2000 && !host.app; ++i) {
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(host.app.has_value());
    EXPECT_TRUE(CrashReporter::FatalReportsEnabled());
    platform::ExceptionBoundary::Guard("OnFrame", [] { throw std::runtime_error("escaped"); });
    auto reports = Reports();
    // Exactly one: the exception from before the answer was not kept back and written later.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["fatal"], true);
    EXPECT_NE(reports[0]["message"].get<std::string>().find("escaped"), std::string::npos);
}

TEST_F(CrashReporterHostTest, ReportsOfEarlierRunsArePostedToTheConfiguredAddress) {
    // Written before any host exists, so to the host it is a report left by an earlier run.
    CrashReporter::ReportNonFatal("ErrorLogException", "from the last run", "");
    LoopbackServer server;
    const auto config = data.Path() / "host-config.json";
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the host reads it.
    std::ofstream(config) << nlohmann::json{{"crashReportUrl", server.Url()}}.dump();
    platform::LaunchOptions::hostConfig = config.string();
    auto& host = Create();
    for (int i = 0; i < 20000 && !host.app; ++i) {
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    auto bodies = server.WaitForBodies(1);
    // Cleared before the assertions, since a failing one leaves the test at once and the address
    // would stay set for later tests.
    platform::LaunchOptions::hostConfig.clear();
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(bodies[0])["message"], "from the last run");
}

// The address is read from a configuration the host reads too; one larger than the host reads is not
// read at all (a hundred-megabyte file would stall the start), and a broken one gives no address.
TEST_F(CrashReporterHostTest, TheUploadAddressIsReadOnlyFromAConfigurationOfAReadableSize) {
    const auto config = data.Path() / "host-config.json";
    const std::string head = R"({"crashReportUrl":"http://127.0.0.1:9/","pad":")";
    const std::string tail = R"("})";
    struct Case {
        const char* name;
        std::string text;
        std::string address;
    };
    // Fills the "pad" member with spaces until the text is exactly total bytes long. The total
    // must be at least the length of head and tail together, or the unsigned subtraction wraps
    // round.
    const auto padded = [&](std::uintmax_t total) {
        return head + std::string(total - head.size() - tail.size(), ' ') + tail;
    };
    // The first two cases differ by a single byte and are both valid JSON, so only the size
    // decides: the limit itself is still read.
    for (const Case& c : {Case{"at the limit", padded(platform::LaunchOptions::MaxHostConfigBytes), "http://127.0.0.1:9/"},
                          Case{"one byte over", padded(platform::LaunchOptions::MaxHostConfigBytes + 1), ""},
                          Case{"not JSON", "{\"crashReportUrl\":", ""},
                          Case{"no address", "{}", ""}}) {
        SCOPED_TRACE(c.name);
        // Truncates what the case before wrote, and closes the file before it is read on the next
        // line.
        std::ofstream(config, std::ios::binary | std::ios::trunc) << c.text;
        EXPECT_EQ(CrashReporterHost::UploadAddress(config.string()), c.address);
    }
    EXPECT_EQ(CrashReporterHost::UploadAddress((data.Path() / "missing.json").string()), "");
}

}  // namespace
