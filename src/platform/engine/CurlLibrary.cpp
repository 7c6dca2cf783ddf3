/*
 * Binds libcurl's functions at run time and keeps the outcome of that attempt, a function table or
 * the reason it failed, in one state behind a mutex. Get takes the lock, runs Load when no attempt
 * has been made since the start or the last reset, and hands out a pointer into that state. Load
 * binds the functions first and initialises curl through them, so a table is kept only when both
 * steps worked.
 */
#include "platform/engine/CurlLibrary.h"

#include <mutex>
#include <optional>

#include "platform/engine/SharedLibrary.h"

namespace platform {
namespace {

struct LoadState {
    std::mutex mutex;
    // Set for a failed attempt too: tried with an empty library means the failure stands and error
    // holds its reason.
    bool tried = false;
    std::optional<CurlLibrary> library;
    std::string error;
};

LoadState& State() {
    static LoadState state;
    return state;
}

// The functions of `file`, globally initialised; nothing, with the reason in `error`, when that fails.
std::optional<CurlLibrary> Load(std::string& error) {
    SharedLibrary file(CurlLibrary::FileName);
    CurlLibrary curl;
    // The chain ends at the first function that does not bind, so a library lacking even one of
    // them is refused whole.
    const bool bound =
        file.Bind(curl.globalInit, "curl_global_init") && file.Bind(curl.easyInit, "curl_easy_init") &&
        file.Bind(curl.easySetopt, "curl_easy_setopt") && file.Bind(curl.easyPerform, "curl_easy_perform") &&
        file.Bind(curl.easyGetinfo, "curl_easy_getinfo") && file.Bind(curl.easyCleanup, "curl_easy_cleanup") &&
        file.Bind(curl.easyStrerror, "curl_easy_strerror") && file.Bind(curl.slistAppend, "curl_slist_append") &&
        file.Bind(curl.slistFreeAll, "curl_slist_free_all") && file.Bind(curl.multiInit, "curl_multi_init") &&
        file.Bind(curl.multiAddHandle, "curl_multi_add_handle") &&
        file.Bind(curl.multiRemoveHandle, "curl_multi_remove_handle") &&
        file.Bind(curl.multiPerform, "curl_multi_perform") && file.Bind(curl.multiPoll, "curl_multi_poll") &&
        file.Bind(curl.multiWakeup, "curl_multi_wakeup") && file.Bind(curl.multiInfoRead, "curl_multi_info_read") &&
        file.Bind(curl.multiCleanup, "curl_multi_cleanup");
    if (!bound) {
        error = file.Error();
        return std::nullopt;
    }
    // Not thread-safe itself, so it runs here, under the lock, before any handle exists.
    if (const CURLcode code = curl.globalInit(CURL_GLOBAL_DEFAULT); code != CURLE_OK) {
        error = std::string("libcurl does not start: ") + curl.easyStrerror(code);
        return std::nullopt;
    }
    return curl;
}

}  // namespace

const CurlLibrary* CurlLibrary::Get(std::string* error) {
    LoadState& state = State();
    std::lock_guard lock(state.mutex);
    if (!state.tried) {
        state.tried = true;
        state.library = Load(state.error);
    }
    if (!state.library && error) *error = state.error;
    // The pointer leads into the shared state and outlives the lock; the table does not change
    // again until ResetForTests.
    return state.library ? &*state.library : nullptr;
}

// Destroys the table that earlier Get calls pointed to, so no request may still be using one.
void CurlLibrary::ResetForTests() {
    LoadState& state = State();
    std::lock_guard lock(state.mutex);
    state.tried = false;
    state.library.reset();
    state.error.clear();
}

}  // namespace platform
