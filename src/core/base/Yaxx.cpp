/*
 * Joins the XOR pass and XXTEA into the forms used for project data and bundle files. Text keys go
 * through KeyBytes first, so both directions derive the same key bytes.
 */
#include "core/base/Yaxx.h"

#include "core/base/XxTea.h"

namespace {

// UTF-8 text to one byte per character: each non-ASCII character (a lead byte and its
// continuation bytes) becomes a single '?'.
std::string KeyBytes(std::string_view keyText) {
    std::string bytes;
    // A two-byte character such as C3 A9 gives one '?': the lead byte adds it and the continuation
    // byte is skipped.
    for (unsigned char c : keyText) {
        if (c < 0x80)
            bytes.push_back(static_cast<char>(c));
        else if ((c & 0xC0) != 0x80)
            bytes.push_back('?');
    }
    return bytes;
}

}  // namespace

void Yaxx::Xor(std::string& data, std::string_view key) {
    // Also keeps the modulo below from dividing by zero.
    if (key.empty()) return;
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>(data[i] ^ key[i % key.size()]);
}

std::string Yaxx::Encrypt(std::string_view data, std::string_view keyText) {
    return XxTea::Encrypt(data, KeyBytes(keyText));
}

std::optional<std::string> Yaxx::Decrypt(std::string_view data, std::string_view keyText) {
    return XxTea::Decrypt(data, KeyBytes(keyText));
}

std::string Yaxx::EncryptBundle(std::string_view bundle, std::string_view keyText) {
    std::string file = Encrypt(bundle, keyText);
    Xor(file, XorKey);
    return file;
}

std::optional<std::string> Yaxx::DecryptBundle(std::string file, std::string_view keyText) {
    // XOR is its own inverse, so the same pass removes it; it has to go first, as it was applied
    // last.
    Xor(file, XorKey);
    return Decrypt(file, keyText);
}
