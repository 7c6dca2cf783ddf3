/*
 * Decodes comma-separated card numbers into a deal. Decode first splits the whole seed into
 * entries, then picks the tableau cards out of entries 24 to 51 through DunmereCol, and last walks
 * entries 23 down to 0 for the stock. Malformed or missing entries raise no error here; the caller
 * has to check the finished deck.
 */
#include "game/deal/LoadTableDunmere.h"

#include <array>
#include <charconv>

namespace {

constexpr int StockCount = 24;

// The k-th card of the column-order tableau is the tableau entry DunmereCol[k] (1-based, from entry 25).
constexpr std::array<int, 28> DunmereCol = {28, 27, 21, 26, 20, 15, 25, 19, 14, 10, 24, 18, 13, 9,
                                            6,  23, 17, 12, 8,  5,  3,  22, 16, 11, 7,  4,  2,  1};

// A piece that is not a whole integer (spaces around it allowed) reads as 0.
int ReadNumber(std::string_view piece) {
    while (!piece.empty() && piece.front() == ' ') piece.remove_prefix(1);
    while (!piece.empty() && piece.back() == ' ') piece.remove_suffix(1);
    int n = 0;
    const char* end = piece.data() + piece.size();
    const auto [ptr, ec] = std::from_chars(piece.data(), end, n);
    // Parsing stops at the first non-digit, so the end check is what turns "12x" into 0 instead of
    // 12.
    return ec == std::errc() && ptr == end ? n : 0;
}

PokerType ReflexType(int n) {
    if (n >= 1 && n <= 13) return PokerType::Club;
    if (n >= 14 && n <= 26) return PokerType::Heart;
    if (n >= 27 && n <= 39) return PokerType::Spade;
    if (n >= 40 && n <= 52) return PokerType::Diamond;
    return PokerType::Club;
}

// Multiples of 13 are Kings: 31 gives 5, the Five of Spades, while 39 gives 13. An unreadable
// piece, read as 0, therefore becomes the King of Clubs, the same card as 13.
int ReflexValue(int n) {
    const int rank = n % 13;
    return rank == 0 ? 13 : rank;
}

}  // namespace

std::string_view LoadTableDunmere::DefaultSeed() const {
    return "29,8,21,37,42,39,38,7,31,44,23,4,6,46,22,41,10,34,26,30,24,3,14,17,11,50,40,15,16,1,32,12,33,49,2,13,27,"
           "45,9,47,43,28,20,36,51,19,5,25,48,52,35,18";
}

void LoadTableDunmere::Decode(const std::string&, std::string_view seed) {
    std::vector<int> entries;
    for (std::size_t start = 0;;) {
        const std::size_t comma = seed.find(',', start);
        entries.push_back(ReadNumber(seed.substr(start, comma - start)));  // to the end when there is no comma
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    const auto card = [](int n, CardPos pos, bool isFlip) {
        return PokerInfo(ReflexType(n), ReflexValue(n), pos, isFlip);
    };

    auto& cards = tableConfig.allCards;
    const int count = static_cast<int>(entries.size());
    for (int k = 0; k < TableauCount; ++k) {
        // For k = 0 this is 24 + 28 - 1 = 51, the last entry; k = 2 gives 44, the first entry of
        // the second dealt row.
        const int entry = StockCount + DunmereCol[static_cast<std::size_t>(k)] - 1;
        // A short seed leaves a gap instead of shifting later cards, since the position comes from
        // k and not from the number of cards added.
        if (entry >= count) continue;
        const CardPos pos = ColumnOrderPos(k);
        // Column x ends at y = x, so only its top card is face up.
        cards.push_back(card(entries[static_cast<std::size_t>(entry)], pos, pos.y == pos.x));
    }
    // The stock is stored bottom first, so it is read backwards: entry 23 gets y = 0 and entry 0
    // gets y = 23.
    for (int i = std::min(count, StockCount) - 1, y = 0; i >= 0; --i, ++y) {
        cards.push_back(card(entries[static_cast<std::size_t>(i)], StockPos(y), false));
    }
}
