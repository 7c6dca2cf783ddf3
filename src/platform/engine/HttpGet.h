#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <string>

namespace platform {

struct HttpResult {
    bool Ok = false;    // a 2xx answer arrived
    long Status = 0;    // the HTTP status; 0 when no answer arrived
    std::string Body;   // also kept for a non-2xx answer
    std::string Error;  // empty when Ok; "HTTP <status>" for a non-2xx answer
};

// Lets another thread end a GET that is under way: it stops at once, closes its connection and
// fails with HttpCancel::Error. A GET started after the cancel fails before it connects.
class HttpCancel {
public:
    static constexpr const char* Error = "cancelled";

    void Cancel();
    bool Cancelled() const;

private:
    friend struct HttpCancelAccess;

    mutable std::mutex mutex_;
    bool cancelled_ = false;
    std::function<void()> wake_;  // wakes the GET's wait, while one waits
};

// A blocking GET that follows redirects; only http and https are allowed, also for redirects.
// Safe to call from any thread; callers that must not block run it on a worker. A body longer than
// `maxBodyBytes` (when not 0) stops the transfer and fails the request.
HttpResult HttpGet(const std::string& url, long timeoutSeconds = 10, std::size_t maxBodyBytes = 0,
                   HttpCancel* cancel = nullptr);

}  // namespace platform
