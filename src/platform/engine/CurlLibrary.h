#pragma once

#include <curl/curl.h>

#include <string>

namespace platform {

// libcurl's functions, opened at the first web request instead of at start (the program does not
// link it), for every caller alike.
struct CurlLibrary {
    static constexpr const char* FileName = "libcurl.so.4";

    // Opened and globally initialised once, at the first call, from any thread; nothing, with the
    // reason in `error`, when that failed (also for later calls: the answer is kept).
    static const CurlLibrary* Get(std::string* error);
    // Tests: the next Get opens the library anew, so SharedLibrary::ReplaceForTests takes effect.
    static void ResetForTests();

    // The same signatures as the functions of <curl/curl.h> without their prefix.
    decltype(curl_global_init)* globalInit = nullptr;
    decltype(curl_easy_init)* easyInit = nullptr;
    decltype(curl_easy_setopt)* easySetopt = nullptr;
    decltype(curl_easy_perform)* easyPerform = nullptr;
    decltype(curl_easy_getinfo)* easyGetinfo = nullptr;
    decltype(curl_easy_cleanup)* easyCleanup = nullptr;
    decltype(curl_easy_strerror)* easyStrerror = nullptr;
    decltype(curl_slist_append)* slistAppend = nullptr;
    decltype(curl_slist_free_all)* slistFreeAll = nullptr;
    decltype(curl_multi_init)* multiInit = nullptr;
    decltype(curl_multi_add_handle)* multiAddHandle = nullptr;
    decltype(curl_multi_remove_handle)* multiRemoveHandle = nullptr;
    decltype(curl_multi_perform)* multiPerform = nullptr;
    decltype(curl_multi_poll)* multiPoll = nullptr;
    decltype(curl_multi_wakeup)* multiWakeup = nullptr;
    decltype(curl_multi_info_read)* multiInfoRead = nullptr;
    decltype(curl_multi_cleanup)* multiCleanup = nullptr;
};

}  // namespace platform
