/*
 * Checks that crash reports are written, capped, switched on and uploaded through CrashReporter's
 * static calls, with each test working in its own temporary data folder. Non-fatal reports are
 * written at once, while fatal ones need EnableFatalReports to have named a folder first. The
 * crashing cases run in a child process, so the report file on disk is all the parent can inspect
 * afterwards. The upload cases post to a server inside the test process and then look at which
 * files remain.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/crash/CrashReporter.h"
#include "platform/engine/CurlLibrary.h"
#include "support/LogCapture.h"
#include "support/LoopbackServer.h"
#include "support/MissingLibrary.h"
#include "support/TempDataDir.h"

using platform::crash::CrashReporter;

// Exported (not static) so the report's stack can name it.
[[gnu::noinline]] void CrashTrialWriteThroughABadPointer(int value) {
    *reinterpret_cast<volatile int*>(static_cast<uintptr_t>(value)) = value;
}

namespace {

std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class CrashReporterTest : public ::testing::Test {
protected:
    // Fatal reporting is process-wide state, so it outlives the fixture object. Left on, it would
    // carry into the next test in the same process, and the tests that expect no report before
    // EnableFatalReports would start from the wrong state.
    void TearDown() override { CrashReporter::DisableFatalReportsForTests(); }
    TempDataDir data;
};

TEST_F(CrashReporterTest, ANonFatalReportIsAJsonFileUnderCrash) {
    // The newline and the quotes must be escaped in the file. Parsing it back to the same message
    // proves that they were.
    CrashReporter::ReportNonFatal("ErrorLogException", "line one\n\"quoted\"", "at somewhere");
    auto reports = CrashReporter::Reports(data.Path() / "crash");
    ASSERT_EQ(reports.size(), 1u);
    auto report = nlohmann::json::parse(Read(reports[0]));
    EXPECT_EQ(report["fatal"], false);
    EXPECT_EQ(report["type"], "ErrorLogException");
    EXPECT_EQ(report["message"], "line one\n\"quoted\"");
    EXPECT_EQ(report["stack"], "at somewhere");
}

TEST_F(CrashReporterTest, TheReportCountIsBoundedAndTheOldestGoFirst) {
    // Messages run from "0" to MaxReports + 4, five more than may stay. Dropping the oldest
    // removes "0" to "4", so the front of the list is "5" and the back is the last one written.
    // This also fixes the order of Reports as oldest first.
    for (size_t i = 0; i < CrashReporter::MaxReports + 5; ++i)
        CrashReporter::ReportNonFatal("T", std::to_string(i), "");
    auto reports = CrashReporter::Reports(data.Path() / "crash");
    ASSERT_EQ(reports.size(), CrashReporter::MaxReports);
    EXPECT_EQ(nlohmann::json::parse(Read(reports.front()))["message"], "5");
    EXPECT_EQ(nlohmann::json::parse(Read(reports.back()))["message"], std::to_string(CrashReporter::MaxReports + 4));
}

TEST_F(CrashReporterTest, FatalReportsWaitUntilTheyAreSwitchedOn) {
    // This report is dropped, not held back: after the switch-on below, one further ReportFatal
    // leaves exactly one file, not two.
    CrashReporter::ReportFatal("Exception", "before", "");
    EXPECT_TRUE(CrashReporter::Reports(data.Path() / "crash").empty());
    ASSERT_TRUE(CrashReporter::CheckAndFixDependencies().get());
    CrashReporter::EnableFatalReports(data.Path() / "crash");
    CrashReporter::ReportFatal("Exception", "after", "");
    auto reports = CrashReporter::Reports(data.Path() / "crash");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(Read(reports[0]))["fatal"], true);
}

TEST_F(CrashReporterTest, AFatalSignalLeavesAReportWhoseStackNamesTheCrashingFunction) {
    const auto folder = data.Path() / "crash";
    std::filesystem::create_directories(folder);
    // EXPECT_EXIT runs the block in a child process, so the handlers and the enabled state never
    // reach the parent. The exit check also requires that the child still dies of SIGSEGV after
    // its report is written, so a handler that swallowed the signal would fail here.
    EXPECT_EXIT(
        {
            CrashReporter::InstallSignalHandlers();
            CrashReporter::EnableFatalReports(folder);
            CrashTrialWriteThroughABadPointer(8);
        },
        ::testing::KilledBySignal(SIGSEGV), "");
    auto reports = CrashReporter::Reports(folder);
    ASSERT_EQ(reports.size(), 1u);
    const std::string report = Read(reports[0]);
    // A signal report is plain text, not JSON like the others, so it is searched instead of
    // parsed. Searching with rfind from position 0 can match only at the very start, which makes
    // this a "begins with" test.
    EXPECT_EQ(report.rfind("fatal signal 11 (SEGV)", 0), 0u) << report;
    EXPECT_NE(report.find("CrashTrialWriteThroughABadPointer"), std::string::npos) << report;
}

// Run as a thread's entry function, so no caller can catch the exception: the runtime calls
// std::terminate, whose abort raises SIGABRT.
[[noreturn]] void ThrowOutOfEverything() { throw std::runtime_error("nobody catches this"); }

TEST_F(CrashReporterTest, AnUncaughtExceptionLeavesOneFatalReport) {
    const auto folder = data.Path() / "crash";
    std::filesystem::create_directories(folder);
    EXPECT_EXIT(
        {
            CrashReporter::InstallSignalHandlers();
            CrashReporter::EnableFatalReports(folder);
            std::thread(ThrowOutOfEverything).join();
        },
        ::testing::KilledBySignal(SIGABRT), "");
    // Two paths could write here, the one for the uncaught exception and the one for SIGABRT. The
    // single file must be the JSON report of the exception, because that one carries the message.
    auto reports = CrashReporter::Reports(folder);
    ASSERT_EQ(reports.size(), 1u) << "the abort that follows adds no second report";
    auto report = nlohmann::json::parse(Read(reports[0]));
    EXPECT_EQ(report["fatal"], true);
    EXPECT_EQ(report["message"], "uncaught exception: nobody catches this");
}

TEST_F(CrashReporterTest, ASignalBeforeFatalReportsAreOnLeavesNoReport) {
    const auto folder = data.Path() / "crash";
    // Handlers are installed but no folder has been enabled. The child must still die of SIGABRT,
    // so having nothing to write may not keep the signal from ending the process.
    EXPECT_EXIT(
        {
            CrashReporter::InstallSignalHandlers();
            std::raise(SIGABRT);
        },
        ::testing::KilledBySignal(SIGABRT), "");
    EXPECT_TRUE(CrashReporter::Reports(folder).empty());
}

TEST_F(CrashReporterTest, UploadPostsEachReportAndRemovesTheAcceptedOnes) {
    CrashReporter::ReportNonFatal("T", "one", "");
    CrashReporter::ReportNonFatal("T", "two", "");
    // This list is taken once and used for both uploads, which works because the refused upload
    // leaves the files where they are.
    auto reports = CrashReporter::Reports(data.Path() / "crash");
    {
        // The server answers every post with status 500. Both bodies still arrive, so one refusal
        // does not end the batch, and the result is 0 because Upload counts accepted reports, not
        // sent ones.
        LoopbackServer refusing(500);
        EXPECT_EQ(CrashReporter::Upload(reports, refusing.Url()), 0u);
        EXPECT_EQ(refusing.WaitForBodies(2).size(), 2u);
    }
    EXPECT_EQ(CrashReporter::Reports(data.Path() / "crash").size(), 2u) << "refused reports stay";
    LoopbackServer server;
    EXPECT_EQ(CrashReporter::Upload(reports, server.Url()), 2u);
    auto bodies = server.WaitForBodies(2);
    ASSERT_EQ(bodies.size(), 2u);
    // Bodies arrive in the order of the list, the oldest report first.
    EXPECT_EQ(nlohmann::json::parse(bodies[0])["message"], "one");
    EXPECT_TRUE(CrashReporter::Reports(data.Path() / "crash").empty());
    EXPECT_EQ(CrashReporter::Upload(reports, "file:///etc/passwd"), 0u);
}

TEST_F(CrashReporterTest, WithoutLibcurlTheReportsStayForTheNextStart) {
    CrashReporter::ReportNonFatal("T", "one", "");
    const auto reports = CrashReporter::Reports(data.Path() / "crash");
    LoopbackServer server;
    {
        MissingLibrary missing(platform::CurlLibrary::FileName);
        // Drops what an earlier test may already have loaded, so the next use looks for the
        // library again and meets the missing one. The same call is needed after this block, or
        // the failed load would still stand when the library is back.
        platform::CurlLibrary::ResetForTests();
        LogCapture log;
        EXPECT_EQ(CrashReporter::Upload(reports, server.Url()), 0u);
        const auto warnings = log.Of(platform::LogType::Warning);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find("Crash reports not sent"), std::string::npos) << warnings[0];
        EXPECT_NE(warnings[0].find("libklondike-not-installed.so.0"), std::string::npos) << warnings[0];
        EXPECT_EQ(log.Count(platform::LogType::Error), 0u) << "an error line would itself become a report";
    }
    // Compares the whole list of paths, so the file must be the same one and not a rewritten copy
    // under another name.
    EXPECT_EQ(CrashReporter::Reports(data.Path() / "crash"), reports);
    platform::CurlLibrary::ResetForTests();
    EXPECT_EQ(CrashReporter::Upload(reports, server.Url()), 1u) << "sent once the library is there";
    EXPECT_EQ(server.WaitForBodies(1).size(), 1u);
}

}  // namespace
