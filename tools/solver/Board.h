#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/card/Move.h"
#include "rules/EDrawMode.h"
#include "solver/Deal.h"

namespace solver {

// One action of a hand as the rules engine takes it: a draw (or recycle), or a move whose positions
// are those of the engine's move list (a tableau source's Sort is its face-up index, a tableau
// target's Sort the column's face-up count before the move).
struct Step {
    enum class Kind : std::uint8_t {
        Draw,
        TableauToFoundation,
        TableauToTableau,
        WasteToFoundation,
        WasteToTableau,
        FoundationToTableau
    };
    Kind Type = Kind::Draw;
    ::Move Move;
};

// A compact copy of the engine's board for searching and playing out: the same legality, the same
// turn-up after a move, the same draw (the jump draw of draw 1 while stock and waste hold 8 cards or
// more, recycling without limit). Copying it costs no allocation.
class Board {
public:
    explicit Board(const Deal& deal);

    // Every legal move in the engine's order, then the draw when stock or waste holds a card.
    void Moves(std::vector<Step>& steps) const;
    // Plays a step from Moves, turning up the card its column leaves on top.
    void Play(const Step& step, EDrawMode mode);
    // Plays and appends every foundation move that can never be wanted back: an Ace or a Two, or a card
    // whose opposite-colour followers are all on the foundations already.
    void PlaySafeFoundationMoves(std::vector<Step>& played, EDrawMode mode);

    // No card lies face down: the game's win with auto-complete on.
    bool Won() const;
    int FoundationCount() const;
    int StockAndWasteCount() const { return _stockSize + _wasteSize; }
    // The position whatever the columns' order and the foundation piles' order: columns holding the
    // same cards play alike wherever they stand.
    std::uint64_t Key() const;

    // What the classification of moves needs.
    int FaceUpCount(int column) const { return _columns[column].Size - _columns[column].Down; }
    int DownCount(int column) const { return _columns[column].Down; }
    // The card under a tableau source's run, or -1.
    int CardUnder(const Step& step) const;
    // The moving card of a step (-1 for a draw).
    int MovingCard(const Step& step) const;
    bool FitsFoundation(int card) const;
    int WasteTop() const { return _wasteSize > 0 ? _waste[_wasteSize - 1] : -1; }
    int StockSize() const { return _stockSize; }

    static int Rank(int card) { return card / 4 + 1; }
    static int SuitIndex(int card) { return card % 4; }
    // 0 red, 1 black, as the engine's colour.
    static int Color(int card) { return (card % 4 + 1) & 1; }

private:
    struct Column {
        std::array<std::uint8_t, 19> Cards{};
        std::uint8_t Size = 0;
        std::uint8_t Down = 0;
    };
    static constexpr std::uint8_t NoSuit = 0xff;

    void Draw(int count);
    void DrawAt(int stockIndex);
    void Jump();
    int PileFor(int card) const;
    bool Accepts(const Column& column, int card) const;
    void TurnUp(Column& column);
    void PushToTableau(int column, const std::uint8_t* cards, int count);

    std::array<Column, 7> _columns{};
    // Pile p holds _pileCount[p] cards of suit _pileSuit[p].
    std::array<std::uint8_t, 4> _pileSuit{NoSuit, NoSuit, NoSuit, NoSuit};
    std::array<std::uint8_t, 4> _pileCount{};
    std::array<std::uint8_t, StockCount> _stock{};
    std::array<std::uint8_t, StockCount> _waste{};
    std::uint8_t _stockSize = 0;
    std::uint8_t _wasteSize = 0;
};

}  // namespace solver
