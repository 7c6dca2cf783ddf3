#pragma once

#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/LoopbackListener.h"

// An HTTP server on 127.0.0.1 that takes every request and never answers, for tests of code that
// must give up a fetch: it tells when a request has arrived and when its client has hung up.
class SilentServer {
public:
    SilentServer() : listener_("silent server") {
        if (listener_.Listening()) thread_ = std::thread([this] { Serve(); });
    }
    ~SilentServer() {
        if (thread_.joinable()) {
            listener_.Stop();
            thread_.join();
        }
        for (int client : clients_) ::close(client);
    }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(listener_.Port()) + path;
    }

    // Waits (at most twenty seconds) until `count` requests arrived; whether they did.
    bool WaitForRequests(int count) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(20), [&] { return requests_ >= count; });
    }
    // Waits (at most twenty seconds) until `count` clients closed their connection; whether they did.
    bool WaitForHangUps(int count) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(20), [&] { return hungUp_ >= count; });
    }

private:
    void Serve() {
        for (;;) {
            std::vector<pollfd> fds = {{listener_.StopSignal(), POLLIN, 0}, {listener_.Socket(), POLLIN, 0}};
            for (int client : clients_) fds.push_back({client, POLLIN, 0});
            if (::poll(fds.data(), fds.size(), -1) < 0 || (fds[0].revents & POLLIN)) return;
            if (fds[1].revents & POLLIN) {
                if (const int client = ::accept(listener_.Socket(), nullptr, nullptr); client >= 0)
                    clients_.push_back(client);
            }
            for (std::size_t i = 2; i < fds.size(); ++i) {
                if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
                char buffer[1024];
                const ssize_t got = ::read(fds[i].fd, buffer, sizeof buffer);
                std::lock_guard lock(mutex_);
                if (got > 0) {
                    requests_ += std::string(buffer, static_cast<std::size_t>(got)).find("\r\n\r\n") != std::string::npos;
                    continue;
                }
                ++hungUp_;
                ::close(fds[i].fd);
                std::erase(clients_, fds[i].fd);
                changed_.notify_all();
            }
            std::lock_guard lock(mutex_);
            changed_.notify_all();
        }
    }

    LoopbackListener listener_;
    std::vector<int> clients_;  // the serving thread's only
    std::mutex mutex_;
    std::condition_variable changed_;
    int requests_ = 0;
    int hungUp_ = 0;
    std::thread thread_;
};
