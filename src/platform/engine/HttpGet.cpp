#include "platform/engine/HttpGet.h"

#include <memory>
#include <utility>

#include "platform/engine/CurlLibrary.h"

namespace platform {
namespace {

struct Sink {
    std::string* body;
    size_t maxBytes;  // 0: no limit
    bool overflowed = false;
};

// Returning less than it was given makes curl stop the transfer.
size_t Append(char* data, size_t size, size_t count, void* target) {
    auto& sink = *static_cast<Sink*>(target);
    // The chunk that would cross the limit is refused whole: with a limit of 100 and 90 bytes
    // held, 10 more are accepted, 20 are not.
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

struct HttpCancelAccess {
    // Arms the cancel to call `wake`; false when it was cancelled already.
    static bool Watch(HttpCancel& cancel, std::function<void()> wake) {
        std::lock_guard lock(cancel.mutex_);
        if (cancel.cancelled_) return false;
        cancel.wake_ = std::move(wake);
        return true;
    }
    // After this no cancel calls the waker, so what it refers to may go.
    static void Unwatch(HttpCancel& cancel) {
        std::lock_guard lock(cancel.mutex_);
        cancel.wake_ = nullptr;
    }
};

void HttpCancel::Cancel() {
    std::lock_guard lock(mutex_);
    cancelled_ = true;
    if (wake_) wake_();
}

bool HttpCancel::Cancelled() const {
    std::lock_guard lock(mutex_);
    return cancelled_;
}

namespace {

// Runs the transfer of `handle` to its end or, sooner, to a cancel: the multi interface, because its
// wait can be woken from another thread, where the easy interface's wait runs out only on its own.
CURLcode Perform(const CurlLibrary& lib, CURL* handle, HttpCancel* cancel, bool& cancelled) {
    std::unique_ptr<CURLM, decltype(lib.multiCleanup)> multi(lib.multiInit(), lib.multiCleanup);
    if (!multi || lib.multiAddHandle(multi.get(), handle) != CURLM_OK) return CURLE_OUT_OF_MEMORY;
    CURLM* waiting = multi.get();
    cancelled = cancel && !HttpCancelAccess::Watch(*cancel, [&lib, waiting] { lib.multiWakeup(waiting); });
    CURLcode result = CURLE_OK;
    while (!cancelled) {
        int running = 0;
        if (lib.multiPerform(waiting, &running) != CURLM_OK) {
            result = CURLE_OUT_OF_MEMORY;
            break;
        }
        if (running == 0) {
            int left = 0;
            while (const CURLMsg* message = lib.multiInfoRead(waiting, &left))
                if (message->msg == CURLMSG_DONE) result = message->data.result;
            break;
        }
        if (lib.multiPoll(waiting, nullptr, 0, 1000, nullptr) != CURLM_OK) {
            result = CURLE_OUT_OF_MEMORY;
            break;
        }
        cancelled = cancel && cancel->Cancelled();
    }
    if (cancel) HttpCancelAccess::Unwatch(*cancel);
    lib.multiRemoveHandle(waiting, handle);
    return result;
}

}  // namespace

HttpResult HttpGet(const std::string& url, long timeoutSeconds, size_t maxBodyBytes, HttpCancel* cancel) {
    HttpResult result;
    if (!HasWebScheme(url)) {
        result.Error = "only http and https addresses can be fetched";
        return result;
    }
    std::string why;
    const CurlLibrary* lib = CurlLibrary::Get(&why);
    if (!lib) {
        result.Error = "web requests are unavailable: " + why;
        return result;
    }
    std::unique_ptr<CURL, decltype(lib->easyCleanup)> curl(lib->easyInit(), lib->easyCleanup);
    if (!curl) {
        result.Error = "cannot start a web request";
        return result;
    }

    char errorBuffer[CURL_ERROR_SIZE] = {};
    CURL* handle = curl.get();
    lib->easySetopt(handle, CURLOPT_URL, url.c_str());
    lib->easySetopt(handle, CURLOPT_HTTPGET, 1L);
    lib->easySetopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    lib->easySetopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    lib->easySetopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    lib->easySetopt(handle, CURLOPT_MAXREDIRS, 10L);
    lib->easySetopt(handle, CURLOPT_TIMEOUT, timeoutSeconds);
    // Without this, timeouts use signals, which is unsafe in a threaded program.
    lib->easySetopt(handle, CURLOPT_NOSIGNAL, 1L);
    lib->easySetopt(handle, CURLOPT_ERRORBUFFER, errorBuffer);
    lib->easySetopt(handle, CURLOPT_WRITEFUNCTION, &Append);
    Sink sink{&result.Body, maxBodyBytes};
    lib->easySetopt(handle, CURLOPT_WRITEDATA, &sink);

    bool cancelled = false;
    const CURLcode code = Perform(*lib, handle, cancel, cancelled);
    if (cancelled || code != CURLE_OK) {
        result.Error = cancelled        ? HttpCancel::Error
                       : sink.overflowed ? "the answer is larger than " + std::to_string(maxBodyBytes) + " bytes"
                       : errorBuffer[0] ? errorBuffer
                                        : lib->easyStrerror(code);
        result.Body.clear();
        return result;
    }
    lib->easyGetinfo(handle, CURLINFO_RESPONSE_CODE, &result.Status);
    result.Ok = result.Status >= 200 && result.Status < 300;
    if (!result.Ok) result.Error = "HTTP " + std::to_string(result.Status);
    return result;
}

}  // namespace platform
