/*
 * Accepts HTTP connections one at a time on a background thread, reads each request up to its
 * declared length, answers it and closes the connection. Bodies pass from that thread to the test
 * through a list guarded by a mutex, with a condition variable to wake the waiter. The destructor
 * signals the thread through the listener's pipe and joins it before the members it uses go away.
 */
#include "support/LoopbackServer.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

LoopbackServer::LoopbackServer(int status) : LoopbackServer(status, {}) {}

LoopbackServer::LoopbackServer(std::map<std::string, std::string> answersByPath)
    : LoopbackServer(200, std::move(answersByPath)) {}

LoopbackServer::LoopbackServer(int status, std::map<std::string, std::string> answersByPath)
    : status_(status), answersByPath_(std::move(answersByPath)) {
    // Started in the constructor body, when all members that Serve uses are already built.
    thread_ = std::thread([this] { Serve(); });
}

LoopbackServer::~LoopbackServer() {
    listener_.Stop();
    thread_.join();
}

std::vector<std::string> LoopbackServer::WaitForBodies(size_t count) {
    std::unique_lock lock(mutex_);
    // A timeout is not reported: the result is then shorter than count, so callers check its size.
    arrived_.wait_for(lock, std::chrono::seconds(20), [&] { return bodies_.size() >= count; });
    return bodies_;
}

// With no table, each path gets the fixed status. Otherwise the path must match exactly, including
// any query string.
std::string LoopbackServer::Answer(const std::string& path) const {
    if (answersByPath_.empty())
        return "HTTP/1.1 " + std::to_string(status_) + " Answer\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    auto found = answersByPath_.find(path);
    return found != answersByPath_.end() ? found->second : "HTTP/1.0 500 Unknown\r\n\r\n";
}

void LoopbackServer::Serve() {
    // The thread also ends after 1000 connections or ten seconds without a new one.
    for (int served = 0; served < 1000; ++served) {
        pollfd wait[] = {{listener_.StopSignal(), POLLIN, 0}, {listener_.Socket(), POLLIN, 0}};
        if (poll(wait, 2, 10000) <= 0 || wait[0].revents != 0 || !(wait[1].revents & POLLIN)) return;
        int client = accept(listener_.Socket(), nullptr, nullptr);
        if (client < 0) return;
        std::string request;
        char buffer[4096];
        size_t headerEnd = std::string::npos, expected = 0;
        while (true) {
            pollfd readable{client, POLLIN, 0};
            if (poll(&readable, 1, 5000) <= 0) break;
            ssize_t got = recv(client, buffer, sizeof buffer, 0);
            if (got <= 0) break;
            request.append(buffer, static_cast<size_t>(got));
            if (headerEnd == std::string::npos && (headerEnd = request.find("\r\n\r\n")) != std::string::npos) {
                for (const char* name : {"Content-Length:", "content-length:"})
                    if (size_t at = request.find(name); at != std::string::npos && at < headerEnd)
                        expected = std::strtoul(request.c_str() + at + 15, nullptr, 10);
            }
            // For "POST / HTTP/1.1", "Content-Length: 5" and the body "hello", headerEnd is 34, so
            // reading stops at 34 + 4 + 5 = 43 bytes.
            if (headerEnd != std::string::npos && request.size() >= headerEnd + 4 + expected) break;
        }
        // "GET <path> HTTP/1.1"
        const size_t pathStart = request.find(' ') + 1;
        const std::string answer = Answer(request.substr(pathStart, request.find(' ', pathStart) - pathStart));
        // MSG_NOSIGNAL turns a client that has already hung up into an error result instead of a
        // SIGPIPE that would end the process.
        send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
        close(client);
        if (headerEnd == std::string::npos) continue;
        std::lock_guard lock(mutex_);
        // Stored after the answer was sent, so a client may have its answer before the body is
        // listed. A request without a body adds an empty string and counts too.
        bodies_.push_back(request.substr(headerEnd + 4, expected));
        arrived_.notify_all();
    }
}
