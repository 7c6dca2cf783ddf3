#pragma once

#include <regex>
#include <string>

#include "platform/gui/Utf8.h"

namespace TextWords {

inline bool IsLetter(char32_t c) {
    if (c < 0x80) return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    // Latin, Greek, Cyrillic, Arabic and the rest up to the punctuation and symbol blocks; the
    // multiplication and division signs are symbols.
    if (c == 0xD7 || c == 0xF7) return false;
    return (c >= 0xC0 && c < 0x2000) || c >= 0x3040;
}

// What a player reads of a text: without template tags, colour markup and rich-text tags.
inline std::string Readable(const std::string& text) {
    static const std::regex markup(R"(\{[^}]*\}|\[/?color[^\]]*\]|<[^>]*>)");
    return std::regex_replace(text, markup, " ");
}

// The text says something in some language: two letters in a row make a word, while a unit after a
// number ("0m 0s") or a sign ("×") does not.
inline bool HasWords(const std::string& text) {
    const std::string readable = Readable(text);
    size_t pos = 0;
    int run = 0;
    while (pos < readable.size()) {
        run = IsLetter(platform::NextCodepoint(readable, pos)) ? run + 1 : 0;
        if (run >= 2) return true;
    }
    return false;
}

}  // namespace TextWords
