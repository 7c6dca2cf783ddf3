/*
 * Finds the enciphered project resource, deciphers it and maps its numbered members onto the
 * record. Load picks the resource by name, Decode derives the key from that name and turns the
 * JSON object into a map by integer, and CreateFromDict fills the fields through kKeys. A failure
 * at any of these steps discards the record as a whole.
 */
#include "core/base/ProjectInfo.h"

#include <charconv>
#include <variant>

#include "core/base/Caesar.h"
#include "core/base/EncryptKey.h"
#include "core/base/Yaxx.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace {

using Json = nlohmann::ordered_json;
using Field = std::variant<std::string ProjectInfo::*, bool ProjectInfo::*>;

// The key of each field in the resource's object.
const std::pair<int, Field> kKeys[] = {
    {1, &ProjectInfo::ProjectId},
    {10, &ProjectInfo::ReleaseProjectId},
    {100, &ProjectInfo::EnableEngineSDK},
    {102, &ProjectInfo::EncryptedKey},
    {103, &ProjectInfo::AttributionDevKey},
    {104, &ProjectInfo::AttributionAppId},
    {105, &ProjectInfo::TrackServerHost},
    {106, &ProjectInfo::AbtestServerHost},
    {900, &ProjectInfo::DecryptIv},
    {901, &ProjectInfo::SignMagicNum},
    {902, &ProjectInfo::Aes},
    {903, &ProjectInfo::PublicKeyRsaXML},
};

bool StartsWithPrefix(const std::string& name) {
    const std::string_view prefix = ProjectInfo::ResourcePrefix;
    if (name.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        // Only the name is folded to lower case, so ResourcePrefix itself must be written in lower
        // case.
        char c = name[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

// Messages name keys and kinds only: a value may be secret.
std::optional<ProjectInfo> Decode(const std::string& name, const std::string& bytes, std::string& error) {
    // For a resource named "yaxxPa" the rest is "Pa", and a shift of 11 makes it "Al": P is letter
    // 15, and (15 + 11) % 26 = 0.
    const std::string keyText =
        Caesar::Encrypt(name.substr(std::string_view(ProjectInfo::ResourcePrefix).size()), ProjectInfo::NameKeyShift);
    // Plain XXTEA without the XOR pass that bundle files carry.
    auto plain = Yaxx::Decrypt(bytes, EncryptKey(keyText).XxTeaKey());
    if (!plain) {
        error = "cannot decipher the resource";
        return std::nullopt;
    }
    // The last argument turns exceptions off; a parse error comes back as a discarded value.
    Json json = Json::parse(*plain, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        error = "the resource is not a JSON object";
        return std::nullopt;
    }
    std::map<int, Json> dict;
    for (const auto& [member, value] : json.items()) {
        int key = 0;
        auto [end, ec] = std::from_chars(member.data(), member.data() + member.size(), key);
        // The whole name must be the number, so "10x" is refused. "1" and "01" are the same key,
        // and the later one wins.
        if (ec != std::errc() || end != member.data() + member.size()) {
            error = "a member name is not an integer";
            return std::nullopt;
        }
        dict[key] = value;
    }
    return ProjectInfo::CreateFromDict(dict, &error);
}

}  // namespace

// The first matching resource decides: if it fails, no other is tried. The empty record leaves
// EncryptedKey empty, which makes AssetLoader read bundles as plain files.
ProjectInfo ProjectInfo::Load() {
    for (auto& [name, bytes] : platform::Resources::LoadAllTexts("")) {
        if (!StartsWithPrefix(name)) continue;
        std::string error;
        if (auto info = Decode(name, bytes, error)) return *info;
        platform::Log::Error("Load ProjectInfo failed: " + error);
        return {};
    }
    return {};
}

std::optional<ProjectInfo> ProjectInfo::CreateFromDict(const std::map<int, Json>& dict, std::string* error) {
    ProjectInfo info;
    // Driven by the known keys, so a member with another number is ignored.
    for (const auto& [key, field] : kKeys) {
        auto found = dict.find(key);
        if (found == dict.end()) continue;
        const Json& value = found->second;
        // The member pointer's type selects the rule: a string field takes a string, or null as
        // empty, while a bool field takes only true or false, neither null nor 0 or 1.
        bool fits = std::visit(
            [&](auto member) {
                using T = std::remove_reference_t<decltype(info.*member)>;
                if constexpr (std::is_same_v<T, std::string>) {
                    if (value.is_null())
                        info.*member = std::string();
                    else if (value.is_string())
                        info.*member = value.get<std::string>();
                    else
                        return false;
                } else {
                    if (!value.is_boolean()) return false;
                    info.*member = value.get<bool>();
                }
                return true;
            },
            field);
        if (!fits) {
            if (error) *error = "the value of key " + std::to_string(key) + " does not fit its field";
            return std::nullopt;
        }
    }
    return info;
}
