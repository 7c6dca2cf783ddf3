/*
 * Decodes letter groups into a deal, one card per letter. Decode walks the groups in order and
 * appends straight to tableConfig, so the seed's own order becomes the laying order. Group lengths
 * are not checked here, and a wrong count shows only in the finished deck.
 */
#include "game/deal/LoadTablePenko.h"

#include <string>

namespace {

constexpr int ColumnCount = 7;

// a and A are 1, z and Z 26; any other character 0.
int GetAlphabetPosition(char c) {
    if (c >= 'a' && c <= 'z') return c - 'a' + 1;
    if (c >= 'A' && c <= 'Z') return c - 'A' + 1;
    return 0;
}

// The alphabet half and the letter case together pick the suit: 'q' is 17, a lower-case letter
// past 13, so it is the Four of Hearts.
PokerInfo DecodeLetter(char c, CardPos pos, bool isFlip) {
    const int p = GetAlphabetPosition(c);
    const bool lower = c >= 'a' && c <= 'z';
    PokerType type = PokerType::Club;
    int rank = p;
    if (p >= 1 && p <= 13) {
        type = lower ? PokerType::Club : PokerType::Diamond;
    } else if (p >= 14) {
        type = lower ? PokerType::Heart : PokerType::Spade;
        rank = p - 13;
    }
    // The detour through text settles the odd case: a non-letter has rank 0, which the normaliser
    // reads as "10". Real ranks come back unchanged.
    const int number = PokerConst::DecodingNumber(PokerConst::DecodingValue(std::to_string(rank)));
    return PokerInfo(type, number, pos, isFlip);
}

}  // namespace

std::string_view LoadTablePenko::DefaultSeed() const {
    return "r,1;VL,1;MWi,1;ItFJ,1;yONTa,1;eDmlpA,1;sHbSoKk,1;qncxQzUjBvGfdwERgYZCXuhP,0";
}

void LoadTablePenko::Decode(const std::string&, std::string_view seed) {
    auto& cards = tableConfig.allCards;
    int group = 0;
    for (std::size_t start = 0;; ++group) {
        const std::size_t end = seed.find(';', start);
        std::string_view letters = seed.substr(start, end - start);  // to the end when there is no ';'
        // Without a comma, find returns npos and the whole group is kept.
        letters = letters.substr(0, letters.find(','));
        for (std::size_t i = 0; i < letters.size(); ++i) {
            // Groups from the eighth on all map to the stock, each restarting at y = 0.
            const CardPos pos{group < ColumnCount ? group : PokerConst::DealAreaIndex, static_cast<int>(i)};
            // The size is tested before the card is added, so the last letter of a group is face
            // up only while fewer than 28 cards are laid; the stock after a full tableau stays
            // face down.
            const bool isFlip = cards.size() < static_cast<std::size_t>(TableauCount) && i + 1 == letters.size();
            cards.push_back(DecodeLetter(letters[i], pos, isFlip));
        }
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    tableConfig.DataChannel = DataChannel::Penko;
}
