/*
 * Holds a Klondike layout in fixed byte arrays and generates, plays and hashes its steps. The
 * positions in a step are worked out from the board as it stands, so a list from Moves is good
 * only until the next Play, which does not check legality again. PlaySafeFoundationMoves goes
 * through the same Play and appends what it played, so that a caller's list still replays from the
 * deal. A draw step either recycles the waste, jumps to a wanted card or takes cards off the
 * stock's top.
 */
#include "solver/Board.h"

#include <algorithm>

namespace solver {
namespace {

// Ranks outside 1 to 13 give an empty mask, so Jump can look for a Queen's rank + 2, which is 14,
// and simply find no match.
std::uint16_t RankBit(int rank) { return rank >= 1 && rank <= 13 ? static_cast<std::uint16_t>(1u << rank) : 0; }

// FNV-1a over bytes, finished with a 64-bit mix so that near keys spread over the table.
class Hasher {
public:
    void Add(std::uint8_t byte) { _value = (_value ^ byte) * 0x100000001b3ull; }
    void Add(const std::uint8_t* bytes, int count) {
        for (int i = 0; i < count; ++i) Add(bytes[i]);
    }
    std::uint64_t Value() const {
        std::uint64_t z = _value + 0x9e3779b97f4a7c15ull;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }

private:
    std::uint64_t _value = 0xcbf29ce484222325ull;
};

BoardPosition TableauAt(int column, int sort) { return {EArea::Tableau, column, sort}; }
BoardPosition PileAt(int pile) { return {EArea::Fundamental, pile, 0}; }
constexpr BoardPosition WastePosition{EArea::Stock, 0, 0};

}  // namespace

// Column c takes c + 1 cards and keeps the first c face down: column 3 ends with Size 4 and Down
// 3. The arrays hold their top card last, the stock included, so a plain draw takes from the end.
Board::Board(const Deal& deal) {
    int next = 0;
    for (int c = 0; c < 7; ++c) {
        Column& column = _columns[c];
        for (int row = 0; row <= c; ++row) column.Cards[column.Size++] = static_cast<std::uint8_t>(deal[next++]);
        column.Down = static_cast<std::uint8_t>(c);
    }
    for (int i = 0; i < StockCount; ++i) _stock[_stockSize++] = static_cast<std::uint8_t>(deal[next++]);
}

// TurnUp leaves no column with face-down cards alone, so Size equal to Down means an empty column,
// which takes only a King. Otherwise a red 5 needs a black 6 as the top card.
bool Board::Accepts(const Column& column, int card) const {
    if (column.Size == column.Down) return Rank(card) == 13;
    const int top = column.Cards[column.Size - 1];
    return Rank(top) == Rank(card) + 1 && Color(top) != Color(card);
}

// An Ace takes the first empty pile, whatever suit that pile held before. A higher card needs the
// pile of its own suit at exactly one rank less, so the old suit left behind in an emptied pile
// matches nothing.
int Board::PileFor(int card) const {
    for (int p = 0; p < 4; ++p) {
        if (Rank(card) == 1 ? _pileCount[p] == 0 : _pileSuit[p] == SuitIndex(card) && _pileCount[p] == Rank(card) - 1) {
            return p;
        }
    }
    return -1;
}

bool Board::FitsFoundation(int card) const { return PileFor(card) >= 0; }

void Board::Moves(std::vector<Step>& steps) const {
    // The skipped column keeps a run from being offered its own place; -1 skips none, for cards
    // coming from a pile or the waste.
    const auto toColumns = [&](Step::Kind kind, const BoardPosition& from, int card, int skip) {
        for (int t = 0; t < 7; ++t) {
            if (t != skip && Accepts(_columns[t], card)) steps.push_back({kind, {from, TableauAt(t, FaceUpCount(t))}});
        }
    };
    for (int p = 0; p < 4; ++p) {
        if (_pileCount[p] > 0) {
            // A pile stores only its suit and count, so the top card is rebuilt from them: 5 cards
            // of suit index 2 give 4 * 4 + 2 = 18, the rank 5 card of that suit.
            toColumns(Step::Kind::FoundationToTableau, PileAt(p), (_pileCount[p] - 1) * 4 + _pileSuit[p], -1);
        }
    }
    for (int c = 0; c < 7; ++c) {
        const Column& column = _columns[c];
        // Each face-up card can lead a move that takes along the cards on top of it, but only the
        // last card can go to a foundation.
        for (int i = column.Down; i < column.Size; ++i) {
            const int card = column.Cards[i];
            const BoardPosition from = TableauAt(c, i - column.Down);
            if (i == column.Size - 1) {
                const int pile = PileFor(card);
                if (pile >= 0) steps.push_back({Step::Kind::TableauToFoundation, {from, PileAt(pile)}});
            }
            toColumns(Step::Kind::TableauToTableau, from, card, c);
        }
    }
    if (_wasteSize > 0) {
        const int card = _waste[_wasteSize - 1];
        const int pile = PileFor(card);
        if (pile >= 0) steps.push_back({Step::Kind::WasteToFoundation, {WastePosition, PileAt(pile)}});
        toColumns(Step::Kind::WasteToTableau, WastePosition, card, -1);
    }
    if (_stockSize + _wasteSize > 0) steps.push_back({Step::Kind::Draw, {}});
}

void Board::TurnUp(Column& column) {
    // With Size 3 and Down 3 the last face-up card has just left, so Down becomes 2 and the card
    // at index 2 is face up.
    if (column.Size == column.Down && column.Down > 0) --column.Down;
}

void Board::PushToTableau(int column, const std::uint8_t* cards, int count) {
    Column& target = _columns[column];
    std::copy(cards, cards + count, target.Cards.begin() + target.Size);
    target.Size = static_cast<std::uint8_t>(target.Size + count);
}

void Board::Play(const Step& step, EDrawMode mode) {
    const ::Move& move = step.Move;
    switch (step.Type) {
    case Step::Kind::Draw: Draw(mode == EDrawMode::Draw1 ? 1 : 3); return;
    case Step::Kind::TableauToFoundation:
    case Step::Kind::TableauToTableau: {
        Column& source = _columns[move.From.Index];
        // Sort counts from the first face-up card: with 2 cards down and Sort 1, the run starts at
        // index 3.
        const int first = source.Down + move.From.Sort;
        if (step.Type == Step::Kind::TableauToFoundation) {
            // Only an Ace can change the suit here; for a higher card PileFor has already matched
            // it.
            _pileSuit[move.To.Index] = static_cast<std::uint8_t>(SuitIndex(source.Cards[first]));
            ++_pileCount[move.To.Index];
        } else {
            PushToTableau(move.To.Index, source.Cards.data() + first, source.Size - first);
        }
        // The cut has to come after the cards were read from the column and before TurnUp, which
        // compares the new Size with Down.
        source.Size = static_cast<std::uint8_t>(first);
        TurnUp(source);
        return;
    }
    case Step::Kind::WasteToFoundation:
    case Step::Kind::WasteToTableau: {
        const std::uint8_t card = _waste[--_wasteSize];
        if (step.Type == Step::Kind::WasteToTableau) {
            PushToTableau(move.To.Index, &card, 1);
        } else {
            _pileSuit[move.To.Index] = static_cast<std::uint8_t>(SuitIndex(card));
            ++_pileCount[move.To.Index];
        }
        return;
    }
    case Step::Kind::FoundationToTableau: {
        const int pile = move.From.Index;
        const auto card = static_cast<std::uint8_t>((_pileCount[pile] - 1) * 4 + _pileSuit[pile]);
        --_pileCount[pile];
        PushToTableau(move.To.Index, &card, 1);
        return;
    }
    }
}

void Board::PlaySafeFoundationMoves(std::vector<Step>& played, EDrawMode mode) {
    for (bool again = true; again;) {
        again = false;
        // Rebuilt on every pass, because the card just played can make another one safe.
        std::array<int, 4> bySuit{};
        for (int p = 0; p < 4; ++p) {
            if (_pileCount[p] > 0) bySuit[_pileSuit[p]] = _pileCount[p];
        }
        const auto safe = [&](int card) {
            const int rank = Rank(card);
            if (rank <= 2) return true;
            // The suits of the other colour: black suits have even indices.
            const int other = SuitIndex(card) % 2 == 0 ? 1 : 0;
            // A red 5 is safe once both black suits have reached 4, since the black 4s are the
            // only cards that could have been laid on it.
            return bySuit[other] >= rank - 1 && bySuit[other + 2] >= rank - 1;
        };
        const auto tryCard = [&](int card, const BoardPosition& from, Step::Kind kind) {
            const int pile = PileFor(card);
            if (pile < 0 || !safe(card)) return false;
            const Step step{kind, {from, PileAt(pile)}};
            Play(step, mode);
            played.push_back(step);
            return true;
        };
        // At most one card is played per pass, and the waste is looked at only when no column had
        // a safe card.
        for (int c = 0; c < 7 && !again; ++c) {
            const Column& column = _columns[c];
            if (column.Size > column.Down) {
                again = tryCard(column.Cards[column.Size - 1], TableauAt(c, column.Size - column.Down - 1),
                                Step::Kind::TableauToFoundation);
            }
        }
        if (!again && _wasteSize > 0)
            again = tryCard(_waste[_wasteSize - 1], WastePosition, Step::Kind::WasteToFoundation);
    }
}

bool Board::Won() const {
    // An emptied column has Down 0 as well, so it does not stand in the way of a win.
    return std::all_of(_columns.begin(), _columns.end(), [](const Column& column) { return column.Down == 0; });
}

int Board::FoundationCount() const {
    int count = 0;
    for (const auto pile : _pileCount) count += pile;
    return count;
}

int Board::MovingCard(const Step& step) const {
    const ::Move& move = step.Move;
    switch (step.Type) {
    case Step::Kind::Draw: return -1;
    case Step::Kind::TableauToFoundation:
    case Step::Kind::TableauToTableau: {
        const Column& column = _columns[move.From.Index];
        return column.Cards[column.Down + move.From.Sort];
    }
    case Step::Kind::WasteToFoundation:
    case Step::Kind::WasteToTableau: return WasteTop();
    case Step::Kind::FoundationToTableau: return (_pileCount[move.From.Index] - 1) * 4 + _pileSuit[move.From.Index];
    }
    return -1;
}

int Board::CardUnder(const Step& step) const {
    if (step.Type != Step::Kind::TableauToFoundation && step.Type != Step::Kind::TableauToTableau) return -1;
    const Column& column = _columns[step.Move.From.Index];
    // Sort 0 gives -1 even when a face-down card lies below the run.
    return step.Move.From.Sort > 0 ? column.Cards[column.Down + step.Move.From.Sort - 1] : -1;
}

std::uint64_t Board::Key() const {
    std::array<std::uint64_t, 7> columns{};
    for (int c = 0; c < 7; ++c) {
        Hasher hasher;
        // The face-down count goes in first, because the same cards with a different number turned
        // up are a different position.
        hasher.Add(_columns[c].Down);
        hasher.Add(_columns[c].Cards.data(), _columns[c].Size);
        columns[c] = hasher.Value();
    }
    std::sort(columns.begin(), columns.end());
    // Counts are put in suit order, and a pile emptied again leaves the same 0 as a suit that was
    // never started.
    std::array<std::uint8_t, 4> bySuit{};
    for (int p = 0; p < 4; ++p) {
        if (_pileCount[p] > 0) bySuit[_pileSuit[p]] = _pileCount[p];
    }
    Hasher hasher;
    for (const std::uint64_t column : columns) {
        for (int shift = 0; shift < 64; shift += 8) hasher.Add(static_cast<std::uint8_t>(column >> shift));
    }
    hasher.Add(bySuit.data(), 4);
    // The sizes mark where the stock ends and the waste begins; without them, moving a card across
    // that border could give the same bytes. Entries past a size are leftovers and stay out of the
    // key.
    hasher.Add(_stockSize);
    hasher.Add(_stock.data(), _stockSize);
    hasher.Add(_wasteSize);
    hasher.Add(_waste.data(), _wasteSize);
    return hasher.Value();
}

void Board::Draw(int count) {
    // A recycle is a step of its own and draws nothing; the first card comes with the next draw
    // step.
    if (_stockSize == 0) {
        // The recycle: the waste's bottom card becomes the stock's top.
        for (int i = 0; i < _wasteSize; ++i) _stock[i] = _waste[_wasteSize - 1 - i];
        _stockSize = _wasteSize;
        _wasteSize = 0;
        return;
    }
    // The sum never grows: draws and recycles keep it and playing the waste card lowers it. Once
    // it is below 8, the rest of the hand uses plain draws.
    if (count == 1 && _stockSize + _wasteSize >= 8) {
        Jump();
        return;
    }
    // With 2 cards left, a draw of 3 takes those 2 and does not go on into a recycle.
    for (int i = 0; i < count && _stockSize > 0; ++i) DrawAt(_stockSize - 1);
}

void Board::DrawAt(int stockIndex) {
    _waste[_wasteSize++] = _stock[stockIndex];
    // Closes the gap so that the other stock cards keep their order; for the top card the copied
    // range is empty.
    std::copy(_stock.begin() + stockIndex + 1, _stock.begin() + _stockSize, _stock.begin() + stockIndex);
    --_stockSize;
}

// The engine's jump draw: the highest wanted rank, red before black, the copy nearest the stock's top.
// A card is wanted when it fits on a column's head and takes a run whose root is one rank lower, or it
// is a King for a Queen-rooted run while a column is empty.
void Board::Jump() {
    // Both masks are kept per colour. A black 9 as a column's head and a black 7 lying face up set
    // bit 8 in the red mask of wanted: a red 8 goes onto the 9 and can then take the 7.
    std::array<std::uint16_t, 2> bases{};
    bool emptyBase = false;
    for (const Column& column : _columns) {
        if (column.Size == column.Down) {
            emptyBase = true;
        } else {
            const int head = column.Cards[column.Size - 1];
            bases[Color(head)] |= RankBit(Rank(head));
        }
    }
    std::array<std::uint16_t, 2> wanted{};
    for (const Column& column : _columns) {
        for (int i = column.Down; i < column.Size; ++i) {
            const int card = column.Cards[i];
            const int rank = Rank(card);
            if (rank == 13) continue;
            if (rank == 12 && emptyBase) {
                wanted[1 - Color(card)] |= RankBit(13);
            } else if ((bases[Color(card)] & RankBit(rank + 2)) != 0) {
                wanted[1 - Color(card)] |= RankBit(rank + 1);
            }
        }
    }
    for (int rank = 13; rank >= 1; --rank) {
        for (int color = 0; color < 2; ++color) {
            if ((wanted[color] & RankBit(rank)) == 0) continue;
            for (int i = _stockSize - 1; i >= 0; --i) {
                if (Color(_stock[i]) == color && Rank(_stock[i]) == rank) {
                    DrawAt(i);
                    return;
                }
            }
        }
    }
    // None of the wanted cards is in the stock, so this is a plain draw. Draw has already dealt
    // with an empty stock, so there is a top card to take.
    DrawAt(_stockSize - 1);
}

}  // namespace solver
