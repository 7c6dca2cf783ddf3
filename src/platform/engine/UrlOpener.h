#pragma once

#include <optional>
#include <string>

namespace platform {

// Opens web pages in the system browser. Only http:// and https:// addresses without control
// characters are accepted; anything else is refused with a warning and nothing is started.
class UrlOpener {
public:
    // True when the address was accepted and, in a windowed run, handed to the browser.
    static bool Open(const std::string& url);
    // Headless (the default, so tests never start a browser) accepts without opening anything.
    static void SetHeadless(bool headless);
    // The last address Open accepted.
    static std::optional<std::string> LastOpened();
};

}  // namespace platform
