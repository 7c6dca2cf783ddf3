/*
 * Checks a formatter with numbered placeholders through tables of calls and the text they should
 * give. A row's Format call runs while its table is built, and ExpectAll then compares the
 * finished strings. The tables cover fixed decimals, plain floats, the other argument types and
 * doubled braces. The last one shows that a placeholder which cannot be filled stays visible in
 * the output.
 */
#include "platform/json/TextFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace {

using platform::Format;

struct Case {
    std::string got;
    const char* want;
};

// The row number, counted from 0, tells which call failed, since the expected text alone may occur
// twice. EXPECT lets the remaining rows run.
void ExpectAll(std::initializer_list<Case> cases) {
    int row = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(c.got, c.want) << "row " << row;
        ++row;
    }
}

TEST(TextFormat, FixedRoundsTheShortestDecimalHalfAwayFromZero) {
    // Rounding starts from the shortest decimal text, not from the stored bits: 2.675 is held as
    // slightly less, yet gives 2.68. Ties go away from zero, so 2.5 gives 3 and -2.5 gives -3. A
    // result of zero loses its minus sign, as -0.004 does. F without a number means two decimals.
    // The largest 64-bit integer keeps all its digits, which a detour through double would lose.
    ExpectAll({
        {Format("{0:F2}", 2.675), "2.68"},
        {Format("{0:F2}", 1.005), "1.01"},
        {Format("{0:F2}", 0.125), "0.13"},
        {Format("{0:F2}", -0.125), "-0.13"},
        {Format("{0:F1}", 87.35f), "87.4"},
        {Format("{0:F0}", 0.5), "1"},
        {Format("{0:F0}", 2.5), "3"},
        {Format("{0:F0}", -2.5), "-3"},
        {Format("{0:F2}", 9.995), "10.00"},
        {Format("{0:F2}", 0.005), "0.01"},
        {Format("{0:F2}", 0.004), "0.00"},
        {Format("{0:F2}", 0.0004), "0.00"},
        {Format("{0:F2}", -0.004), "0.00"},
        {Format("{0:F2}", -0.0), "0.00"},
        {Format("{0:F3}", 1.5f), "1.500"},
        {Format("{0:F0}", 123.456), "123"},
        {Format("{0:F2}", 1e20), "100000000000000000000.00"},
        {Format("{0:F12}", 1e-10), "0.000000000100"},
        {Format("{0:F}", 3.14159), "3.14"},
        {Format("{0:f1}", 0.25), "0.3"},
        {Format("{0:F2}", 5), "5.00"},
        {Format("{0:F0}", -7), "-7"},
        {Format("{0:F1}", std::uint64_t{18446744073709551615u}), "18446744073709551615.0"},
        {Format("{0:F2}", std::numeric_limits<double>::quiet_NaN()), "NaN"},
        {Format("{0:F2}", -std::numeric_limits<float>::infinity()), "-Infinity"},
    });
}

TEST(TextFormat, FloatsWithoutFormatUseTheirShortestText) {
    // Small numbers turn to exponent form below 0.0001. For large ones the digits count too: 1e15
    // becomes 1E+15, while 1234567890123456.7 is larger but stays plain. It ends in .8 because the
    // nearest double ends in .75 and the shortest text that leads back to it is printed. Exponents
    // have at least two digits.
    ExpectAll({
        {Format("{0}", 87.35f), "87.35"},
        {Format("{0}", 3.0f), "3"},
        {Format("{0}", 0.1f), "0.1"},
        {Format("{0}", 0.1), "0.1"},
        {Format("{0}", -2.5), "-2.5"},
        {Format("{0}", -0.0), "0"},
        {Format("{0}", 0.0001), "0.0001"},
        {Format("{0}", 0.000123), "0.000123"},
        {Format("{0}", 0.00001), "1E-05"},
        {Format("{0}", 1.5e-7f), "1.5E-07"},
        {Format("{0}", 100000000.0f), "100000000"},
        {Format("{0}", 1e9f), "1E+09"},
        {Format("{0}", 16777216.0f), "16777216"},
        {Format("{0}", 123456789012345.0), "123456789012345"},
        {Format("{0}", 1e15), "1E+15"},
        {Format("{0}", 1234567890123456.7), "1234567890123456.8"},
        {Format("{0}", 1.5e300), "1.5E+300"},
        {Format("{0}", std::numeric_limits<float>::max()), "3.4028235E+38"},
        {Format("{0}", std::numeric_limits<double>::denorm_min()), "5E-324"},
        {Format("{0}", std::numeric_limits<double>::infinity()), "Infinity"},
        {Format("{0}", std::numeric_limits<float>::quiet_NaN()), "NaN"},
    });
}

enum class Area { Stock, Tableau, Fundamental };
// The char underneath must not make it print as a letter: the result is 65, not A.
enum class Code : char { A = 65 };

TEST(TextFormat, FormatsEachArgumentType) {
    const std::string text = "text";
    // A null string prints as nothing, so the expected text below ends with a space.
    const char* none = nullptr;
    // 8-bit integers print as numbers although they are character types in C++, while a plain char
    // prints as a character. Arguments may be used in any order and more than once, and an index
    // may have leading zeros.
    ExpectAll({
        {Format("{0}|{1}|{2}|{3}", 42, -7LL, std::uint8_t{200}, std::int8_t{-5}), "42|-7|200|-5"},
        {Format("{0}|{1}", std::numeric_limits<long long>::min(), std::numeric_limits<unsigned long long>::max()),
         "-9223372036854775808|18446744073709551615"},
        {Format("{0} {1}", true, false), "True False"},
        {Format("[{0}]", 'x'), "[x]"},
        {Format("{0} {1} {2} {3}", text, std::string_view("view"), "literal", none), "text view literal "},
        {Format("{0} {1}", Area::Fundamental, Code::A), "2 65"},
        {Format("{1}{0}{1}", "a", "b"), "bab"},
        {Format("{00}{01}", 1, 2), "12"},
        {Format("no placeholders"), "no placeholders"},
        {Format("Load {0} failed: {1}", "player", std::string("bad")), "Load player failed: bad"},
    });
}

TEST(TextFormat, DoubledBracesAreLiteral) {
    // In {{{0}}} the first two braces give one literal brace, the third opens the placeholder, and
    // the closing braces mirror that.
    ExpectAll({
        {Format("{{0}}", 1), "{0}"},
        {Format("{{{0}}}", 1), "{1}"},
        {Format("a}}b{{c"), "a}b{c"},
    });
}

TEST(TextFormat, PlaceholdersItCannotFillStayAsWritten) {
    // A missing index, anything but digits in its place, or a format that does not suit the
    // argument leaves the placeholder as it was, braces included. The text around it is still
    // handled: in "{ {0}" the lone brace stays and the placeholder is filled. In "{0}}" the first
    // closing brace ends the placeholder and the second is literal.
    ExpectAll({
        {Format("{1}", 1), "{1}"},
        {Format("{0}"), "{0}"},
        {Format("{}", 1), "{}"},
        {Format("{-1}", 1), "{-1}"},
        {Format("{x}", 1), "{x}"},
        {Format("{0 }", 1), "{0 }"},
        {Format("{0,5}", 1), "{0,5}"},
        {Format("{99999999999999999999999}", 1), "{99999999999999999999999}"},
        {Format("{0:X}", 1), "{0:X}"},
        {Format("{0:F2x}", 1.0), "{0:F2x}"},
        {Format("{0:F100}", 1.0), "{0:F100}"},
        {Format("{0:F-1}", 1.0), "{0:F-1}"},
        {Format("{0:}", 1), "{0:}"},
        {Format("{0:F2}", "text"), "{0:F2}"},
        {Format("{0:F2}", true), "{0:F2}"},
        {Format("open {0", 1), "open {0"},
        {Format("{ {0}", 1), "{ 1"},
        {Format("close }", 1), "close }"},
        {Format("{0}}", 1), "1}"},
        {Format("{", 1), "{"},
        {Format("}", 1), "}"},
    });
}

}  // namespace
