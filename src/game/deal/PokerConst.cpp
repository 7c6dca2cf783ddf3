#include "game/deal/PokerConst.h"

#include <charconv>

std::string PokerConst::DecodingValue(std::string_view text)
{
    if (text == "T" || text == "0") return "10";
    if (text == "1") return "A";
    if (text == "11" || text == "j") return "J";
    if (text == "12" || text == "q") return "Q";
    if (text == "13" || text == "k") return "K";
    return std::string(text);
}

int PokerConst::DecodingNumber(std::string_view text)
{
    if (text == "A") return 1;
    if (text == "T" || text == "0") return 10;
    if (text == "J") return 11;
    if (text == "Q") return 12;
    if (text == "K") return 13;
    int number = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, number);
    return ec == std::errc() && ptr == end ? number : 0;
}
