/*
 * Serves canned answers from one background thread, one connection at a time. The constructor
 * binds, learns its port and opens a stop pipe before it starts the thread, which then sleeps in
 * poll on both the listener and the pipe. The destructor writes to the pipe, joins and only then
 * closes the descriptors. The response map does not change once the thread runs, so it is read
 * without a lock.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <thread>

// A tiny HTTP/1.0 server for tests of code that fetches, on 127.0.0.1 only, with an ephemeral port,
// answering fixed responses by path (LoopbackServer records what code posts).
class FixedResponseServer {
public:
    explicit FixedResponseServer(std::map<std::string, std::string> responses) : responses_(std::move(responses)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        // The port is still zero here, so bind lets the kernel choose a free one and getsockname
        // writes that choice back into address. A failure in this chain leaves the thread
        // unstarted and the port 0.
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(listener_, 8) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0 || ::pipe(stop_) != 0) {
            std::fprintf(stderr, "cannot start the loopback server\n");
            return;
        }
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~FixedResponseServer() {
        // The thread is joinable only if construction succeeded. The byte wakes its endless poll,
        // and without it the join would wait forever.
        if (thread_.joinable()) {
            char byte = 0;
            (void)!::write(stop_[1], &byte, 1);
            thread_.join();
        }
        ::close(listener_);
        ::close(stop_[0]);
        ::close(stop_[1]);
    }

    // The path is appended as it stands, so it needs its leading slash and must equal a key of the
    // map.
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    void Serve() {
        for (;;) {
            pollfd fds[2] = {{listener_, POLLIN, 0}, {stop_[0], POLLIN, 0}};
            // The stop pipe is looked at before accept, so a connection still waiting at shutdown
            // is not served.
            if (::poll(fds, 2, -1) < 0 || (fds[1].revents & POLLIN)) return;
            int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0) continue;
            std::string request;
            char buffer[1024];
            // A request may arrive in several pieces. Reading stops at the blank line after the
            // headers, and a request body is not interpreted.
            while (request.find("\r\n\r\n") == std::string::npos) {
                ssize_t got = ::read(client, buffer, sizeof buffer);
                if (got <= 0) break;
                request.append(buffer, static_cast<size_t>(got));
            }
            // "GET <path> HTTP/1.1"
            auto start = request.find(' ') + 1;
            // For "GET /a HTTP/1.1" start is 4 and the next space is at 6, so the path is the 2
            // characters "/a". A query string stays part of the key.
            std::string path = request.substr(start, request.find(' ', start) - start);
            auto it = responses_.find(path);
            std::string response = it != responses_.end() ? it->second : "HTTP/1.0 500 Unknown\r\n\r\n";
            (void)!::write(client, response.data(), response.size());
            ::close(client);
        }
    }

    std::map<std::string, std::string> responses_;
    int listener_ = -1;
    int stop_[2] = {-1, -1};
    int port_ = 0;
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
