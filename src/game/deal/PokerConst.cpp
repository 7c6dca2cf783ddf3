/*
 * Normalises rank text, turns it into numbers and builds suit symbols and card face URLs. Decoders
 * call DecodingValue first and DecodingNumber on its result, because the second accepts fewer
 * spellings. The URL depends on the saved style, so the same card can give different results after
 * a style change.
 */
#include "game/deal/PokerConst.h"

#include <charconv>

#include "core/data/SettingDataManger.h"
#include "core/style/StyleConfig.h"
#include "platform/json/TextFormat.h"

// "1" must become "A" while "0" becomes "10", which lets single-character seed ranks cover the
// whole suit.
std::string PokerConst::DecodingValue(std::string_view text) {
    if (text == "T" || text == "0") return "10";
    if (text == "1") return "A";
    if (text == "11" || text == "j") return "J";
    if (text == "12" || text == "q") return "Q";
    if (text == "13" || text == "k") return "K";
    return std::string(text);
}

// Lower-case "j", "q" and "k" are not known here and give 0 unless DecodingValue has run first.
// The range is not checked either: "25" returns 25.
int PokerConst::DecodingNumber(std::string_view text) {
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

std::string PokerConst::GetPokerTypeStr(PokerType type) {
    switch (type) {
    case PokerType::Spade: return "\u2660\uFE0F";
    case PokerType::Diamond: return "\u2666\uFE0F";
    case PokerType::Club: return "\u2663\uFE0F";
    case PokerType::Heart: return "\u2665\uFE0F";
    default: return {};
    }
}

std::string PokerConst::GetPokerUrl(PokerType type, int number) {
    using Managers::UI::Dialogs::Style::StyleConfig;
    using Managers::UI::Dialogs::Style::StyleMode;
    if (type == PokerType::None) type = PokerType::Club;
    const char* suit = "Club";
    switch (type) {
    case PokerType::Spade: suit = "Spade"; break;
    case PokerType::Diamond: suit = "Diamond"; break;
    case PokerType::Heart: suit = "Heart"; break;
    default: break;
    }
    std::string pattern = "ui://Common/Front{0}{1}_##";
    const auto& settings = SettingDataManger::Instance();
    // Settings are read only once save data exists; before that the default pattern stands.
    if (settings.GlobalSaveData) {
        const auto& faces = StyleConfig::PokerSuitDictionary;
        if (auto it = faces.find(static_cast<StyleMode>(settings.Style())); it != faces.end()) pattern = it->second;
    }
    return platform::Format(pattern, suit, number);
}
