#pragma once

#include <string>
#include <string_view>

// Letter shift: A-Z and a-z move forward within their alphabet, every other character stays.
class Caesar {
public:
    static std::string Encrypt(std::string_view text, int shift);
    static std::string Decrypt(std::string_view text, int shift);
};
