/*
 * Checks which addresses UrlOpener::Open takes, through its return value, LastOpened and the log.
 * An accepted address becomes the last opened one; a refused one leaves that value alone and logs
 * one warning.
 */
#include "platform/engine/UrlOpener.h"

#include <string>

#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using platform::UrlOpener;

TEST(UrlOpenerTest, OnlyWebAddressesAreAccepted) {
    UrlOpener::SetHeadless(true);
    struct Case {
        std::string url;
        bool accepted;
    };
    // The scheme may be in any letter case, but it has to start the string and be followed by two
    // slashes and something more. Control characters are refused too, among them DEL and NUL; the
    // length of 22 is 20 characters, the NUL and the "x".
    const Case cases[] = {
        {"http://example.org/privacy", true},
        {"https://example.org/terms?lang=en#top", true},
        {"HTTPS://EXAMPLE.ORG", true},
        {"hTtP://example.org", true},
        {"ftp://example.org", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.org", false},
        {"http:/example.org", false},
        {"http://", false},
        {" http://example.org", false},
        {"example.org", false},
        {"", false},
        {"https://example.org/\nrm -rf", false},
        {"https://example.org/\tx", false},
        {std::string("https://example.org/\0x", 22), false},
        {"https://example.org/\x7f", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        const std::string marker = "https://marker.invalid/";
        // Gives LastOpened a known value, so a refused address that overwrote it would be noticed.
        ASSERT_TRUE(UrlOpener::Open(marker));
        LogCapture log;
        EXPECT_EQ(UrlOpener::Open(c.url), c.accepted);
        EXPECT_EQ(UrlOpener::LastOpened(), c.accepted ? c.url : marker);
        EXPECT_EQ(log.Count(platform::LogType::Warning), c.accepted ? 0u : 1u);
    }
}

// With the line break written out, "[Error] forged" can't pass for a log line of its own. The log
// must hold the four characters \x0A instead.
TEST(UrlOpenerTest, RefusalLogShowsControlCharactersEscaped) {
    LogCapture log;
    EXPECT_FALSE(UrlOpener::Open("ftp://x\n[Error] forged"));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].second.find('\n'), std::string::npos);
    EXPECT_NE(log.Lines()[0].second.find("\\x0A"), std::string::npos);
}

}  // namespace
