/*
 * Gives each bridge key a named accessor, so callers use a method name and the entry numbers stay
 * in this class. Every accessor takes the same path: it hands its fixed number to Entry and
 * returns a fresh string by value. Decoding is one symmetric step, Decrypt forwarding to XOR, and
 * the shared state is the constant table. Nothing has to be called first, apart from the start-up
 * order noted at the table.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace MobileApp {

// The bridge key table: entry number to the enciphered key text agreed with the host. Each accessor
// returns its entry, decoded.
class MobileConst {
public:
    // The numbers used by the accessors below are keys into this map, so an entry must keep its
    // number. An enciphered byte is zero wherever the plain character equals its key character, so
    // a value must be built with its length, not from a bare C string. The map is filled during
    // static initialisation, so static initialisers in other source files must not rely on it.
    static const std::map<int32_t, std::string> Data;

    // Entry n decoded; nothing when the table has no entry n.
    static std::optional<std::string> GetTestStringValue(int32_t n);
    // XOR with the same key undoes itself, so this one call both enciphers and deciphers, and byte
    // position matters: byte 4 uses key character 1.
    static std::string Decrypt(const std::string& bytes) { return XOR(bytes); }
    // Byte i XOR character i mod 3 of the key text.
    static std::string XOR(const std::string& bytes);

    // The numbers have gaps, such as 7 to 11, so an accessor's number cannot be worked out from
    // its position in this list.
    static std::string AndroidInAppRate() { return Entry(5); }
    static std::string RemoteConfigSuc() { return Entry(6); }
    static std::string ServerTimestampUpdateSuc() { return Entry(7); }
    static std::string EnterHome() { return Entry(11); }
    static std::string IsUpgradeUser() { return Entry(14); }
    static std::string IsNetworkAvailable() { return Entry(15); }
    static std::string IsServerTimestampUpdated() { return Entry(17); }
    static std::string OpenPrivacyPage() { return Entry(22); }
    static std::string OpenTermsServicePage() { return Entry(23); }
    static std::string OpenEmailFeedback() { return Entry(25); }
    static std::string SetUserConsent() { return Entry(33); }
    static std::string GetNorchHeightPx() { return Entry(34); }
    static std::string GetTestFileValue() { return Entry(38); }
    static std::string GetLanguageCode() { return Entry(39); }
    static std::string GetCountryCode() { return Entry(40); }
    static std::string GetServerCountryCode() { return Entry(41); }
    static std::string GetAppName() { return Entry(42); }
    static std::string GetRequestHttpHeader() { return Entry(45); }
    static std::string GetIfa() { return Entry(47); }
    static std::string GetJsonConfigStringValue() { return Entry(50); }
    static std::string GetMediaSource() { return Entry(51); }
    static std::string GetAdset() { return Entry(54); }
    static std::string ADLoaded() { return Entry(61); }
    static std::string ADDisplayed() { return Entry(62); }
    static std::string ADDisplayFail() { return Entry(63); }
    static std::string ADClicked() { return Entry(64); }
    static std::string ADClosed() { return Entry(65); }
    static std::string ADRewarded() { return Entry(66); }
    static std::string LoadAD() { return Entry(67); }
    static std::string Load2ShowAD() { return Entry(68); }
    static std::string ADPageShow() { return Entry(69); }
    static std::string ADPageClick() { return Entry(70); }
    static std::string VisibleBanner() { return Entry(72); }
    static std::string IsADCacheExistedForFrequently() { return Entry(74); }
    static std::string IsADCacheExisted() { return Entry(75); }
    static std::string CallShowAD() { return Entry(76); }
    static std::string GetRemoteConfigINTValue() { return Entry(81); }
    static std::string IsRemoteConfigBoolValue() { return Entry(82); }
    static std::string GetRemoteConfigFloatValue() { return Entry(83); }
    static std::string GetRemoteConfigStringValue() { return Entry(84); }
    static std::string Report() { return Entry(85); }
    static std::string ReportAttributionEvent() { return Entry(86); }
    static std::string ReportAltAttributionEvent() { return Entry(89); }
    static std::string ReportAltAttributionRevenueEvent() { return Entry(90); }

private:
    // Returns a plain string, so unlike GetTestStringValue it has no separate result for a number
    // that is not in the table.
    static std::string Entry(int32_t n);
};

}  // namespace MobileApp
