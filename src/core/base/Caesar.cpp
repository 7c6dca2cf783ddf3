/*
 * Shifts letters in a copy of the text; decrypting is encrypting with the complementary shift.
 */
#include "core/base/Caesar.h"

std::string Caesar::Encrypt(std::string_view text, int shift) {
    // Brings any shift into 0-25, as % keeps the sign: -3 gives 23, 29 gives 3.
    const int step = ((shift % 26) + 26) % 26;
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>('A' + (c - 'A' + step) % 26);
        else if (c >= 'a' && c <= 'z')
            c = static_cast<char>('a' + (c - 'a' + step) % 26);
    }
    return out;
}

std::string Caesar::Decrypt(std::string_view text, int shift) { return Encrypt(text, 26 - shift % 26); }
