#pragma once

// Record mapping over nlohmann::ordered_json.
//
// A record lists its fields once, in order, and the same list serves reading and writing:
//
//     struct Stats {
//         int Wins = 0;
//         std::vector<int> Times;
//         template <class V> void Fields(V& v) { v("Wins", Wins); v("Times", Times); }
//     };
//
// Reading ignores unknown members, keeps the current value for missing and null members and fails the
// whole record on a type error, naming the path ("Games[2].Score: expected integer"). An integer outside
// its field type's range reads as the nearest limit, and the top-level read logs one warning naming the
// path ("Piles[3][5]: 9223372036854775807 is out of range; read as 2147483647"): one stray value does not
// cost the rest of the record. Other types join in by specialising JsonConverter<T>.

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

using Json = nlohmann::ordered_json;

// Read: `value` holds the current (default) value; on failure `error` gets a message and `value` may be
// partly changed (JsonRead works on a copy). Read is never called with null: null means absent.
// Write: never throws.
template <class T>
struct JsonConverter;

namespace detail {

// Error paths are built outward, each level putting its step in front of the inner message.
void PrefixMember(std::string_view name, std::string& error);
void PrefixIndex(std::size_t index, std::string& error);
void PrefixKey(std::string_view key, std::string& error);
std::string FinishError(std::string message);

// A value brought into range is reported as a note, whose path the enclosing levels build as they build
// an error's: each marks where the notes of its inner read begin and puts its step in front of them. The
// notes go to the thread's innermost NoteCollector; with none they are logged at once.

class NoteMark {
public:
    NoteMark();
    void PrefixMember(std::string_view name) const;
    void PrefixIndex(std::size_t index) const;
    void PrefixKey(std::string_view key) const;
    // Forgets them: the value they are about was not read.
    void Drop() const;

private:
    void PrefixAll(const std::string& step) const;

    std::vector<std::string>* notes_;
    std::size_t from_;
};

// The notes of one top-level read.
class NoteCollector {
public:
    NoteCollector();
    ~NoteCollector();
    NoteCollector(const NoteCollector&) = delete;
    NoteCollector& operator=(const NoteCollector&) = delete;

    // One warning each, after `source` when given ("Load player: PlayCount: ...").
    void Log(std::string_view source) const;

private:
    std::vector<std::string> notes_;
    std::vector<std::string>* outer_;
};

// Notes that `stored` is outside the field type's range and reads as `limit`.
void NoteClamped(const Json& stored, std::string limit);

// Appends without the ordered map's linear search for an existing name: callers' names are unique.
void AppendMember(Json& object, std::string_view name, Json value);

struct FieldProbe {
    template <class F>
    void operator()(std::string_view name, F& field);
};

// Stops at the first member that does not read; or, given `unread`, reads on, leaving such a member as
// it was and listing its fault ("uid: expected string").
class FieldReader {
public:
    FieldReader(const Json::object_t& members, std::string& error, std::vector<std::string>* unread = nullptr)
        : members_(members), error_(error), unread_(unread) {}

    template <class F>
    void operator()(std::string_view name, F& field) {
        if (failed_) {
            return;
        }
        const Json* member = Find(name);
        if (member == nullptr || member->is_null()) {
            return;
        }
        const NoteMark notes;
        if (unread_ == nullptr) {
            if (!JsonConverter<F>::Read(*member, field, error_)) {
                PrefixMember(name, error_);
                failed_ = true;
                return;
            }
            notes.PrefixMember(name);
            return;
        }
        F value = field;
        std::string error;
        if (JsonConverter<F>::Read(*member, value, error)) {
            field = std::move(value);
            notes.PrefixMember(name);
        } else {
            notes.Drop();
            PrefixMember(name, error);
            unread_->push_back(FinishError(std::move(error)));
        }
    }

    bool Failed() const { return failed_; }

private:
    const Json* Find(std::string_view name);

    const Json::object_t& members_;
    std::string& error_;
    std::vector<std::string>* unread_;
    std::size_t next_ = 0;
    bool failed_ = false;
};

class FieldWriter {
public:
    template <class F>
    void operator()(std::string_view name, const F& field) {
        AppendMember(object_, name, JsonConverter<F>::Write(field));
    }

    Json Take() { return std::move(object_); }

private:
    Json object_ = Json::object();
};

// The value of a float as the double of its shortest decimal text, so 87.35f is written as 87.35.
double FloatToJsonNumber(float value);

bool ParseText(std::string_view text, Json& json, std::string* error);
std::string DumpText(const Json& json, int indent);

}  // namespace detail

template <class T>
concept JsonRecord = requires(T& record, detail::FieldProbe& probe) {
    record.Fields(probe);
};

template <>
struct JsonConverter<bool> {
    static bool Read(const Json& json, bool& value, std::string& error) {
        if (!json.is_boolean()) {
            error = "expected boolean";
            return false;
        }
        value = json.get<bool>();
        return true;
    }
    static Json Write(bool value) { return Json(value); }
};

template <class T>
requires(std::integral<T> && !std::same_as<T, bool>) struct JsonConverter<T> {
    static bool Read(const Json& json, T& value, std::string& error) {
        if (json.is_number_unsigned()) {
            value = InRange(json, json.get<std::uint64_t>());
        } else if (json.is_number_integer()) {
            value = InRange(json, json.get<std::int64_t>());
        } else {
            error = "expected integer";
            return false;
        }
        return true;
    }
    static Json Write(T value) {
        if constexpr (std::is_signed_v<T>) {
            return Json(static_cast<std::int64_t>(value));
        } else {
            return Json(static_cast<std::uint64_t>(value));
        }
    }

private:
    template <class N>
    static T InRange(const Json& stored, N number) {
        if (std::in_range<T>(number)) {
            return static_cast<T>(number);
        }
        const T limit = std::cmp_less(number, 0) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
        detail::NoteClamped(stored, std::to_string(limit));
        return limit;
    }
};

template <std::floating_point T>
struct JsonConverter<T> {
    static bool Read(const Json& json, T& value, std::string& error) {
        if (!json.is_number()) {
            error = "expected number";
            return false;
        }
        const auto number = json.get<double>();
        if constexpr (std::same_as<T, float>) {
            // Up to half a step above the largest float still names it, as its own shortest text does.
            constexpr double max = std::numeric_limits<float>::max();
            constexpr double limit = max + 0x1p103;
            if (std::abs(number) >= limit) {
                error = "value out of range";
                return false;
            }
            value = static_cast<float>(std::clamp(number, -max, max));
        } else {
            value = static_cast<T>(number);
        }
        return true;
    }
    static Json Write(T value) {
        if constexpr (std::same_as<T, float>) {
            return Json(detail::FloatToJsonNumber(value));
        } else {
            return Json(static_cast<double>(value));
        }
    }
};

template <class T>
requires std::is_enum_v<T>
struct JsonConverter<T> {
    using Underlying = std::underlying_type_t<T>;
    static bool Read(const Json& json, T& value, std::string& error) {
        Underlying number{};
        if (!JsonConverter<Underlying>::Read(json, number, error)) {
            return false;
        }
        value = static_cast<T>(number);
        return true;
    }
    static Json Write(T value) { return JsonConverter<Underlying>::Write(static_cast<Underlying>(value)); }
};

template <>
struct JsonConverter<std::string> {
    static bool Read(const Json& json, std::string& value, std::string& error) {
        if (!json.is_string()) {
            error = "expected string";
            return false;
        }
        value = json.get_ref<const std::string&>();
        return true;
    }
    static Json Write(const std::string& value) { return Json(value); }
};

template <JsonRecord T>
struct JsonConverter<T> {
    // Reads into the current value, so members missing from the text keep theirs.
    static bool Read(const Json& json, T& value, std::string& error) {
        if (!json.is_object()) {
            error = "expected object";
            return false;
        }
        detail::FieldReader reader(json.get_ref<const Json::object_t&>(), error);
        value.Fields(reader);
        return !reader.Failed();
    }
    static Json Write(const T& value) {
        detail::FieldWriter writer;
        // Fields needs a non-const record, but the writer only takes const references to the fields.
        const_cast<T&>(value).Fields(writer);
        return writer.Take();
    }
};

template <class T>
struct JsonConverter<std::optional<T>> {
    static bool Read(const Json& json, std::optional<T>& value, std::string& error) {
        if (!value) {
            value.emplace();
        }
        return JsonConverter<T>::Read(json, *value, error);
    }
    static Json Write(const std::optional<T>& value) { return value ? JsonConverter<T>::Write(*value) : Json(nullptr); }
};

// Replaced as a whole; a null element is the element type's default.
template <class T, class Allocator>
struct JsonConverter<std::vector<T, Allocator>> {
    static bool Read(const Json& json, std::vector<T, Allocator>& value, std::string& error) {
        if (!json.is_array()) {
            error = "expected array";
            return false;
        }
        std::vector<T, Allocator> items;
        items.reserve(json.size());
        for (const Json& element : json) {
            T item{};
            if (!element.is_null()) {
                const detail::NoteMark notes;
                if (!JsonConverter<T>::Read(element, item, error)) {
                    detail::PrefixIndex(items.size(), error);
                    return false;
                }
                notes.PrefixIndex(items.size());
            }
            items.push_back(std::move(item));
        }
        value = std::move(items);
        return true;
    }
    static Json Write(const std::vector<T, Allocator>& value) {
        Json array = Json::array();
        for (const auto& item : value) {
            array.push_back(JsonConverter<T>::Write(item));
        }
        return array;
    }
};

// A map that keeps its entries in the order they were added (a JSON object's member order when read);
// lookups are linear, for short tables whose order means something.
template <class K, class T>
using OrderedMap = nlohmann::ordered_map<K, T>;

namespace detail {

template <class K>
concept JsonMapKey = std::same_as<K, std::string> ||(std::integral<K> && !std::same_as<K, bool>);

// An object whose member names are the keys as text; replaced as a whole; a null value is the default.
template <class Map, class K, class T>
struct MapConverter {
    static bool Read(const Json& json, Map& value, std::string& error) {
        if (!json.is_object()) {
            error = "expected object";
            return false;
        }
        Map items;
        for (const auto& [text, element] : json.get_ref<const Json::object_t&>()) {
            K key{};
            T item{};
            const detail::NoteMark notes;
            const bool keyRead = ParseKey(text, key);
            if (!keyRead) {
                error = "expected integer key";
            }
            if (!keyRead || (!element.is_null() && !JsonConverter<T>::Read(element, item, error))) {
                detail::PrefixKey(text, error);
                return false;
            }
            notes.PrefixKey(text);
            items[std::move(key)] = std::move(item);
        }
        value = std::move(items);
        return true;
    }
    static Json Write(const Map& value) {
        Json object = Json::object();
        for (const auto& [key, item] : value) {
            detail::AppendMember(object, KeyText(key), JsonConverter<T>::Write(item));
        }
        return object;
    }

private:
    static bool ParseKey(const std::string& text, K& key) {
        if constexpr (std::same_as<K, std::string>) {
            key = text;
            return true;
        } else {
            const char* end = text.data() + text.size();
            const auto [last, ec] = std::from_chars(text.data(), end, key);
            return ec == std::errc{} && last == end;
        }
    }
    static std::string KeyText(const K& key) {
        if constexpr (std::same_as<K, std::string>) {
            return key;
        } else {
            char buffer[24];
            const auto result = std::to_chars(buffer, buffer + sizeof buffer, key);
            return std::string(buffer, result.ptr);
        }
    }
};

}  // namespace detail

template <detail::JsonMapKey K, class T, class Compare, class Allocator>
struct JsonConverter<std::map<K, T, Compare, Allocator>>
    : detail::MapConverter<std::map<K, T, Compare, Allocator>, K, T> {};

template <detail::JsonMapKey K, class T>
struct JsonConverter<OrderedMap<K, T>> : detail::MapConverter<OrderedMap<K, T>, K, T> {};

// Reads `json` into `value`. On failure `value` is left exactly as it was and `error` (when given) names
// the path and the fault. A null `json` succeeds and leaves `value` as it was. Each value brought into
// range is logged as a warning after `source`, which names the file or record.
template <class T>
bool JsonRead(const Json& json, T& value, std::string* error = nullptr, std::string_view source = {}) {
    if (json.is_null()) {
        return true;
    }
    T copy = value;
    std::string message;
    const detail::NoteCollector notes;
    if (!JsonConverter<T>::Read(json, copy, message)) {
        if (error != nullptr) {
            *error = detail::FinishError(std::move(message));
        }
        return false;
    }
    value = std::move(copy);
    notes.Log(source);
    return true;
}

// Reads each member of the object `json` into `record` on its own: a member that does not read keeps the
// record's value, and its path and fault are added to `unread`. False, with `record` as it was and
// `error` set, only when `json` is neither an object nor null (null reads nothing). Values brought into
// range are logged as JsonRead logs them.
template <JsonRecord T>
bool JsonReadMembers(const Json& json, T& record, std::vector<std::string>& unread, std::string* error = nullptr,
                     std::string_view source = {}) {
    if (json.is_null()) {
        return true;
    }
    if (!json.is_object()) {
        if (error != nullptr) {
            *error = "expected object";
        }
        return false;
    }
    std::string unused;
    const detail::NoteCollector notes;
    detail::FieldReader reader(json.get_ref<const Json::object_t&>(), unused, &unread);
    record.Fields(reader);
    notes.Log(source);
    return true;
}

template <class T>
Json JsonWrite(const T& value) {
    return JsonConverter<T>::Write(value);
}

// Parses and reads; text that does not parse fails with the parser's message.
template <class T>
bool JsonFromText(std::string_view text, T& value, std::string* error = nullptr, std::string_view source = {}) {
    Json json;
    return detail::ParseText(text, json, error) && JsonRead(json, value, error, source);
}

// Compact with indent -1; invalid UTF-8 in texts is written as U+FFFD.
template <class T>
std::string JsonToText(const T& value, int indent = -1) {
    return detail::DumpText(JsonWrite(value), indent);
}

}  // namespace platform
