#pragma once

#include <charconv>
#include <cstddef>
#include <iterator>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/Random.h"

namespace Utils::Extension {

// Parsers of texts. They ignore the process locale and give the default when the text does not parse.

// A 32-bit integer with an optional sign; white space around it is allowed.
int GetInt(std::string_view value, int defaultValue);
// A single-precision number; white space around it is allowed.
float GetFloat(std::string_view value, float defaultValue);
// The word true or false in any letter case; white space around it is allowed.
bool GetBool(std::string_view value, bool defaultValue);

std::string_view TrimWhiteSpace(std::string_view text);

// The member names of an enumeration for GetEnum; specialise it beside the enumeration:
//     template <> struct Utils::Extension::EnumMembers<ESuit> {
//         static constexpr std::pair<std::string_view, ESuit> Members[] = {{"Spade", ESuit::Spade}, ...};
//     };
template <class T>
struct EnumMembers;

// The member named by the value (exactly), or given by its number, or the member with value 0.
template <class T>
requires std::is_enum_v<T> T GetEnum(std::string_view value) {
    value = TrimWhiteSpace(value);
    for (const auto& [name, member] : EnumMembers<T>::Members) {
        if (name == value) return member;
    }
    std::underlying_type_t<T> number{};
    const char* end = value.data() + value.size();
    const auto [last, ec] = std::from_chars(value.data(), end, number);
    if (!value.empty() && ec == std::errc{} && last == end) return static_cast<T>(number);
    return T{};
}

template <class Set, class Range>
void AddRange(Set& set, const Range& newSet) {
    set.insert(std::begin(newSet), std::end(newSet));
}

// An element at a random index, removed from the list when `autoRemove`. An empty list logs an error and
// gives the type's default.
template <class T>
T RandomItem(std::vector<T>& list, bool autoRemove) {
    if (list.empty()) {
        platform::Log::Error("长度为0，无法随机。");
        return T{};
    }
    const int index = platform::Random::Range(0, static_cast<int>(list.size()));
    T item = list[static_cast<std::size_t>(index)];
    if (autoRemove) list.erase(list.begin() + index);
    return item;
}

// The key, or the value, at a random position of the map's key sequence; an empty map gives the default.
template <class Map>
typename Map::key_type RandomKey(const Map& map) {
    if (map.empty()) return typename Map::key_type{};
    return std::next(map.begin(), platform::Random::Range(0, static_cast<int>(map.size())))->first;
}

template <class Map>
typename Map::mapped_type RandomValue(const Map& map) {
    if (map.empty()) return typename Map::mapped_type{};
    return std::next(map.begin(), platform::Random::Range(0, static_cast<int>(map.size())))->second;
}

// Shuffles [startIndex, endIndex) in place, from the back: each element swaps with a random one at or before
// it. The range is held within the list.
template <class T>
void RandomSort(std::vector<T>& list, int startIndex, int endIndex) {
    const int count = static_cast<int>(list.size());
    if (startIndex < 0) startIndex = 0;
    if (endIndex > count) endIndex = count;
    for (int i = endIndex - 1; i > startIndex; --i) {
        const int j = platform::Random::Range(startIndex, i + 1);
        std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
    }
}

template <class T>
void RandomSort(std::vector<T>& list) {
    RandomSort(list, 0, static_cast<int>(list.size()));
}

}  // namespace Utils::Extension
