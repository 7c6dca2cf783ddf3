/*
 * Accepts or refuses a web address and, unless headless, passes it to SDL. Open checks the address
 * first, then records it and reads the headless flag under one lock. The state is shared by the
 * whole process, and its mutex guards both fields.
 */
#include "platform/engine/UrlOpener.h"

#include <SDL.h>

#include <mutex>
#include <string_view>

#include "platform/engine/Log.h"

namespace platform {
namespace {

struct OpenerState {
    std::mutex mutex;
    bool headless = true;
    std::optional<std::string> last;
};

OpenerState& State() {
    static OpenerState state;
    return state;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

bool IsWebAddress(std::string_view url) {
    size_t schemeLength = StartsWithNoCase(url, "https://") ? 8 : StartsWithNoCase(url, "http://") ? 7 : 0;
    if (schemeLength == 0 || url.size() == schemeLength) return false;
    for (char c : url) {
        // Where char is signed, bytes from 0x80 up are negative and would count as control
        // characters without this cast.
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) return false;
    }
    return true;
}

// A refused address may carry line breaks; the log shows them escaped so it cannot forge lines.
std::string Printable(std::string_view url) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (char c : url) {
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            out += "\\x";
            // The high half of the byte comes first, so a line feed (0x0A) becomes \x0A.
            out += hex[byte >> 4];
            out += hex[byte & 0xF];
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

bool UrlOpener::Open(const std::string& url) {
    if (!IsWebAddress(url)) {
        Log::Warning("Refused to open \"" + Printable(url) + "\": only http and https addresses are opened");
        return false;
    }
    bool headless;
    {
        auto& state = State();
        std::lock_guard lock(state.mutex);
        // Recorded before the browser is tried, so LastOpened also reports headless addresses and
        // ones SDL then fails to open.
        state.last = url;
        headless = state.headless;
    }
    // The lock is already released here, so a slow browser start does not block other callers.
    if (headless) return true;
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("Cannot open " + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

void UrlOpener::SetHeadless(bool headless) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.headless = headless;
}

std::optional<std::string> UrlOpener::LastOpened() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.last;
}

}  // namespace platform
