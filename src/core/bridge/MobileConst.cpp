/*
 * Holds the bridge key texts XORed with a repeating three-character text and looks them up by
 * number. Encipher builds the table at compile time, Fill copies it into Data during start-up, and
 * GetTestStringValue finds an entry and passes it through Decrypt. A text's number is its place in
 * the table, so inserting, removing or moving an entry changes the numbers of others.
 */
#include "core/bridge/MobileConst.h"

#include <array>
#include <cstddef>

namespace MobileApp {
namespace {

// The key text is a build setting (KLONDIKE_BRIDGE_KEY_TEXT); it only keeps the key texts out of the
// program's plain strings, it protects nothing.
constexpr char KeyText[] = KLONDIKE_BRIDGE_KEY_TEXT;
// Three characters and the terminating zero make four. The i % 3 indexing relies on this and never
// reaches the zero.
static_assert(sizeof(KeyText) == 4, "the bridge key text has three characters");

// The length is stored separately because a byte equal to its key character becomes zero, so a
// zero cannot mark the end.
struct Enciphered {
    std::array<unsigned char, 40> bytes{};
    size_t size = 0;
};

// Enciphered while compiling, so the plain key texts never reach the program.
template <size_t N>
consteval Enciphered Encipher(const char (&text)[N]) {
    // N counts the terminating zero: "Key01" has N 6 and size 5. A longer text than the array
    // holds stops the compilation.
    static_assert(N - 1 <= 40, "key texts are at most 40 bytes");
    Enciphered out;
    out.size = N - 1;
    // The terminator is left out, and bytes past `size` stay zero. Byte 4 uses KeyText[1], the
    // same pairing that XOR applies.
    for (size_t i = 0; i + 1 < N; ++i)
        out.bytes[i] = static_cast<unsigned char>(static_cast<unsigned char>(text[i]) ^
                                                  static_cast<unsigned char>(KeyText[i % 3]));
    return out;
}

// Numbers start at 1, so "Key01" is 1 and "EnterHome" is 11. Surplus entries fail to compile, but
// with too few the rest would silently be empty texts, so the count must follow the list.
constexpr std::array<Enciphered, 95> Table = {
    Encipher("Key01"),
    Encipher("Key02"),
    Encipher("Key03"),
    Encipher("Key04"),
    Encipher("AndroidInAppRate"),
    Encipher("RemoteConfigSuc"),
    Encipher("ServerTimestampUpdateSuc"),
    Encipher("Key08"),
    Encipher("Key09"),
    Encipher("Key10"),
    Encipher("EnterHome"),
    Encipher("Key12"),
    Encipher("Key13"),
    Encipher("IsUpgradeUser"),
    Encipher("IsNetworkAvailable"),
    Encipher("Key16"),
    Encipher("IsServerTimestampUpdated"),
    Encipher("Key18"),
    Encipher("Key19"),
    Encipher("Key20"),
    Encipher("Key21"),
    Encipher("OpenPrivacyPage"),
    Encipher("OpenTermsServicePage"),
    Encipher("Key24"),
    Encipher("OpenEmailFeedback"),
    Encipher("Key26"),
    Encipher("Key27"),
    Encipher("Key28"),
    Encipher("Key29"),
    Encipher("Key30"),
    Encipher("Key31"),
    Encipher("Key32"),
    Encipher("SetUserConsent"),
    Encipher("GetNorchHeightPx"),
    Encipher("Key35"),
    Encipher("Key36"),
    Encipher("Key37"),
    Encipher("GetTestFileValue"),
    Encipher("GetLanguageCode"),
    Encipher("GetCountryCode"),
    Encipher("GetServerCountryCode"),
    Encipher("GetAppName"),
    Encipher("Key43"),
    Encipher("Key44"),
    Encipher("GetRequestHttpHeader"),
    Encipher("Key46"),
    Encipher("GetIfa"),
    Encipher("Key48"),
    Encipher("Key49"),
    Encipher("GetJsonConfigStringValue"),
    Encipher("GetMediaSource"),
    Encipher("Key52"),
    Encipher("Key53"),
    Encipher("GetAdset"),
    Encipher("Key55"),
    Encipher("Key56"),
    Encipher("Key57"),
    Encipher("Key58"),
    Encipher("Key59"),
    Encipher("Key60"),
    Encipher("ADLoaded"),
    Encipher("ADDisplayed"),
    Encipher("ADDisplayFail"),
    Encipher("ADClicked"),
    Encipher("ADClosed"),
    Encipher("ADRewarded"),
    Encipher("LoadAD"),
    Encipher("Load2ShowAD"),
    Encipher("ADPageShow"),
    Encipher("ADPageClick"),
    Encipher("Key71"),
    Encipher("VisibleBanner"),
    Encipher("Key73"),
    Encipher("IsADCacheExistedForFrequently"),
    Encipher("IsADCacheExisted"),
    Encipher("CallShowAD"),
    Encipher("Key77"),
    Encipher("Key78"),
    Encipher("Key79"),
    Encipher("Key80"),
    Encipher("GetRemoteConfigINTValue"),
    Encipher("IsRemoteConfigBoolValue"),
    Encipher("GetRemoteConfigFloatValue"),
    Encipher("GetRemoteConfigStringValue"),
    Encipher("Report"),
    Encipher("ReportAttributionEvent"),
    Encipher("Key87"),
    Encipher("Key88"),
    Encipher("ReportAltAttributionEvent"),
    Encipher("ReportAltAttributionRevenueEvent"),
    Encipher("Key91"),
    Encipher("Key92"),
    Encipher("Key93"),
    Encipher("Key94"),
    Encipher("Key95"),
};

std::map<int32_t, std::string> Fill() {
    std::map<int32_t, std::string> data;
    // Index 0 becomes number 1 and index 94 becomes 95. Passing the length keeps zero bytes inside
    // a text, where a plain C string would stop.
    for (size_t i = 0; i < Table.size(); ++i)
        data.emplace(static_cast<int32_t>(i + 1),
                     std::string(reinterpret_cast<const char*>(Table[i].bytes.data()), Table[i].size));
    return data;
}

}  // namespace

// Filled during start-up. Static initialisers in other source files must not read it, as their
// order relative to this one is not fixed.
const std::map<int32_t, std::string> MobileConst::Data = Fill();

// XOR is its own inverse, so applying this twice with the same key text gives back the input. The
// length never changes, and empty input gives empty output.
std::string MobileConst::XOR(const std::string& bytes) {
    std::string out(bytes.size(), '\0');
    for (size_t i = 0; i < bytes.size(); ++i)
        out[i] = static_cast<char>(static_cast<unsigned char>(bytes[i]) ^ static_cast<unsigned char>(KeyText[i % 3]));
    return out;
}

// Numbers outside 1 to 95 give nothing.
std::optional<std::string> MobileConst::GetTestStringValue(int32_t n) {
    auto found = Data.find(n);
    if (found == Data.end()) return std::nullopt;
    return Decrypt(found->second);
}

// An unknown number becomes an empty string, so callers of Entry cannot tell it from an empty
// text.
std::string MobileConst::Entry(int32_t n) { return GetTestStringValue(n).value_or(std::string()); }

}  // namespace MobileApp
