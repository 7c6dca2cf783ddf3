/*
 * Connects the engine's log and exception hooks to the crash reporter in two stages. The first
 * frame starts the dependency check and the log listener; later frames poll the check and, once it
 * succeeds, turn on fatal reports and send those of earlier runs. The destructor removes the hooks
 * that were installed.
 */
#include "core/crash/CrashReporterHost.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "core/crash/ErrorLogException.h"
#include "platform/crash/CrashReporter.h"
#include "platform/engine/ExceptionBoundary.h"
#include "platform/engine/LaunchOptions.h"

using platform::crash::CrashReporter;

namespace {

// The address in the host configuration that earlier runs' reports are posted to, if any.
std::string UploadAddress() {
    if (platform::LaunchOptions::hostConfig.empty()) return {};
    std::ifstream in(platform::LaunchOptions::hostConfig);
    // The false argument turns a parse error into a discarded value instead of an exception; the
    // object check below then yields no address.
    auto config = nlohmann::json::parse(in, nullptr, false);
    if (!config.is_object() || !config.contains("crashReportUrl") || !config["crashReportUrl"].is_string()) return {};
    return config["crashReportUrl"].get<std::string>();
}

}  // namespace

CrashReporterHost::~CrashReporterHost() {
    if (_logToken) platform::Log::RemoveListener(_logToken);
    // app is set only on the path that installs the reporter, so a host that never got that far
    // leaves the boundary alone.
    if (app) platform::ExceptionBoundary::SetReporter(nullptr);
}

void CrashReporterHost::OnFirstFrame() {
    _dependencies = CrashReporter::CheckAndFixDependencies();
    _logToken = platform::Log::AddListener(&CrashReporterHost::EngineLogCallback);
}

// The dependency answer continues here, on the main thread.
void CrashReporterHost::OnFrame() {
    // A zero wait polls without blocking the frame. get() makes the future invalid, so the steps
    // below run at most once.
    if (!_dependencies.valid() || _dependencies.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    if (!_dependencies.get()) return;
    app = CrashReporter::Folder().string();
    // Listed before fatal reporting starts, so the upload holds no fatal report from this run.
    auto earlier = CrashReporter::Reports(*app);
    CrashReporter::EnableFatalReports(*app);
    platform::ExceptionBoundary::SetReporter([](const std::string& message, const std::string& where) {
        CrashReporter::ReportFatal("Exception", message, where + "\n" + CrashReporter::CurrentStack(3));
    });
    if (auto url = UploadAddress(); !url.empty() && !earlier.empty())
        std::thread([earlier = std::move(earlier), url] { CrashReporter::Upload(earlier, url); }).detach();
}

void CrashReporterHost::EngineLogCallback(const std::string& logText, const std::string& stackTrace,
                                          platform::LogType type) {
    if (type != platform::LogType::Error) return;
    // The exception is built but not thrown; it just carries the text and stack.
    DefaultNamespace::ErrorLogException error(logText, stackTrace);
    CrashReporter::ReportNonFatal("ErrorLogException", error.what(), error.StackTrace());
}
