#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/json/JsonRecord.h"

// The save-file layer: one compact JSON record per file "<key>.dat" in the data directory. A missing
// file gives the default; an unreadable one is logged, kept aside as "<key>.dat.broken" (earlier
// copies kept, numbered) so the next save cannot destroy it, and gives the default too. Nothing here
// throws.
class JsonExt {
public:
    template <class T>
    static T SafeLoad(const std::string& fileName, T defaultValue) {
        const auto path = PathOf(fileName);
        std::string text;
        if (!ReadExisting(fileName, path, text)) return defaultValue;
        platform::Json json;
        T record{};
        std::string error;
        if (!platform::detail::ParseText(text, json, &error) ||
            !platform::JsonRead(json, record, &error, "Load " + fileName)) {
            LoadFailed(fileName, path, error);
            return defaultValue;
        }
        return json.is_null() ? defaultValue : record;
    }

    template <class T>
    static void SafeSave(const T& record, const std::string& fileName) {
        WriteText(fileName, platform::JsonToText(record));
    }

    static void SafeDelete(const std::string& fileName);
    static bool Exists(const std::string& fileName);
    // Moves the file aside as an unreadable one is, for a file that read but cannot be used; the name
    // of the copy, or nothing (no file, or logged as failed).
    static std::optional<std::string> KeepAside(const std::string& fileName);
    // Removes the temporary files interrupted saves of the file left behind, unread.
    static void RemoveTemporaries(const std::string& fileName);

private:
    static std::filesystem::path PathOf(const std::string& fileName);
    // False when there is no file, or when it could not be read (then logged as a failed load).
    static bool ReadExisting(const std::string& fileName, const std::filesystem::path& path, std::string& text);
    static void LoadFailed(const std::string& fileName, const std::filesystem::path& path, const std::string& message);
    static std::optional<std::filesystem::path> MoveAside(const std::string& fileName,
                                                          const std::filesystem::path& path);
    static void WriteText(const std::string& fileName, const std::string& text);
};
