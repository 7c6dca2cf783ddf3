#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogType { Log, Warning, Error, Assert, Exception };

// The engine log. Every line goes to the listeners (text, stack, type) and to the sinks.
class Log {
public:
    using Listener = std::function<void(const std::string& text, const std::string& stack, LogType type)>;

    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Assert(std::string_view text);
    static void Exception(std::string_view text, std::string_view stack = {});
    static void Write(LogType type, std::string_view text, std::string_view stack = {});

    // Returns a token; passing it to RemoveListener unsubscribes.
    static int AddListener(Listener listener);
    static void RemoveListener(int token);

    // Sinks: stderr (on by default), which takes warnings and worse, and a file (log.txt in the data
    // directory once it is known), which takes every line.
    static void SetStderrSink(bool enabled);
    static bool OpenFileSink(const std::string& path);
    static void CloseFileSink();

    static const char* TypeName(LogType type);
};

}  // namespace platform
