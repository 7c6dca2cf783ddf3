#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/java/Jni.h"

// The real Java host for tests: one virtual machine per process, started on first use with the host
// jar and the probe jar of this build, a data directory of its own and a host configuration file that
// tests rewrite. Free of any test framework, so benchmarks use it too.
class JavaHost {
public:
    // Starts the virtual machine once and waits for it; false when it cannot start.
    static bool Start();
    static const std::filesystem::path& DataDirectory();

    // Rewrites the host configuration and makes the host read it again.
    static void Configure(const std::string& json);
    // The calls the host received since the last drain ("method|key|int|bool|text[|object]").
    static std::vector<std::string> DrainCalls();
    // The activity's text, that is the bridge description, as given (nothing: a null text).
    static void SetDescription(const std::optional<std::string>& text);
    static void RestoreDescription();
    // Calls `method` of the probe's shapes on the proxy once per row, in order, from one Java thread;
    // returns when they are all made. Cells: nothing is a Java null, an int becomes an Integer, text a String.
    struct Cell {
        enum Kind { Null, Int, Text } kind = Null;
        int number = 0;
        std::string text;
    };
    static void Fire(const platform::java::Ref& proxy, const std::string& method,
                     const std::vector<std::vector<Cell>>& rows);
    // The address the host last opened in the browser or mail program (empty: none yet).
    static std::string LastOpened();
    // The lines of the host's analytics file.
    static std::vector<std::string> AnalyticsLines();
};
