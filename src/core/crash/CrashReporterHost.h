#pragma once

#include <future>
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Log.h"

// Starts the crash reporter with the first scene: every engine error log line becomes a non-fatal
// report at once, and uncaught exceptions become fatal reports once the reporter's dependency check
// has answered. The platform adds it to the first scene; no game code creates it.
class CrashReporterHost : public platform::Component {
public:
    ~CrashReporterHost() override;

    void OnFirstFrame() override;
    void OnFrame() override;

    static void EngineLogCallback(const std::string& logText, const std::string& stackTrace, platform::LogType type);
    // The address in the host configuration that earlier runs' reports are posted to; empty without
    // one, also when the file is larger than the host reads.
    static std::string UploadAddress(const std::string& hostConfig);

    // The reporter's application object: the report folder, once the dependencies are available.
    std::optional<std::string> app;

private:
    std::future<bool> _dependencies;
    int _logToken = 0;
};
