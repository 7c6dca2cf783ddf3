/*
 * Keeps the preferences as one ordered JSON object in memory, filled by Load and written back
 * whole by Save. Load lets in only text and 32-bit integers, the same two types the setters store,
 * and the getters rely on that. A file that cannot be parsed costs its values but not the
 * start-up: it is set aside and the store begins empty.
 */
#include "platform/engine/Preferences.h"

#include <limits>

#include "platform/engine/FileIO.h"
#include "platform/engine/Log.h"
#include "platform/json/JsonParse.h"
#include "platform/json/JsonRecord.h"

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

bool IsInt32(const Json& value) {
    // Unsigned values must be tested first, because is_number_integer is true for them too. Read
    // as int64_t, 18446744073709551615 would become -1 and pass; here it is refused, as is
    // 2147483648. A number with a fraction part, even 3.0, falls through to false.
    if (value.is_number_unsigned()) return value.get<uint64_t>() <= uint64_t(std::numeric_limits<int>::max());
    if (value.is_number_integer()) {
        auto v = value.get<int64_t>();
        return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
    }
    return false;
}

}  // namespace

Preferences& Preferences::Instance() {
    static Preferences instance;
    return instance;
}

void Preferences::Load(const std::filesystem::path& path) {
    // Set before anything is read, so Save has its target even when the file is missing or broken.
    path_ = path;
    values_ = Json::object();
    RemoveTemporaries(path);
    auto text = ReadFile(path);
    if (!text) return;

    Json parsed;
    // Valid JSON whose root is not an object, such as [1], counts as broken too.
    if (!ParseJson(*text, parsed) || !parsed.is_object()) {
        std::string error;
        const auto aside = KeepAside(path, &error);
        Log::Warning("Preferences file " + path.string() + " is broken; " +
                     (aside ? "kept as " + aside->filename().string() : "keeping it aside failed: " + error) +
                     "; starting with empty preferences");
        return;
    }
    // Only the two value types the store knows survive; an int outside 32 bits is not an int.
    // The parsed names are unique, so they are appended without the ordered map's search.
    size_t dropped = 0;
    for (auto& [key, value] : parsed.items()) {
        if (value.is_string() || IsInt32(value))
            detail::AppendMember(values_, key, std::move(value));
        else
            ++dropped;
    }
    // The ignored values are still in the file at this point; the next Save writes the store
    // without them.
    if (dropped > 0) {
        Log::Warning("Preferences file " + path.string() + ": ignored " + std::to_string(dropped) +
                     " value(s) that are neither int nor text");
    }
}

void Preferences::ResetForTests() {
    values_ = Json::object();
    path_.clear();
}

int Preferences::GetInt(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    // The conversion cannot cut the number short, since Load and SetInt admit only values that fit
    // an int.
    return it != values_.end() && it->is_number_integer() ? it->get<int>() : defaultValue;
}

// Replaces whatever the key held, a text included. An existing key keeps its place in the file and
// a new one goes to the end.
void Preferences::SetInt(const std::string& key, int value) { values_[key] = value; }

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = values_.find(key);
    return it != values_.end() && it->is_string() ? it->get<std::string>() : defaultValue;
}

void Preferences::SetString(const std::string& key, const std::string& value) { values_[key] = value; }

bool Preferences::HasKey(const std::string& key) const { return values_.contains(key); }

// Tells a stored empty text from an absent one, which GetString with its default cannot.
bool Preferences::HasText(const std::string& key) const {
    auto it = values_.find(key);
    return it != values_.end() && it->is_string();
}

std::optional<std::filesystem::path> Preferences::KeepCopyAside(std::string* error) const {
    if (path_.empty()) {
        if (error) *error = "the preferences have no file";
        return std::nullopt;
    }
    // The qualifier is needed: inside the class the plain name finds this member, not the free
    // function.
    return platform::KeepCopyAside(path_, error);
}

bool Preferences::Save() {
    if (path_.empty()) return false;
    // Invalid UTF-8 in a stored text is replaced rather than making the dump throw.
    std::string text = values_.dump(2, ' ', false, Json::error_handler_t::replace);
    std::string error;
    // A failed write leaves the values in memory, so a later Save can try again.
    if (!WriteFileAtomic(path_, text + "\n", &error)) {
        Log::Error("Saving preferences failed: " + error);
        return false;
    }
    return true;
}

}  // namespace platform
