/*
 * Routes the error output of ALSA and the Wayland client into the engine log. Each public call
 * looks up the library's handler setter at run time and, if it is found, registers a callback, at
 * most once per process. The library then passes its printf-style message to that callback, which
 * has Formatted expand it and sends the line to Log::Info.
 */
#include "platform/engine/LibraryLog.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/SharedLibrary.h"

namespace platform {
namespace {

// The libraries' own declarations, so that building needs none of their headers.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt, ...);
using AlsaSetErrorHandler = int(AlsaErrorHandler);
using AlsaErrorText = const char*(int);
using WaylandLogHandler = void (*)(const char* fmt, va_list args);
using WaylandSetLogHandler = void(WaylandLogHandler);

std::string Formatted(const char* format, va_list args) {
    va_list copy;
    // Measuring consumes a va_list, so it runs on a copy and `args` stays fresh for the second
    // pass.
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (length <= 0) return {};
    // The extra byte holds the terminator vsnprintf writes: "abc" gives length 3, a buffer of 4,
    // then a resize back to 3.
    std::string text(static_cast<size_t>(length) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, args);
    text.resize(static_cast<size_t>(length));
    return text;
}

AlsaErrorText* g_alsaErrorText = nullptr;

// Written as ALSA's own handler writes it.
void AlsaError(const char* file, int line, const char* function, int err, const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = "ALSA lib " + std::string(file ? file : "") + ":" + std::to_string(line) + ":(" +
                       (function ? function : "") + ") " + Formatted(format, args);
    va_end(args);
    if (err && g_alsaErrorText) text += std::string(": ") + g_alsaErrorText(err);
    Log::Info(text);
}

void WaylandLog(const char* format, va_list args) {
    std::string text = Formatted(format, args);
    while (!text.empty() && text.back() == '\n') text.pop_back();
    Log::Info("Wayland: " + text);
}

}  // namespace

void LibraryLog::TakeSoundLibraryErrors() {
    static std::once_flag once;
    std::call_once(once, [] {
        SharedLibrary alsa("libasound.so.2");
        AlsaSetErrorHandler* setHandler = nullptr;
        if (!alsa.Bind(setHandler, "snd_lib_error_set_handler")) return;
        // Bound before the handler is installed, because AlsaError reads this pointer and leaves
        // out the error's description while it is null.
        alsa.Bind(g_alsaErrorText, "snd_strerror");
        setHandler(AlsaError);
    });
}

void LibraryLog::TakeDisplayLibraryErrors() {
    static std::once_flag once;
    std::call_once(once, [] {
        SharedLibrary wayland("libwayland-client.so.0");
        WaylandSetLogHandler* setHandler = nullptr;
        if (wayland.Bind(setHandler, "wl_log_set_handler_client")) setHandler(WaylandLog);
    });
}

}  // namespace platform
