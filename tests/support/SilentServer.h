#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// An HTTP server on 127.0.0.1 that takes every request and never answers, for tests of code that
// must give up a fetch: it tells when a request has arrived and when its client has hung up.
class SilentServer {
public:
    SilentServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(listener_, 8) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0 || ::pipe(stop_) != 0) {
            std::fprintf(stderr, "cannot start the silent server\n");
            return;
        }
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~SilentServer() {
        if (thread_.joinable()) {
            char byte = 0;
            (void)!::write(stop_[1], &byte, 1);
            thread_.join();
        }
        for (int client : clients_) ::close(client);
        ::close(listener_);
        ::close(stop_[0]);
        ::close(stop_[1]);
    }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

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
            std::vector<pollfd> fds = {{stop_[0], POLLIN, 0}, {listener_, POLLIN, 0}};
            for (int client : clients_) fds.push_back({client, POLLIN, 0});
            if (::poll(fds.data(), fds.size(), -1) < 0 || (fds[0].revents & POLLIN)) return;
            if (fds[1].revents & POLLIN) {
                if (const int client = ::accept(listener_, nullptr, nullptr); client >= 0) clients_.push_back(client);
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

    int listener_ = -1;
    int stop_[2] = {-1, -1};
    int port_ = 0;
    std::vector<int> clients_;  // the serving thread's only
    std::mutex mutex_;
    std::condition_variable changed_;
    int requests_ = 0;
    int hungUp_ = 0;
    std::thread thread_;
};
