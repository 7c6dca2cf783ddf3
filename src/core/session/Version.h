#pragma once

#include <string>
#include <string_view>

// A version of the application: major, minor and patch.
struct Version {
    int Major = 0;
    int Minor = 0;
    int Patch = 0;

    // "1.2.10"; a missing or unreadable part is 0 and parts past the third are ignored.
    static Version Parse(std::string_view text);
    std::string ToString() const;

    friend bool operator>(const Version& a, const Version& b);
    friend bool operator==(const Version&, const Version&) = default;
};
