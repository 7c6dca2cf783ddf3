/*
 * Converts versions between dotted text and three numbers, and orders them. Parsing does not fail:
 * whatever cannot be read becomes 0.
 */
#include "core/session/Version.h"

#include <charconv>

namespace {

int ReadPart(std::string_view part) {
    while (!part.empty() && (part.front() == ' ' || part.front() == '\t')) part.remove_prefix(1);
    while (!part.empty() && (part.back() == ' ' || part.back() == '\t')) part.remove_suffix(1);
    // std::from_chars rejects a leading plus sign, so it is removed first.
    if (!part.empty() && part.front() == '+') part.remove_prefix(1);
    int value = 0;
    auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
    // The whole part must be a number that fits an int: "10b" gives 0, not 10.
    return ec == std::errc() && end == part.data() + part.size() ? value : 0;
}

}  // namespace

Version Version::Parse(std::string_view text) {
    int parts[3] = {0, 0, 0};
    for (int i = 0; i < 3 && !text.empty(); ++i) {
        size_t dot = text.find('.');
        parts[i] = ReadPart(text.substr(0, dot));
        // "1.2" leaves the text empty after two rounds, so the patch stays 0.
        text = dot == std::string_view::npos ? std::string_view() : text.substr(dot + 1);
    }
    return Version{parts[0], parts[1], parts[2]};
}

std::string Version::ToString() const {
    return std::to_string(Major) + "." + std::to_string(Minor) + "." + std::to_string(Patch);
}

bool operator>(const Version& a, const Version& b) {
    // Parts compare as numbers, so 1.10.0 is above 1.9.5.
    if (a.Major != b.Major) return a.Major > b.Major;
    if (a.Minor != b.Minor) return a.Minor > b.Minor;
    return a.Patch > b.Patch;
}
