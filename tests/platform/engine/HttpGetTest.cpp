#include "platform/engine/HttpGet.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <map>
#include <string>
#include <thread>

#include <gtest/gtest.h>

namespace {

// A tiny HTTP/1.0 server on 127.0.0.1 with an ephemeral port, answering fixed responses by path.
class LoopbackServer {
public:
    explicit LoopbackServer(std::map<std::string, std::string> responses) : responses_(std::move(responses)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(listener_, 8) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0 || ::pipe(stop_) != 0) {
            ADD_FAILURE() << "cannot start the loopback server";
            return;
        }
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~LoopbackServer() {
        if (thread_.joinable()) {
            char byte = 0;
            (void)!::write(stop_[1], &byte, 1);
            thread_.join();
        }
        ::close(listener_);
        ::close(stop_[0]);
        ::close(stop_[1]);
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    void Serve() {
        for (;;) {
            pollfd fds[2] = {{listener_, POLLIN, 0}, {stop_[0], POLLIN, 0}};
            if (::poll(fds, 2, -1) < 0 || (fds[1].revents & POLLIN)) return;
            int client = ::accept(listener_, nullptr, nullptr);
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
    int listener_ = -1;
    int stop_[2] = {-1, -1};
    int port_ = 0;
    std::thread thread_;
};

std::string Response(const std::string& statusLine, const std::string& body, const std::string& headers = "") {
    return "HTTP/1.0 " + statusLine + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n" + headers + "\r\n" +
           body;
}

class HttpGetTest : public ::testing::Test {
protected:
    LoopbackServer server_{{
        {"/deal.json", Response("200 OK", R"({"f1":[0]})")},
        {"/missing", Response("404 Not Found", "no such deal")},
        {"/moved", Response("302 Found", "", "Location: /deal.json\r\n")},
        {"/to-file", Response("302 Found", "", "Location: file:///etc/hostname\r\n")},
    }};
};

TEST_F(HttpGetTest, SuccessGivesStatusAndBody) {
    for (const char* path : {"/deal.json", "/moved"}) {
        SCOPED_TRACE(path);
        auto result = platform::HttpGet(server_.Url(path));
        EXPECT_TRUE(result.Ok);
        EXPECT_EQ(result.Status, 200);
        EXPECT_EQ(result.Body, R"({"f1":[0]})");
        EXPECT_EQ(result.Error, "");
    }
}

TEST_F(HttpGetTest, NonSuccessStatusIsAnError) {
    auto result = platform::HttpGet(server_.Url("/missing"));
    EXPECT_FALSE(result.Ok);
    EXPECT_EQ(result.Status, 404);
    EXPECT_EQ(result.Error, "HTTP 404");
    EXPECT_EQ(result.Body, "no such deal");
}

TEST_F(HttpGetTest, RedirectToAnotherSchemeIsNotFollowed) {
    auto result = platform::HttpGet(server_.Url("/to-file"));
    EXPECT_FALSE(result.Ok);
    EXPECT_FALSE(result.Error.empty());
    EXPECT_EQ(result.Body, "");
}

TEST(HttpGetErrorsTest, ConnectionRefusedIsAnError) {
    // A port that was just free and has no listener.
    int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(::bind(probe, reinterpret_cast<sockaddr*>(&address), length), 0);
    ASSERT_EQ(::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length), 0);
    ::close(probe);

    auto result = platform::HttpGet("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/");
    EXPECT_FALSE(result.Ok);
    EXPECT_EQ(result.Status, 0);
    EXPECT_FALSE(result.Error.empty());
}

TEST(HttpGetErrorsTest, OnlyWebSchemesAreFetched) {
    for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1/", "gopher://127.0.0.1/", "127.0.0.1/x", ""}) {
        SCOPED_TRACE(url);
        auto result = platform::HttpGet(url);
        EXPECT_FALSE(result.Ok);
        EXPECT_EQ(result.Body, "");
        EXPECT_FALSE(result.Error.empty());
    }
}

}  // namespace
