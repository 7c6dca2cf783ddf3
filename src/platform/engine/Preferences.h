#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

// The engine's key-value preferences store: int and text values under text keys, kept in memory
// and written, as one JSON object, only by Save(). Main thread only.
class Preferences {
public:
    static constexpr const char* FileName = "prefs.json";

    static Preferences& Instance();

    // Reads the store from `path` and makes it the file Save() writes, after removing what
    // interrupted saves left. A missing file gives an empty store; a broken one is kept aside as
    // "prefs.json.broken" (numbered like the save files' copies) and gives an empty store and one
    // warning.
    void Load(const std::filesystem::path& path);
    // Back to an empty store that has no file (Save() then writes nothing).
    void ResetForTests();

    // The default when the key is absent or holds another type.
    int GetInt(const std::string& key, int defaultValue = 0) const;
    void SetInt(const std::string& key, int value);
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;
    bool HasText(const std::string& key) const;

    // For a caller that could not read all of its value: a copy of the file as it is goes aside
    // ("prefs.json.broken", numbered like the save files' copies) before a Save replaces it. The
    // copy's path, or nothing with `error` set (also when no file has been loaded).
    std::optional<std::filesystem::path> KeepCopyAside(std::string* error) const;

    // Writes the whole store atomically. False when the write fails (logged as an error) and,
    // silently, when no file has been loaded: the store then lives in memory only.
    bool Save();

private:
    Preferences() = default;

    nlohmann::ordered_json values_ = nlohmann::ordered_json::object();
    std::filesystem::path path_;
};

}  // namespace platform
