#pragma once

#include <string>

namespace Utils {

class WebPageHelper {
public:
    // Opens the address in the system browser; only http and https addresses are opened, never
    // through a shell. False when it was refused.
    static bool ShowWebPage(const std::string& url);
};

}  // namespace Utils
