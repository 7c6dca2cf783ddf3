#pragma once

#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

// The project information: a JSON object with integer member names, shipped enciphered as the
// built-in resource "yaxx<name>", whose name carries the key. Only EncryptedKey is used: the key
// of the asset bundles. Neither the record nor any key may reach a log.
struct ProjectInfo {
    // Shift that turns the rest of the resource's name into the key text.
    static constexpr int NameKeyShift = 11;
    static constexpr const char* ResourcePrefix = "yaxx";

    std::string ProjectId;          // 1
    std::string ReleaseProjectId;   // 10
    bool EnableEngineSDK = false;   // 100
    std::string EncryptedKey;       // 102
    std::string AttributionDevKey;  // 103
    std::string AttributionAppId;   // 104
    std::string TrackServerHost;    // 105
    std::string AbtestServerHost;   // 106
    std::string DecryptIv;          // 900
    std::string SignMagicNum;       // 901
    std::string Aes;                // 902
    std::string PublicKeyRsaXML;    // 903

    // The first built-in resource whose name starts with "yaxx" (any case), deciphered; the empty
    // record when there is none or it cannot be read ("Load ProjectInfo failed: " + reason).
    static ProjectInfo Load();

    // Fields by key; a key the map lacks leaves its field as it is. Nothing, with the reason in
    // `error`, when a value does not fit its field.
    static std::optional<ProjectInfo> CreateFromDict(const std::map<int, nlohmann::ordered_json>& dict,
                                                     std::string* error = nullptr);
};
