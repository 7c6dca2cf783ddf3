// The asset bundle reader, on a plain bundle or (first byte odd) on a file to decipher first, as the
// loader does under a project key. A bundle that opens finds what its index lists; a file that
// deciphers enciphers back to a file that deciphers to the same bytes.
#include <string>

#include "core/base/AssetBundle.h"
#include "core/base/Yaxx.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr std::string_view kKey = "fuzz-bundle-key!";
    const bool enciphered = fuzz::Pick(data, size, 2) == 1;
    std::string bytes(fuzz::Text(data, size));
    if (enciphered) {
        auto plain = Yaxx::DecryptBundle(std::move(bytes), kKey);
        if (!plain) return 0;
        if (Yaxx::DecryptBundle(Yaxx::EncryptBundle(*plain, kKey), kKey) != plain)
            fuzz::Fail("enciphering and deciphering changed the bundle");
        bytes = std::move(*plain);
    }
    const std::string file = bytes;
    auto bundle = AssetBundle::Open(std::move(bytes));
    if (!bundle || bundle->Count() == 0) return 0;
    // The first index entry, which Open has checked, is found, and lies inside the file.
    const auto byte = [&](size_t at) { return static_cast<uint8_t>(file.at(at)); };
    const size_t nameSize = byte(16) | byte(17) << 8;
    const std::string_view name = std::string_view(file).substr(18, nameSize);
    const std::string_view type = std::string_view(file).substr(19 + nameSize, byte(18 + nameSize));
    const auto asset = bundle->Find(name, type);
    if (!asset || asset->size() > file.size()) fuzz::Fail("the first listed asset is not found whole");
    return 0;
}
