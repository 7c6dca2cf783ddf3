#pragma once

#include <filesystem>
#include <future>
#include <string>
#include <vector>

namespace platform::crash {

// Our crash reporter. Reports are files under crash/ in the data directory (at most MaxReports; the
// oldest go first): non-fatal ones for error log lines, fatal ones for uncaught exceptions and fatal
// signals, with the stack, once fatal reporting is on. Files left by earlier runs can be posted.
class CrashReporter {
public:
    static constexpr size_t MaxReports = 20;
    static constexpr const char* FolderName = "crash";

    // Catches the fatal signals. Call before the Java virtual machine starts: it keeps these handlers
    // for the signals it does not handle itself.
    static void InstallSignalHandlers();
    // Asynchronous: makes the report folder in the data directory and checks that it takes files.
    static std::future<bool> CheckAndFixDependencies();
    // From now on uncaught exceptions and fatal signals become fatal reports in `folder`.
    static void EnableFatalReports(const std::filesystem::path& folder);
    static void DisableFatalReportsForTests();
    static bool FatalReportsEnabled();

    static void ReportNonFatal(const std::string& type, const std::string& message, const std::string& stack);
    static void ReportFatal(const std::string& type, const std::string& message, const std::string& stack);

    // The report folder of the current data directory.
    static std::filesystem::path Folder();
    // The report files in `folder`, oldest first.
    static std::vector<std::filesystem::path> Reports(const std::filesystem::path& folder);
    // Blocking: posts each report to `url` (http or https only) and removes the ones it accepted.
    // Returns how many were accepted.
    static size_t Upload(const std::vector<std::filesystem::path>& reports, const std::string& url);
    // The calling thread's stack, symbolised, one frame a line.
    static std::string CurrentStack(int skip = 1);
};

}  // namespace platform::crash
