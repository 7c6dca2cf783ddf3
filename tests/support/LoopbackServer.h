#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// An HTTP server on 127.0.0.1 for tests of code that posts: it answers every request with the
// given status and keeps the bodies it received. It stops when it goes.
class LoopbackServer {
public:
    explicit LoopbackServer(int status = 200);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    // Waits (at most twenty seconds) until `count` bodies arrived; the bodies received so far.
    std::vector<std::string> WaitForBodies(size_t count);

private:
    void Serve();

    int status_;
    int listener_ = -1;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<std::string> bodies_;
    std::thread thread_;
};
