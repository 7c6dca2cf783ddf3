#pragma once

#include <optional>
#include <string>
#include <string_view>

// The framework's cipher: a repeating XOR pass and XXTEA under a text key. An asset bundle is
// enciphered with XXTEA and then XORed with XorKey; reading undoes both in the opposite order.
class Yaxx {
public:
    static constexpr std::string_view XorKey = "k1Ond!K";

    // Byte i of data ^= byte i mod size of key, in place; an empty key changes nothing.
    static void Xor(std::string& data, std::string_view key);

    // The key text becomes one byte per character, a non-ASCII character giving '?'.
    static std::string Encrypt(std::string_view data, std::string_view keyText);
    // Nothing when the deciphered length does not fit the data (wrong key, damaged data).
    static std::optional<std::string> Decrypt(std::string_view data, std::string_view keyText);

    // A bundle file: XXTEA under the key, then the XOR pass with XorKey.
    static std::string EncryptBundle(std::string_view bundle, std::string_view keyText);
    static std::optional<std::string> DecryptBundle(std::string file, std::string_view keyText);
};
