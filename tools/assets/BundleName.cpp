/*
 * Derives bundle file names and C++ names from manifest texts; the results depend on the arguments
 * alone, so equal input gives equal names in every build.
 */
#include "BundleName.h"

std::string BundleFileName(std::string_view label) {
    using u128 = unsigned __int128;
    const u128 prime = (u128{1} << 88) | 0x13B;
    u128 hash = (u128{0x6C62272E07BB0142ull} << 64) | 0x62B821756295C58Dull;
    // As unsigned char, bytes above 0x7F are not sign-extended into the upper hash bits. The
    // product wraps modulo 2^128, which the hash relies on.
    for (unsigned char c : label) {
        hash ^= c;
        hash *= prime;
    }
    std::string hex(32, '0');
    for (int i = 31; i >= 0; --i) {
        hex[static_cast<size_t>(i)] = "0123456789abcdef"[static_cast<unsigned>(hash & 0xF)];
        hash >>= 4;
    }
    return hex;
}

// "7-up" becomes "_7_up". Different texts can end up equal ("a-b" and "a.b"), so the manifest
// reader checks the results for duplicates.
std::string Identifier(std::string_view text) {
    std::string name(text);
    for (char& c : name) {
        bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!keep) c = '_';
    }
    if (!name.empty() && name[0] >= '0' && name[0] <= '9') name.insert(name.begin(), '_');
    return name;
}

std::string RecordName(std::string_view group, std::string_view bundle, std::string_view folder,
                       std::string_view name) {
    // Appended piece by piece: GCC 12 warns falsely on chains of operator+ here.
    std::string joined(group);
    joined.append("_").append(bundle);
    // Without a folder no second underscore appears: "G", "B", "", "x" gives G_B_x, while folder
    // "P/Q" gives G_B_P_Q_x.
    if (!folder.empty()) joined.append("_").append(folder);
    joined.append("_").append(name);
    return Identifier(joined);
}
