#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The corrected Block TEA (XXTEA), with the byte conventions of the common XXTEA library: data
// and key are little-endian 32-bit words, the key is exactly 16 bytes (cut or zero-padded), and
// the enciphered form carries the plain length as an extra last word. Bytes live in std::string.
class XxTea {
public:
    using Key = std::array<uint32_t, 4>;

    static Key MakeKey(std::string_view keyBytes);

    // In place; fewer than two words are left as they are.
    static void EncryptWords(std::span<uint32_t> words, const Key& key);
    static void DecryptWords(std::span<uint32_t> words, const Key& key);

    // Empty data stays empty.
    static std::string Encrypt(std::string_view data, std::string_view keyBytes);
    // Empty data stays empty; nothing when the length word does not fit the data.
    static std::optional<std::string> Decrypt(std::string_view data, std::string_view keyBytes);
};
