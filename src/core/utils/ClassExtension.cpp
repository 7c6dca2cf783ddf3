/*
 * Turns text into numbers and booleans, reporting failure through the caller's default. The number
 * getters share Parse, which trims, deals with the sign and requires the whole text to be used up.
 * GetBool trims and compares words itself.
 */
#include "core/utils/ClassExtension.h"

#include <cctype>

namespace Utils::Extension {
namespace {

bool IsWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// from_chars takes a minus sign only; a plus sign is allowed before the digits too.
template <class T>
bool Parse(std::string_view text, T& value) {
    text = TrimWhiteSpace(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // from_chars would accept the minus that is now in front, so without this test "+-5" would
        // read as -5.
        if (!text.empty() && text.front() == '-') return false;
    }
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    T parsed{};
    const auto [last, ec] = std::from_chars(text.data(), end, parsed);
    // Refuses leftovers as well as errors: "12abc" stops at the a, and "3000000000" is out of
    // range for a 32-bit int. `value` is not touched on failure.
    if (ec != std::errc{} || last != end) return false;
    value = parsed;
    return true;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // tolower is undefined for negative values other than EOF, which a plain char can hold,
        // hence the casts.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace

// The result points into the caller's text and is valid only as long as that text is; text that is
// all white space gives an empty view.
std::string_view TrimWhiteSpace(std::string_view text) {
    while (!text.empty() && IsWhiteSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhiteSpace(text.back())) text.remove_suffix(1);
    return text;
}

int GetInt(std::string_view value, int defaultValue) {
    int result = defaultValue;
    return Parse(value, result) ? result : defaultValue;
}

// from_chars also reads "inf" and "nan", so the result need not be finite.
float GetFloat(std::string_view value, float defaultValue) {
    float result = defaultValue;
    return Parse(value, result) ? result : defaultValue;
}

bool GetBool(std::string_view value, bool defaultValue) {
    value = TrimWhiteSpace(value);
    if (EqualsIgnoreCase(value, "true")) return true;
    if (EqualsIgnoreCase(value, "false")) return false;
    return defaultValue;
}

}  // namespace Utils::Extension
