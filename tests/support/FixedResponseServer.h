#pragma once

#include <poll.h>
#include <unistd.h>

#include <map>
#include <string>
#include <thread>

#include "support/LoopbackListener.h"

// A tiny HTTP/1.0 server for tests of code that fetches, on 127.0.0.1 only, with an ephemeral port,
// answering fixed responses by path (LoopbackServer records what code posts).
class FixedResponseServer {
public:
    explicit FixedResponseServer(std::map<std::string, std::string> responses)
        : responses_(std::move(responses)), listener_("loopback server") {
        if (listener_.Listening()) thread_ = std::thread([this] { Serve(); });
    }
    ~FixedResponseServer() {
        if (!thread_.joinable()) return;
        listener_.Stop();
        thread_.join();
    }

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(listener_.Port()) + path;
    }

private:
    void Serve() {
        for (;;) {
            pollfd fds[2] = {{listener_.Socket(), POLLIN, 0}, {listener_.StopSignal(), POLLIN, 0}};
            if (::poll(fds, 2, -1) < 0 || (fds[1].revents & POLLIN)) return;
            int client = ::accept(listener_.Socket(), nullptr, nullptr);
            if (client < 0) continue;
            std::string request;
            char buffer[1024];
            while (request.find("\r\n\r\n") == std::string::npos) {
                ssize_t got = ::read(client, buffer, sizeof buffer);
                if (got <= 0) break;
                request.append(buffer, static_cast<size_t>(got));
            }
            // "GET <path> HTTP/1.1"
            auto start = request.find(' ') + 1;
            std::string path = request.substr(start, request.find(' ', start) - start);
            auto it = responses_.find(path);
            std::string response = it != responses_.end() ? it->second : "HTTP/1.0 500 Unknown\r\n\r\n";
            (void)!::write(client, response.data(), response.size());
            ::close(client);
        }
    }

    std::map<std::string, std::string> responses_;
    LoopbackListener listener_;
    std::thread thread_;
};

// A whole HTTP/1.0 answer with its length; `headers` are whole lines, each ending in "\r\n".
inline std::string HttpResponse(const std::string& statusLine, const std::string& body,
                                const std::string& headers = "") {
    // ("200 OK", "hi") gives the status line, "Content-Length: 2", a blank line and "hi". The
    // length counts bytes, not characters.
    return "HTTP/1.0 " + statusLine + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n" + headers + "\r\n" +
           body;
}
