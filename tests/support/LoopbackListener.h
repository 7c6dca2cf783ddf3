#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>

// What the test servers share: a listening socket on 127.0.0.1 with an ephemeral port, and
// a pipe that tells their serving thread to stop. Both close when it goes.
class LoopbackListener {
public:
    explicit LoopbackListener(const char* server) {
        socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(socket_, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(socket_, 8) != 0 ||
            ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0 || ::pipe(stop_) != 0) {
            std::fprintf(stderr, "cannot start the %s\n", server);
            return;
        }
        port_ = ntohs(address.sin_port);
    }
    ~LoopbackListener() {
        ::close(socket_);
        ::close(stop_[0]);
        ::close(stop_[1]);
    }
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;

    bool Listening() const { return port_ != 0; }
    int Port() const { return port_; }
    int Socket() const { return socket_; }
    // Readable once Stop was called.
    int StopSignal() const { return stop_[0]; }
    void Stop() const {
        char byte = 0;
        (void)!::write(stop_[1], &byte, 1);
    }

private:
    int socket_ = -1;
    int stop_[2] = {-1, -1};
    int port_ = 0;
};
