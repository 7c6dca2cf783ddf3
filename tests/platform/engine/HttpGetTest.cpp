/*
 * Sends HttpGet to servers on the loopback interface and checks the status, body and error it
 * hands back. The fixture's server answers from a fixed table of paths, while the cancel test uses
 * one that takes a request and stays silent. libcurl is loaded at run time and the loaded state is
 * shared by the whole process, so tests about loading reset it first.
 */
#include "platform/engine/HttpGet.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <map>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/CurlLibrary.h"
#include "support/LoopbackServer.h"
#include "support/MissingLibrary.h"
#include "support/SilentServer.h"

namespace {

class HttpGetTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so each gets its own server. The last
    // argument of a redirect is a raw header line and carries its own line ending.
    LoopbackServer server_{{
        {"/deal.json", HttpResponse("200 OK", R"({"f1":[0]})")},
        {"/missing", HttpResponse("404 Not Found", "no such deal")},
        {"/moved", HttpResponse("302 Found", "", "Location: /deal.json\r\n")},
        {"/to-file", HttpResponse("302 Found", "", "Location: file:///etc/hostname\r\n")},
        {"/large", HttpResponse("200 OK", std::string(100000, 'x'))},
    }};
};

TEST_F(HttpGetTest, SuccessGivesStatusAndBody) {
    // The second path answers 302 and leads to the first. Both must give the same result, so the
    // status reported is that of the final answer.
    for (const char* path : {"/deal.json", "/moved"}) {
        SCOPED_TRACE(path);
        auto result = platform::HttpGet(server_.Url(path));
        EXPECT_TRUE(result.Ok);
        EXPECT_EQ(result.Status, 200);
        EXPECT_EQ(result.Body, R"({"f1":[0]})");
        EXPECT_EQ(result.Error, "");
    }
}

// A cancel from another thread ends the wait for an answer that never comes, long before the timeout
// (which would fail the GET with another error), and hangs up.
TEST(HttpGetCancelTest, ACancelEndsAGetThatWaitsForAnAnswer) {
    SilentServer server;
    platform::HttpCancel cancel;
    platform::HttpResult result;
    // The thread writes to result through a reference, so the test reads it only after the join.
    std::thread fetch([&] { result = platform::HttpGet(server.Url("/deal.json"), 60, 0, &cancel); });
    // Cancelling only once the request has arrived makes sure that a GET already waiting is
    // interrupted, not one that has yet to start.
    ASSERT_TRUE(server.WaitForRequests(1));
    cancel.Cancel();
    fetch.join();
    EXPECT_FALSE(result.Ok);
    EXPECT_EQ(result.Error, platform::HttpCancel::Error);
    EXPECT_TRUE(server.WaitForHangUps(1));

    // Cancelled before it starts: it does not wait either.
    const auto late = platform::HttpGet(server.Url("/deal.json"), 60, 0, &cancel);
    // A cancel stays set after use: the same object also stops this second GET.
    EXPECT_EQ(late.Error, platform::HttpCancel::Error);
}

TEST_F(HttpGetTest, NonSuccessStatusIsAnError) {
    auto result = platform::HttpGet(server_.Url("/missing"));
    EXPECT_FALSE(result.Ok);
    EXPECT_EQ(result.Status, 404);
    EXPECT_EQ(result.Error, "HTTP 404");
    // An error status keeps the body the server sent, unlike an answer over the size limit, whose
    // body is dropped.
    EXPECT_EQ(result.Body, "no such deal");
}

TEST_F(HttpGetTest, RedirectToAnotherSchemeIsNotFollowed) {
    auto result = platform::HttpGet(server_.Url("/to-file"));
    EXPECT_FALSE(result.Ok);
    EXPECT_FALSE(result.Error.empty());
    // Had the redirect been followed, the contents of a local file would stand here.
    EXPECT_EQ(result.Body, "");
}

TEST_F(HttpGetTest, BodyOverTheLimitFailsTheRequest) {
    auto limited = platform::HttpGet(server_.Url("/large"), 10, 4096);
    EXPECT_FALSE(limited.Ok);
    EXPECT_EQ(limited.Error, "the answer is larger than 4096 bytes");
    EXPECT_EQ(limited.Body, "");

    // The limit is inclusive: 100000 bytes pass a limit of 100000, while the same body fails at
    // 4096 and leaves no partial text.
    auto atLimit = platform::HttpGet(server_.Url("/large"), 10, 100000);
    EXPECT_TRUE(atLimit.Ok) << atLimit.Error;
    EXPECT_EQ(atLimit.Body.size(), 100000u);
}

TEST_F(HttpGetTest, WithoutLibcurlARequestFailsWithTheReasonAndALaterLoadWorks) {
    {
        MissingLibrary missing(platform::CurlLibrary::FileName);
        // Earlier tests in this process may have loaded libcurl already. Without the reset the
        // requests would use that copy and succeed.
        platform::CurlLibrary::ResetForTests();
        // The second attempt shows that a failed load gives the same full reason again, not an
        // empty error or a crash.
        for (int attempt = 0; attempt < 2; ++attempt) {
            auto result = platform::HttpGet(server_.Url("/deal.json"));
            EXPECT_FALSE(result.Ok);
            EXPECT_EQ(result.Status, 0);
            EXPECT_EQ(result.Body, "");
            EXPECT_EQ(result.Error.rfind("web requests are unavailable: ", 0), 0u) << result.Error;
            EXPECT_NE(result.Error.find("libklondike-not-installed.so.0"), std::string::npos) << result.Error;
        }
    }
    platform::CurlLibrary::ResetForTests();
    auto result = platform::HttpGet(server_.Url("/deal.json"));
    EXPECT_TRUE(result.Ok) << result.Error;
}

TEST_F(HttpGetTest, ConcurrentFirstRequestsShareOneLoad) {
    // With nothing loaded, the four threads compete to make the first load.
    platform::CurlLibrary::ResetForTests();
    std::vector<std::thread> threads;
    // Sized before any thread starts and not resized later, so the reference each thread holds
    // stays valid and no two threads write to the same element.
    std::vector<platform::HttpResult> results(4);
    for (auto& result : results)
        threads.emplace_back([this, &result] { result = platform::HttpGet(server_.Url("/deal.json")); });
    for (auto& thread : threads) thread.join();
    for (const auto& result : results) EXPECT_TRUE(result.Ok) << result.Error;
}

TEST(HttpGetErrorsTest, ConnectionRefusedIsAnError) {
    // A port that was just free and has no listener.
    int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port is still zero here, which tells the kernel to choose a free one. getsockname then
    // reads back which it was, in network byte order.
    ASSERT_EQ(::bind(probe, reinterpret_cast<sockaddr*>(&address), length), 0);
    ASSERT_EQ(::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length), 0);
    ::close(probe);

    auto result = platform::HttpGet("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/");
    EXPECT_FALSE(result.Ok);
    // Status 0 means that no HTTP answer came at all.
    EXPECT_EQ(result.Status, 0);
    EXPECT_FALSE(result.Error.empty());
}

TEST(HttpGetErrorsTest, OnlyWebSchemesAreFetched) {
    // The last two have no scheme. libcurl by itself would guess HTTP for a bare host, so the
    // refusal has to cover that case too.
    for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1/", "gopher://127.0.0.1/", "127.0.0.1/x", ""}) {
        SCOPED_TRACE(url);
        auto result = platform::HttpGet(url);
        EXPECT_FALSE(result.Ok);
        EXPECT_EQ(result.Body, "");
        EXPECT_FALSE(result.Error.empty());
    }
}

}  // namespace
