#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/LoopbackListener.h"

// An HTTP server on 127.0.0.1, on a port of its own, for tests of code that posts or fetches: it
// keeps the bodies it received and answers every request with the given status, or with the whole
// answer given for its path (500 for any other path). It stops when it goes.
class LoopbackServer {
public:
    explicit LoopbackServer(int status = 200);
    explicit LoopbackServer(std::map<std::string, std::string> answersByPath);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string Url(const std::string& path = "/") const {
        return "http://127.0.0.1:" + std::to_string(listener_.Port()) + path;
    }
    // Waits (at most twenty seconds) until `count` bodies arrived; the bodies received so far.
    std::vector<std::string> WaitForBodies(size_t count);

private:
    LoopbackServer(int status, std::map<std::string, std::string> answersByPath);
    void Serve();
    // The answer to a request of `path`.
    std::string Answer(const std::string& path) const;

    int status_;
    std::map<std::string, std::string> answersByPath_;
    LoopbackListener listener_{"loopback server"};
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<std::string> bodies_;
    std::thread thread_;
};

// A whole HTTP/1.0 answer with its length; `headers` are whole lines, each ending in "\r\n".
inline std::string HttpResponse(const std::string& statusLine, const std::string& body,
                                const std::string& headers = "") {
    return "HTTP/1.0 " + statusLine + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n" + headers +
           "\r\n" + body;
}
