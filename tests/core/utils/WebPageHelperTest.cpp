/*
 * Checks that an https address reaches the opener unchanged, while a file path, a script, a
 * shell-like string and an empty string are refused.
 */
#include "core/utils/WebPageHelper.h"

#include <gtest/gtest.h>

#include "platform/engine/UrlOpener.h"

namespace {

TEST(WebPageHelperTest, OpensWebAddressesThroughTheOpenerAndRefusesTheRest) {
    platform::UrlOpener::SetHeadless(true);
    EXPECT_TRUE(Utils::WebPageHelper::ShowWebPage("https://example.org/terms"));
    EXPECT_EQ(platform::UrlOpener::LastOpened(), "https://example.org/terms");
    for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "example.org; rm -rf ~", ""}) {
        SCOPED_TRACE(refused);
        EXPECT_FALSE(Utils::WebPageHelper::ShowWebPage(refused));
        // The accepted address is still the last one opened, so the refused one never reached the
        // opener.
        EXPECT_EQ(platform::UrlOpener::LastOpened(), "https://example.org/terms");
    }
}

}  // namespace
