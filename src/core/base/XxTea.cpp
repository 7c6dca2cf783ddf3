/*
 * Enciphers a byte string as one block of 32-bit words, so each output word depends on the whole
 * input. Encrypt packs bytes and length into words, mixes them in place and unpacks them; Decrypt
 * runs the rounds backwards and uses the recovered length to cut off the padding.
 */
#include "core/base/XxTea.h"

#include <vector>

namespace {

constexpr uint32_t kDelta = 0x9E3779B9u;

// The key word depends on position and round: p = 5 with e = 3 uses k[(5 & 3) ^ 3] = k[2].
uint32_t Mx(uint32_t sum, uint32_t y, uint32_t z, size_t p, uint32_t e, const XxTea::Key& k) {
    return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (k[(p & 3) ^ e] ^ z));
}

// Five bytes fill two words, the second zero-padded; with the length there is a third word holding
// 5.
std::vector<uint32_t> ToWords(std::string_view bytes, bool withLength) {
    size_t count = (bytes.size() + 3) / 4;
    std::vector<uint32_t> words(count + (withLength ? 1 : 0), 0);
    for (size_t i = 0; i < bytes.size(); ++i)
        words[i / 4] |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])) << ((i % 4) * 8);
    if (withLength) words[count] = static_cast<uint32_t>(bytes.size());
    return words;
}

std::string ToBytes(const std::vector<uint32_t>& words, size_t length) {
    std::string bytes(length, '\0');
    for (size_t i = 0; i < length; ++i) bytes[i] = static_cast<char>(words[i / 4] >> ((i % 4) * 8));
    return bytes;
}

}  // namespace

XxTea::Key XxTea::MakeKey(std::string_view keyBytes) {
    std::string fixed(keyBytes.substr(0, 16));
    fixed.resize(16, '\0');
    auto words = ToWords(fixed, false);
    return {words[0], words[1], words[2], words[3]};
}

void XxTea::EncryptWords(std::span<uint32_t> v, const Key& key) {
    const size_t n = v.size();
    if (n < 2) return;
    uint32_t z = v[n - 1], y = 0, sum = 0;
    // Short blocks get more rounds: 32 for two words, 6 from 53 words on.
    for (size_t rounds = 6 + 52 / n; rounds > 0; --rounds) {
        sum += kDelta;
        const uint32_t e = (sum >> 2) & 3;
        size_t p = 0;
        for (; p < n - 1; ++p) {
            y = v[p + 1];
            z = v[p] += Mx(sum, y, z, p, e, key);
        }
        // The last word's right neighbour is the first, already changed in this round; p has left
        // the loop as n - 1.
        y = v[0];
        z = v[n - 1] += Mx(sum, y, z, p, e, key);
    }
}

void XxTea::DecryptWords(std::span<uint32_t> v, const Key& key) {
    const size_t n = v.size();
    if (n < 2) return;
    uint32_t z = 0, y = v[0];
    // Starts at the sum encryption ended with, modulo 2^32, and steps back. kDelta is odd, so the
    // sum reaches zero only when all rounds are undone.
    uint32_t sum = static_cast<uint32_t>(6 + 52 / n) * kDelta;
    while (sum != 0) {
        const uint32_t e = (sum >> 2) & 3;
        size_t p = n - 1;
        for (; p > 0; --p) {
            z = v[p - 1];
            y = v[p] -= Mx(sum, y, z, p, e, key);
        }
        z = v[n - 1];
        y = v[0] -= Mx(sum, y, z, p, e, key);
        sum -= kDelta;
    }
}

std::string XxTea::Encrypt(std::string_view data, std::string_view keyBytes) {
    if (data.empty()) return {};
    auto words = ToWords(data, true);
    EncryptWords(words, MakeKey(keyBytes));
    return ToBytes(words, words.size() * 4);
}

std::optional<std::string> XxTea::Decrypt(std::string_view data, std::string_view keyBytes) {
    if (data.empty()) return std::string();
    auto words = ToWords(data, false);
    DecryptWords(words, MakeKey(keyBytes));
    // The last word is the plain length; it must end inside the last data word.
    const uint64_t room = (words.size() - 1) * 4;
    // Three words leave room for 8 bytes, so lengths 5 to 8 pass and 4 fails. In 64 bits, length +
    // 3 cannot wrap.
    const uint64_t length = words.back();
    if (length + 3 < room || length > room) return std::nullopt;
    return ToBytes(words, static_cast<size_t>(length));
}
