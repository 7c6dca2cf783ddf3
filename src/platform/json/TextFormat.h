#pragma once

// Composite formatting: "{0}" inserts an argument, "{0:F2}" a number fixed to two decimals (rounding the
// shortest decimal text half away from zero), "{{" and "}}" are braces. Never throws: a placeholder it
// cannot fill (stray brace, bad index, unknown format) stays in the text as written.
//
// Without a format: integers in decimal, floats and doubles as their shortest round-trip text in their own
// precision ("87.35", "3", "1E+20"), bools as "True"/"False", enums as their integer.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace platform {

namespace detail {

using FormatArg = std::variant<long long, unsigned long long, float, double, bool, char, std::string_view>;

template <class T>
FormatArg IntegerArg(T value) {
    if constexpr (std::is_signed_v<T>) {
        return FormatArg(std::in_place_type<long long>, static_cast<long long>(value));
    } else {
        return FormatArg(std::in_place_type<unsigned long long>, static_cast<unsigned long long>(value));
    }
}

template <class T>
FormatArg MakeFormatArg(const T& value) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, char> || std::is_same_v<T, float> ||
                  std::is_same_v<T, double>) {
        return FormatArg(std::in_place_type<T>, value);
    } else if constexpr (std::is_enum_v<T>) {
        return IntegerArg(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T>) {
        return IntegerArg(value);
    } else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
        return FormatArg(std::in_place_type<std::string_view>,
                         value != nullptr ? std::string_view(value) : std::string_view());
    } else {
        static_assert(std::is_convertible_v<const T&, std::string_view>, "Format: unsupported argument type");
        return FormatArg(std::in_place_type<std::string_view>, std::string_view(value));
    }
}

std::string FormatArgs(std::string_view format, std::span<const FormatArg> args);

}  // namespace detail

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    const std::array<detail::FormatArg, sizeof...(Args)> list{detail::MakeFormatArg(args)...};
    return detail::FormatArgs(format, list);
}

}  // namespace platform
