/*
 * Expands composite format text by scanning it left to right, replacing numbered placeholders with
 * arguments and copying the rest. FormatArgs hands the text between two braces to
 * AppendPlaceholder, which parses the index and format and lets AppendValue write the argument
 * according to its type. Finite floating-point values first become a Decimal, so both general and
 * fixed notation are made from decimal digits rather than by binary arithmetic. When
 * AppendPlaceholder returns false it has appended nothing, which lets FormatArgs copy the
 * placeholder unchanged.
 */
#include "platform/json/TextFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <system_error>

namespace platform::detail {

namespace {

// Significant digits below which the general format stays in fixed notation.
constexpr int FloatPrecision = 9;
constexpr int DoublePrecision = 15;

// A finite value's shortest round-trip decimal: value = d1.d2...dn x 10^exponent (digits "0" for zero).
struct Decimal {
    std::string digits;
    int exponent = 0;
    bool negative = false;

    bool IsZero() const { return digits == "0"; }
};

// Expects a finite value, since infinities and NaN have no digits to split. 87.35 prints as
// 8.735e+01 and gives digits 8735 with exponent 1; 100 prints as 1e+02 and gives digit 1 with
// exponent 2, without its trailing zeros.
template <class T>
Decimal ToDecimal(T value) {
    char text[64];
    const char* end = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific).ptr;
    const char* at = text;
    Decimal decimal;
    if (*at == '-') {
        decimal.negative = true;
        ++at;
    }
    for (; at != end && *at != 'e'; ++at) {
        if (*at != '.') {
            decimal.digits += *at;
        }
    }
    // Steps over the e and a plus sign, which from_chars rejects; a minus sign is left for it to
    // read.
    at += (at != end && at[1] == '+') ? 2 : 1;
    std::from_chars(at, end, decimal.exponent);
    return decimal;
}

// Fixed notation while the exponent lies in (-5, max(digits, precision)), else d.ddE+XX; zero has no sign.
void AppendGeneral(std::string& out, const Decimal& decimal, int precision) {
    const std::string& digits = decimal.digits;
    const int count = static_cast<int>(digits.size());
    const int exponent = decimal.exponent;
    if (decimal.negative && !decimal.IsZero()) {
        out += '-';
    }
    // Taking the larger of the two keeps long numbers in fixed form: the double 9007199254740992
    // has 16 digits and exponent 15, which a precision of 15 alone would push into E notation.
    if (exponent > -5 && exponent < std::max(count, precision)) {
        // 0.00012 has digits 12 and exponent -4, so three zeros go between the point and the
        // digits.
        if (exponent < 0) {
            out += "0.";
            out.append(static_cast<std::size_t>(-exponent - 1), '0');
            out += digits;
        } else if (count <= exponent + 1) {
            out += digits;
            out.append(static_cast<std::size_t>(exponent + 1 - count), '0');
        } else {
            out.append(digits, 0, static_cast<std::size_t>(exponent + 1));
            out += '.';
            out.append(digits, static_cast<std::size_t>(exponent + 1));
        }
        return;
    }
    out += digits[0];
    if (count > 1) {
        out += '.';
        out.append(digits, 1);
    }
    out += exponent < 0 ? "E-" : "E+";
    if (std::abs(exponent) < 10) {
        out += '0';
    }
    out += std::to_string(std::abs(exponent));
}

// Rounds the decimal digits themselves, half away from zero, so 2.675 gives 2.68 whatever its binary value.
void AppendFixed(std::string& out, const Decimal& decimal, int decimals) {
    const std::string& digits = decimal.digits;
    const int count = static_cast<int>(digits.size());
    const int kept = decimal.exponent + 1 + decimals;  // digits of value x 10^decimals before its point
    std::string scaled;
    if (kept > 0) {
        scaled.assign(digits, 0, static_cast<std::size_t>(std::min(kept, count)));
        scaled.append(static_cast<std::size_t>(std::max(kept - count, 0)), '0');
    }
    // With kept at 0 the first digit alone decides: 0.005 at two decimals keeps nothing, sees the
    // 5 and becomes one hundredth. A negative kept means the value is under a tenth of the last
    // place, so it cannot round up; from count onwards no digit was cut off.
    if (kept >= 0 && kept < count && digits[static_cast<std::size_t>(kept)] >= '5') {
        auto digit = scaled.rbegin();
        for (; digit != scaled.rend() && *digit == '9'; ++digit) {
            *digit = '0';
        }
        // Either all kept digits were 9 or none was kept: 9.995 at two decimals goes from 999 to
        // 000 and then to 1000, giving 10.00.
        if (digit == scaled.rend()) {
            scaled.insert(scaled.begin(), '1');
        } else {
            ++*digit;
        }
    }
    // Pads so that at least one digit stands before the point: a scaled 1 at two decimals becomes
    // 001 and prints as 0.01.
    if (scaled.size() <= static_cast<std::size_t>(decimals)) {
        scaled.insert(0, static_cast<std::size_t>(decimals) + 1 - scaled.size(), '0');
    }
    // The sign is decided after rounding, so -0.004 at two decimals prints as 0.00.
    if (decimal.negative && scaled.find_first_not_of('0') != std::string::npos) {
        out += '-';
    }
    const std::size_t point = scaled.size() - static_cast<std::size_t>(decimals);
    out.append(scaled, 0, point);
    if (decimals > 0) {
        out += '.';
        out.append(scaled, point);
    }
}

template <class T>
void AppendInteger(std::string& out, T value) {
    char text[24];
    out.append(text, std::to_chars(text, text + sizeof text, value).ptr);
}

// Appends the argument; false (and nothing appended) when the format does not apply to it.
bool AppendValue(std::string& out, const FormatArg& arg, std::optional<int> decimals) {
    return std::visit(
        [&](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_floating_point_v<T>) {
                // Tested ahead of the format, so these values print as words even under F2 and
                // ToDecimal receives finite values only.
                if (std::isnan(value)) {
                    out += "NaN";
                } else if (std::isinf(value)) {
                    out += value < 0 ? "-Infinity" : "Infinity";
                } else if (decimals) {
                    AppendFixed(out, ToDecimal(value), *decimals);
                } else {
                    AppendGeneral(out, ToDecimal(value), std::is_same_v<T, float> ? FloatPrecision : DoublePrecision);
                }
            } else if constexpr (std::is_same_v<T, long long> || std::is_same_v<T, unsigned long long>) {
                AppendInteger(out, value);
                // F2 turns the integer 5 into 5.00, while F0 adds no point.
                if (decimals && *decimals > 0) {
                    out += '.';
                    out.append(static_cast<std::size_t>(*decimals), '0');
                }
            } else {
                // Bools, characters and text take no numeric format; returning before the first
                // append keeps the promise that false leaves the output untouched.
                if (decimals) {
                    return false;
                }
                if constexpr (std::is_same_v<T, bool>) {
                    out += value ? "True" : "False";
                } else {
                    out += value;
                }
            }
            return true;
        },
        arg);
}

// "F" or "f" with up to two digits of decimals (two when none are given).
bool ParseFixed(std::string_view formatSpecifier, std::optional<int>& decimals) {
    if (formatSpecifier.empty() || (formatSpecifier[0] != 'F' && formatSpecifier[0] != 'f') ||
        formatSpecifier.size() > 3) {
        return false;
    }
    if (formatSpecifier.size() == 1) {
        decimals = 2;
        return true;
    }
    int count = 0;
    const char* end = formatSpecifier.data() + formatSpecifier.size();
    const auto [last, ec] = std::from_chars(formatSpecifier.data() + 1, end, count);
    // from_chars accepts a minus sign, so F-1 parses and needs the explicit range test; in F2x it
    // stops before the end.
    if (ec != std::errc{} || last != end || count < 0) {
        return false;
    }
    decimals = count;
    return true;
}

// body is the text between the braces: an index, then optionally ':' and a format.
bool AppendPlaceholder(std::string& out, std::string_view body, std::span<const FormatArg> args) {
    const std::size_t colon = body.find(':');
    const std::string_view indexText = body.substr(0, colon);
    const char* end = indexText.data() + indexText.size();
    std::size_t index = 0;
    const auto [last, ec] = std::from_chars(indexText.data(), end, index);
    // An empty index, a space, a sign or a number too large for size_t is refused here, as is an
    // index past the last argument.
    if (ec != std::errc{} || last != end || index >= args.size()) {
        return false;
    }
    std::optional<int> decimals;
    // A bare colon, as in {0:}, counts as a format and is rejected as an empty one.
    if (colon != std::string_view::npos && !ParseFixed(body.substr(colon + 1), decimals)) {
        return false;
    }
    return AppendValue(out, args[index], decimals);
}

}  // namespace

std::string FormatArgs(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16);
    std::size_t at = 0;
    while (at < format.size()) {
        const char c = format[at];
        const bool doubled = at + 1 < format.size() && format[at + 1] == c;
        // Doubled braces are consumed as a pair before a placeholder is looked for, so {{0}} comes
        // out as {0} with no argument inserted.
        if ((c == '{' || c == '}') && doubled) {
            out += c;
            at += 2;
            continue;
        }
        if (c == '{') {
            // Stopping at either kind of brace makes an unclosed one stray: in {a{0} the first
            // brace and the a are copied, and {0} is still filled.
            const std::size_t close = format.find_first_of("{}", at + 1);
            if (close != std::string_view::npos && format[close] == '}') {
                if (!AppendPlaceholder(out, format.substr(at + 1, close - at - 1), args)) {
                    out.append(format, at, close + 1 - at);
                }
                at = close + 1;
                continue;
            }
        }
        out += c;
        ++at;
    }
    return out;
}

}  // namespace platform::detail
