/*
 * Ties the engine's log and exception hooks to the crash reporter. OnFirstFrame starts the
 * dependency check and listens to the log at once; OnFrame polls for the answer, then turns on
 * fatal reporting and posts the reports already in the folder. The destructor detaches both hooks.
 */
#include "core/crash/CrashReporterHost.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "core/crash/ErrorLogException.h"
#include "platform/crash/CrashReporter.h"
#include "platform/engine/ExceptionBoundary.h"
#include "platform/engine/LaunchOptions.h"

using platform::crash::CrashReporter;

std::string CrashReporterHost::UploadAddress(const std::string& hostConfig) {
    std::error_code ec;
    if (hostConfig.empty()) return {};
    const auto size = std::filesystem::file_size(hostConfig, ec);
    // A missing file sets ec, and an oversized one is turned away before any of it is parsed.
    if (ec || size > platform::LaunchOptions::MaxHostConfigBytes) return {};
    std::ifstream in(hostConfig);
    auto config = nlohmann::json::parse(in, nullptr, false);
    if (!config.is_object() || !config.contains("crashReportUrl") || !config["crashReportUrl"].is_string()) return {};
    return config["crashReportUrl"].get<std::string>();
}

CrashReporterHost::~CrashReporterHost() {
    if (_logToken) platform::Log::RemoveListener(_logToken);
    if (app) platform::ExceptionBoundary::SetReporter(nullptr);
}

void CrashReporterHost::OnFirstFrame() {
    _dependencies = CrashReporter::CheckAndFixDependencies();
    _logToken = platform::Log::AddListener(&CrashReporterHost::EngineLogCallback);
}

// The dependency answer continues here, on the main thread.
void CrashReporterHost::OnFrame() {
    // The future is invalid before OnFirstFrame and again after get() below, so the setup runs at
    // most once; the zero wait polls without holding up the frame.
    if (!_dependencies.valid() || _dependencies.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    if (!_dependencies.get()) return;
    app = CrashReporter::Folder().string();
    // Listed before fatal reporting starts, so no fatal report of this run is among them.
    auto earlier = CrashReporter::Reports(*app);
    CrashReporter::EnableFatalReports(*app);
    platform::ExceptionBoundary::SetReporter([](const std::string& message, const std::string& where) {
        CrashReporter::ReportFatal("Exception", message, where + "\n" + CrashReporter::CurrentStack(3));
    });
    // The configuration is read only when there is something to post, and off the main thread.
    if (earlier.empty()) return;
    // The detached thread can outlive this component, so it owns its copies and uses no member.
    std::thread([earlier = std::move(earlier), config = platform::LaunchOptions::hostConfig] {
        if (const auto url = UploadAddress(config); !url.empty()) CrashReporter::Upload(earlier, url);
    }).detach();
}

void CrashReporterHost::EngineLogCallback(const std::string& logText, const std::string& stackTrace,
                                          platform::LogType type) {
    if (type != platform::LogType::Error) return;
    DefaultNamespace::ErrorLogException error(logText, stackTrace);
    CrashReporter::ReportNonFatal("ErrorLogException", error.what(), error.StackTrace());
}
