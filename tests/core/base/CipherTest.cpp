/*
 * Pins down the ciphers byte by byte, so that files written elsewhere under the same rules stay
 * readable. The tests go from the bare XXTEA block cipher, through the conventions for key padding
 * and the length word, to the bundle format, which adds an XOR pass. The letter shift and the
 * dashed key form used for project information come last. Small helpers turn hex text into bytes
 * and bytes into little-endian words, and back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/Caesar.h"
#include "core/base/EncryptKey.h"
#include "core/base/XxTea.h"
#include "core/base/Yaxx.h"

namespace {

// Reads two digits at a time, so an odd last digit is dropped. std::stoi throws if a pair does not
// begin with a number.
std::string Unhex(std::string_view hex) {
    std::string bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return bytes;
}

std::string Hex(std::string_view bytes) {
    static const char* digits = "0123456789abcdef";
    std::string hex;
    // The byte is unsigned so that values from 0x80 up do not become negative indexes into digits.
    for (unsigned char c : bytes) {
        hex.push_back(digits[c >> 4]);
        hex.push_back(digits[c & 15]);
    }
    return hex;
}

// Packs four bytes into a word, lowest first: ab 04 37 05 becomes 0x053704ab. The size must be a
// multiple of 4, since a leftover byte would have no word to go into.
std::vector<uint32_t> Words(const std::string& bytes) {
    std::vector<uint32_t> words(bytes.size() / 4);
    for (size_t i = 0; i < bytes.size(); ++i)
        words[i / 4] |= uint32_t{static_cast<unsigned char>(bytes[i])} << (8 * (i % 4));
    return words;
}

// Undoes Words: each shift brings the next byte down and the cast keeps its low eight bits, so
// 0x053704ab gives ab 04 37 05.
std::string Bytes(const std::vector<uint32_t>& words) {
    std::string bytes;
    for (uint32_t w : words)
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>(w >> (8 * i)));
    return bytes;
}

struct BlockVector {
    const char* key;
    const char* plain;
    const char* cipher;
};

// Published XXTEA block vectors (bytes of little-endian words).
const BlockVector kBlockVectors[] = {
    {"00000000000000000000000000000000", "0000000000000000", "ab043705808c5d57"},
    {"0102040810204080fffefcf8f0e0c080", "0000000000000000", "d1e78be2c746728a"},
    {"9e3779b99b9773e9b979379e6b695156", "ffffffffffffffff", "67ed0ea8e8973fc5"},
};

}  // namespace

TEST(XxTeaTest, BlockCipherMatchesPublishedVectorsBothWays) {
    for (const auto& v : kBlockVectors) {
        auto key = XxTea::MakeKey(Unhex(v.key));
        auto words = Words(Unhex(v.plain));
        // Both calls work in place, so the words enciphered here are the input of DecryptWords
        // below.
        XxTea::EncryptWords(words, key);
        EXPECT_EQ(Hex(Bytes(words)), v.cipher) << v.key;
        XxTea::DecryptWords(words, key);
        EXPECT_EQ(Hex(Bytes(words)), v.plain) << v.key;
    }
}

// The example of the common XXTEA library: UTF-8 text, a 10-byte key padded with zeros, and the
// length word; its published result, base64 "QncB1C0rHQoZ1eRiPM4dsZtRi9pNrp7sqvX76cFXvrrIHXL6".
TEST(XxTeaTest, ByteConventionsMatchThePublishedLibraryExample) {
    const std::string plain = "Hello World! 你好，中国！";
    const std::string cipher = Unhex("427701d42d2b1d0a19d5e4623cce1db19b518bda4dae9eecaaf5fbe9c157bebac81d72fa");
    EXPECT_EQ(Hex(Yaxx::Encrypt(plain, "1234567890")), Hex(cipher));
    EXPECT_EQ(Yaxx::Decrypt(cipher, "1234567890"), plain);
}

TEST(XxTeaTest, RoundTripsEveryLengthFromZeroTo33) {
    for (const std::string key : {"", "k", "0123456789abcdef", "a key longer than sixteen bytes"}) {
        for (size_t length = 0; length <= 33; ++length) {
            std::string plain;
            // The pattern has bytes above 127 from i = 4 (159) and wraps past 255 from i = 7 (270
            // becomes 14), so sign and range errors would show.
            for (size_t i = 0; i < length; ++i) plain.push_back(static_cast<char>(i * 37 + 11));
            std::string cipher = Yaxx::Encrypt(plain, key);
            // Data is padded to whole words and followed by one length word: 5 bytes take 2 + 1
            // words, or 12 bytes. Empty input stays empty and gets no length word.
            EXPECT_EQ(cipher.size(), length == 0 ? 0 : ((length + 3) / 4 + 1) * 4) << length;
            EXPECT_EQ(Yaxx::Decrypt(cipher, key), plain) << "key \"" << key << "\", length " << length;
        }
    }
}

TEST(XxTeaTest, OnlyTheFirstSixteenKeyBytesCount) {
    EXPECT_EQ(Yaxx::Encrypt("payload", "0123456789abcdefXYZ"), Yaxx::Encrypt("payload", "0123456789abcdef"));
    // The explicit size 6 keeps the zeros, which a plain literal would lose. Equal results show
    // that a short key is padded with zeros.
    EXPECT_EQ(Yaxx::Encrypt("payload", "abc"), XxTea::Encrypt("payload", std::string("abc\0\0\0", 6)));
}

TEST(XxTeaTest, ANonAsciiKeyCharacterCountsAsOneQuestionMark) {
    // The é is two bytes in UTF-8 and the character below is three, so replacing byte by byte
    // would give more than one question mark.
    EXPECT_EQ(Yaxx::Encrypt("payload", "clé-1"), Yaxx::Encrypt("payload", "cl?-1"));
    EXPECT_EQ(Yaxx::Encrypt("payload", "键"), Yaxx::Encrypt("payload", "?"));
}

TEST(XxTeaTest, ALengthWordThatDoesNotFitGivesNoResult) {
    const std::string key = "0123456789abcdef";
    const std::string cipher = Yaxx::Encrypt("twelve bytes", key);  // 3 data words + length
    ASSERT_TRUE(Yaxx::Decrypt(cipher, key));

    // The words re-enciphered with a forged length: only 9 to 12 end inside the three data words.
    for (uint32_t forged : {0u, 8u, 13u, 16u, 0xFFFFFFFFu}) {
        auto words = Words(cipher);
        auto k = XxTea::MakeKey(key);
        XxTea::DecryptWords(words, k);
        // The length is the last word, so the data words stay as they were and only the length
        // check can refuse the result.
        words.back() = forged;
        XxTea::EncryptWords(words, k);
        EXPECT_FALSE(Yaxx::Decrypt(Bytes(words), key)) << forged;
    }
    // 9 is the smallest length that needs a third word and 12 fills it; with 9 the result is
    // "twelve by".
    for (uint32_t fitting : {9u, 12u}) {
        auto words = Words(cipher);
        auto k = XxTea::MakeKey(key);
        XxTea::DecryptWords(words, k);
        words.back() = fitting;
        XxTea::EncryptWords(words, k);
        EXPECT_EQ(Yaxx::Decrypt(Bytes(words), key), std::string("twelve bytes").substr(0, fitting));
    }
}

TEST(XxTeaTest, TamperedOrWronglyKeyedDataGivesNoResult) {
    const std::string key = "0123456789abcdef";
    std::string cipher = Yaxx::Encrypt("some bundle bytes", key);
    // XXTEA mixes all words of the block, so a wrong key, a flipped bit or a missing word also
    // garbles the length word. The 17 bytes here take five data words, and a garbled length has
    // next to no chance of ending in the last of them.
    EXPECT_FALSE(Yaxx::Decrypt(cipher, "another key"));
    cipher[cipher.size() - 1] ^= 0x40;
    EXPECT_FALSE(Yaxx::Decrypt(cipher, key));
    EXPECT_FALSE(Yaxx::Decrypt(cipher.substr(0, cipher.size() - 4), key));
}

TEST(XxTeaTest, EmptyAndSingleWordInputs) {
    EXPECT_EQ(Yaxx::Decrypt("", "key"), "");
    // One word is not enciphered; it only holds a length, which must then be 0.
    EXPECT_EQ(Yaxx::Decrypt(std::string(4, '\0'), "key"), "");
    // The word reads as length 1, but no data word follows to hold that byte.
    EXPECT_FALSE(Yaxx::Decrypt(std::string("\x01\0\0\0", 4), "key"));
}

TEST(YaxxTest, XorTwiceRestoresAndAnEmptyKeyChangesNothing) {
    std::string data = "0123456789 bundle bytes";
    const std::string original = data;
    Yaxx::Xor(data, Yaxx::XorKey);
    EXPECT_NE(data, original);
    // The XOR key has 7 bytes and repeats, so byte 7 meets its first byte again.
    EXPECT_EQ(data[7], static_cast<char>(original[7] ^ Yaxx::XorKey[0]));
    Yaxx::Xor(data, Yaxx::XorKey);
    EXPECT_EQ(data, original);
    Yaxx::Xor(data, "");
    EXPECT_EQ(data, original);
    EXPECT_EQ(Yaxx::XorKey.size(), 7u);
}

// A bundle file is XXTEA under the key, then the XOR pass; reading undoes both.
TEST(YaxxTest, BundleCipherIsXxTeaThenXor) {
    const std::string bundle = "KLBUNDLE and some assets";
    std::string file = Yaxx::Encrypt(bundle, "project key");
    Yaxx::Xor(file, Yaxx::XorKey);
    EXPECT_EQ(Yaxx::EncryptBundle(bundle, "project key"), file);
    EXPECT_EQ(Yaxx::DecryptBundle(file, "project key"), bundle);
    // The plain bundle is 24 bytes, a whole number of words, so its size alone does not rule it
    // out.
    EXPECT_FALSE(Yaxx::DecryptBundle(bundle, "project key"));
}

TEST(CaesarTest, ShiftsLettersWithinTheirAlphabetAndKeepsTheRest) {
    struct Case {
        const char* plain;
        int shift;
        const char* cipher;
    };
    // Shifts wrap around the 26 letters: 27 acts like 1, and -1 turns a into z. Upper and lower
    // case wrap separately, so Zz becomes Aa.
    const Case cases[] = {
        {"Zz-1", 1, "Aa-1"}, {"abcXYZ", 3, "defABC"}, {"Hello, World 42", 13, "Uryyb, Jbeyq 42"},
        {"abc", 27, "bcd"},  {"abc", -1, "zab"},      {"abc", 0, "abc"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Caesar::Encrypt(c.plain, c.shift), c.cipher) << c.plain << " " << c.shift;
        EXPECT_EQ(Caesar::Decrypt(c.cipher, c.shift), c.plain) << c.cipher << " " << c.shift;
    }
}

TEST(EncryptKeyTest, XxTeaKeyPutsDashesAfterTheEighthAndTwelfthCharacters) {
    struct Case {
        const char* key;
        const char* xxTeaKey;
    };
    // Fourteen characters and two dashes make the 16 bytes XXTEA uses; what follows the fourteenth
    // is dropped. Both dashes are there even when the key is too short to reach them.
    const Case cases[] = {
        {"abcdefghijklmn", "abcdefgh-ijkl-mn"},
        {"abcdefghijklmnopqrstuvwxyz", "abcdefgh-ijkl-mn"},
        {"abcdefghij", "abcdefgh-ij-"},
        {"", "--"},
    };
    for (const auto& c : cases) EXPECT_EQ(EncryptKey(c.key).XxTeaKey(), c.xxTeaKey) << c.key;
    EXPECT_EQ(EncryptKey("abcdefghijklmn").XxTeaKey().size(), 16u);
    EXPECT_EQ(EncryptKey("raw").ToString(), "raw");
}
