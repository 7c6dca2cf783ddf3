#include "platform/engine/HttpGet.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace platform {
namespace {

// curl_global_init is not thread-safe itself, so it runs once, before any handle exists.
CURLcode GlobalInit() {
    static std::once_flag once;
    static CURLcode result = CURLE_OK;
    std::call_once(once, [] { result = curl_global_init(CURL_GLOBAL_DEFAULT); });
    return result;
}

struct Sink {
    std::string* body;
    size_t maxBytes;  // 0: no limit
    bool overflowed = false;
};

// Returning less than it was given makes curl stop the transfer.
size_t Append(char* data, size_t size, size_t count, void* target) {
    auto& sink = *static_cast<Sink*>(target);
    if (sink.maxBytes != 0 && sink.body->size() + size * count > sink.maxBytes) {
        sink.overflowed = true;
        return 0;
    }
    sink.body->append(data, size * count);
    return size * count;
}

// Checked here too, so a refused scheme gives the same message whatever curl was built with.
bool HasWebScheme(const std::string& url) {
    auto colon = url.find(':');
    if (colon == std::string::npos) return false;
    std::string scheme;
    for (char c : url.substr(0, colon)) scheme += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return scheme == "http" || scheme == "https";
}

}  // namespace

HttpResult HttpGet(const std::string& url, long timeoutSeconds, size_t maxBodyBytes) {
    HttpResult result;
    if (!HasWebScheme(url)) {
        result.Error = "only http and https addresses can be fetched";
        return result;
    }
    if (CURLcode init = GlobalInit(); init != CURLE_OK) {
        result.Error = curl_easy_strerror(init);
        return result;
    }
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) {
        result.Error = "cannot start a web request";
        return result;
    }

    char errorBuffer[CURL_ERROR_SIZE] = {};
    CURL* handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, timeoutSeconds);
    // Without this, timeouts use signals, which is unsafe in a threaded program.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Append);
    Sink sink{&result.Body, maxBodyBytes};
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &sink);

    CURLcode code = curl_easy_perform(handle);
    if (code != CURLE_OK) {
        result.Error = sink.overflowed  ? "the answer is larger than " + std::to_string(maxBodyBytes) + " bytes"
                       : errorBuffer[0] ? errorBuffer
                                        : curl_easy_strerror(code);
        result.Body.clear();
        return result;
    }
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &result.Status);
    result.Ok = result.Status >= 200 && result.Status < 300;
    if (!result.Ok) result.Error = "HTTP " + std::to_string(result.Status);
    return result;
}

}  // namespace platform
