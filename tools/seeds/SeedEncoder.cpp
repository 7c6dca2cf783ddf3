/*
 * Writes a deal as text in one of four formats, each with its own card symbols and card order. A
 * deal holds the columns one after another, each from its bottom card up, and then the stock.
 * Penko and plain Torvel keep that order, while Dunmere and the speed form of Torvel take the
 * tableau in the order of the manager's playAreaPosition table. ColumnStart turns a column and row
 * into an index of the deal.
 */
#include "seeds/SeedEncoder.h"

#include <array>
#include <vector>

#include "game/deal/TorvelSeedGenerateManager.h"

namespace seedgen {
namespace {

// Codes run through the four suits within each rank: 51 is rank 13 and, by SuitOf, Heart.
int Rank(int code) { return code / 4 + 1; }

// The values follow the suit order inside a card code, because SuitOf casts straight to them.
enum Suit { Spade = 1, Diamond = 2, Club = 3, Heart = 4 };
Suit SuitOf(int code) { return static_cast<Suit>(code % 4 + 1); }

// The first card index of each column in the laying order.
constexpr std::array<int, 8> ColumnStart = {0, 1, 3, 6, 10, 15, 21, 28};

// Each suit takes 13 letters in a row, two suits per case: the King of Hearts is 'n' + 12 = 'z',
// the Ace of Spades 'N'.
char PenkoLetter(int code) {
    const int rank = Rank(code);
    switch (SuitOf(code)) {
    case Club: return static_cast<char>('a' + rank - 1);
    case Heart: return static_cast<char>('n' + rank - 1);
    case Diamond: return static_cast<char>('A' + rank - 1);
    case Spade: return static_cast<char>('N' + rank - 1);
    }
    return '?';
}

// Numbers 1 to 52 in blocks of 13 by suit, in an order unlike that of the codes: the Ace of
// Diamonds, code 1, becomes 40.
int DunmereNumber(int code) {
    const int rank = Rank(code);
    switch (SuitOf(code)) {
    case Club: return rank;
    case Heart: return 13 + rank;
    case Spade: return 26 + rank;
    case Diamond: return 39 + rank;
    }
    return 0;
}

// Suit digit first, then one character for the rank. Ten is written '0' to keep the pair two
// characters wide: the Ten of Hearts is "40".
std::string TorvelPair(int code) {
    static constexpr std::string_view ranks = "1234567890jqk";
    std::string pair;
    switch (SuitOf(code)) {
    case Spade: pair += '1'; break;
    case Club: pair += '2'; break;
    case Diamond: pair += '3'; break;
    case Heart: pair += '4'; break;
    }
    pair += ranks[static_cast<std::size_t>(Rank(code) - 1)];
    return pair;
}

}  // namespace

std::string SeedEncoder::Encode(const Deal& deal, SeedFormat format) {
    switch (format) {
    case SeedFormat::Penko: return Penko(deal);
    case SeedFormat::Dunmere: return Dunmere(deal);
    case SeedFormat::Torvel: return Torvel(deal, false);
    case SeedFormat::TorvelSpeed: return Torvel(deal, true);
    }
    return {};
}

// Seven column groups and the stock group, each letters bottom to top and a flag.
std::string SeedEncoder::Penko(const Deal& deal) {
    std::string text;
    for (std::size_t column = 0; column < 7; ++column) {
        // The eighth entry of ColumnStart closes the last column, which runs from 21 to 27.
        for (int i = ColumnStart[column]; i < ColumnStart[column + 1]; ++i)
            text += PenkoLetter(deal[static_cast<std::size_t>(i)]);
        text += ",1;";
    }
    for (int i = TableauCount; i < TableauCount + StockCount; ++i)
        text += PenkoLetter(deal[static_cast<std::size_t>(i)]);
    text += ",0";
    return text;
}

// Read backwards, the deck as dealt: the tableau row by row, then the stock from its bottom up.
std::string SeedEncoder::Dunmere(const Deal& deal) {
    std::vector<int> dealt;
    for (const CardPos& pos : TorvelSeedGenerateManager::Instance().playAreaPosition) {
        // x is the column and y the row within it: column 3, row 2 is index 6 + 2 = 8.
        dealt.push_back(deal[static_cast<std::size_t>(ColumnStart[static_cast<std::size_t>(pos.x)] + pos.y)]);
    }
    dealt.insert(dealt.end(), deal.begin() + TableauCount, deal.end());
    std::string text;
    // The cards are gathered in dealing order and written from the end, so the text begins with
    // the deal's last stock card.
    for (auto card = dealt.rbegin(); card != dealt.rend(); ++card) {
        if (!text.empty()) text += ',';
        text += std::to_string(DunmereNumber(*card));
    }
    return text;
}

// Only the tableau depends on `dealingOrder`; the stock follows in deal order either way. There
// are no separators, as each card takes exactly two characters.
std::string SeedEncoder::Torvel(const Deal& deal, bool dealingOrder) {
    std::string text;
    if (dealingOrder) {
        for (const CardPos& pos : TorvelSeedGenerateManager::Instance().playAreaPosition) {
            text += TorvelPair(deal[static_cast<std::size_t>(ColumnStart[static_cast<std::size_t>(pos.x)] + pos.y)]);
        }
    } else {
        for (int i = 0; i < TableauCount; ++i) text += TorvelPair(deal[static_cast<std::size_t>(i)]);
    }
    for (int i = TableauCount; i < TableauCount + StockCount; ++i)
        text += TorvelPair(deal[static_cast<std::size_t>(i)]);
    return text;
}

}  // namespace seedgen
