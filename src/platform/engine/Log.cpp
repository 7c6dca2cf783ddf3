/*
 * Cleans each log line to UTF-8 once, then writes it to the enabled sinks and hands it to the
 * listeners. All the state sits in one LogState behind a mutex. Write holds the lock while it
 * prints, but calls the listeners after releasing it.
 */
#include "platform/engine/Log.h"

#include <cstdio>
#include <map>

namespace platform {
namespace {

struct LogState {
    std::recursive_mutex mutex;
    std::map<int, Log::Listener> listeners;
    // Counts up and is not reset, so a token that was already removed does not come to mean a
    // newer listener.
    int nextToken = 1;
    bool stderrSink = true;
    std::FILE* file = nullptr;
};

LogState& State() {
    // Built on first use, so code that logs during static initialisation in another source file
    // finds it ready.
    static LogState state;
    return state;
}

// Keeps log files valid UTF-8: any invalid byte becomes U+FFFD.
std::string ValidUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        auto c = static_cast<unsigned char>(text[i]);
        // The lead byte gives the sequence length: 0x41 gives 1, 0xC3 gives 2, 0xE2 gives 3, 0xF0
        // gives 4. A stray continuation byte such as 0x80 gives 0 and is replaced.
        size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        bool ok = len > 0 && i + len <= text.size();
        for (size_t k = 1; ok && k < len; ++k) ok = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        if (ok) {
            out.append(text.substr(i, len));
            i += len;
        } else {
            out.append("\xEF\xBF\xBD");
            // Skips only the bad lead byte, so the bytes after it are examined afresh: 0xC3
            // followed by "A" becomes U+FFFD and then "A".
            ++i;
        }
    }
    return out;
}

}  // namespace

const char* Log::TypeName(LogType type) {
    switch (type) {
    case LogType::Log: return "Log";
    case LogType::Warning: return "Warning";
    case LogType::Error: return "Error";
    case LogType::Assert: return "Assert";
    case LogType::Exception: return "Exception";
    }
    // Reached only by a value outside the enum; the switch has no default, so compilers can warn
    // about a type it misses.
    return "Log";
}

void Log::Info(std::string_view text) { Write(LogType::Log, text); }
void Log::Warning(std::string_view text) { Write(LogType::Warning, text); }
void Log::Error(std::string_view text) { Write(LogType::Error, text); }
void Log::Assert(std::string_view text) { Write(LogType::Assert, text); }
void Log::Exception(std::string_view text, std::string_view stack) { Write(LogType::Exception, text, stack); }

void Log::Write(LogType type, std::string_view text, std::string_view stack) {
    auto& state = State();
    std::string line = ValidUtf8(text);
    std::string trace = ValidUtf8(stack);
    std::map<int, Listener> snapshot;
    {
        std::lock_guard lock(state.mutex);
        // An empty prefix marks plain information: it keeps the line off stderr and leaves out the
        // bracketed tag in the file.
        const char* prefix = type == LogType::Log ? "" : TypeName(type);
        // The terminal is for what needs the player's attention; the file keeps everything.
        if (state.stderrSink && *prefix) std::fprintf(stderr, "[%s] %s\n", prefix, line.c_str());
        if (state.file) {
            if (*prefix)
                std::fprintf(state.file, "[%s] %s\n", prefix, line.c_str());
            else
                std::fprintf(state.file, "%s\n", line.c_str());
            if (!trace.empty()) std::fprintf(state.file, "%s\n", trace.c_str());
            // Flushed per line, so what was logged before a crash has already left the program's
            // buffer.
            std::fflush(state.file);
        }
        // Calling from a copy lets a listener log, subscribe or unsubscribe without changing the
        // map being walked. The price is that a listener removed meanwhile can still get this one
        // line. One that logs on each call would call itself without end.
        snapshot = state.listeners;
    }
    // A listener that throws must not silence the others or the caller.
    for (auto& [token, listener] : snapshot) {
        try {
            listener(line, trace, type);
        } catch (...) {}
    }
}

int Log::AddListener(Listener listener) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    int token = state.nextToken++;
    state.listeners.emplace(token, std::move(listener));
    return token;
}

void Log::RemoveListener(int token) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.listeners.erase(token);
}

void Log::SetStderrSink(bool enabled) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.stderrSink = enabled;
}

bool Log::OpenFileSink(const std::string& path) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    if (state.file) std::fclose(state.file);
    // Mode "w" empties an existing file. If opening fails, the previous sink is already closed and
    // the log has no file.
    state.file = std::fopen(path.c_str(), "w");
    return state.file != nullptr;
}

void Log::CloseFileSink() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    if (state.file) std::fclose(state.file);
    // Write and OpenFileSink test this pointer, so it must not keep pointing at a closed file.
    state.file = nullptr;
}

}  // namespace platform
