/*
 * Decides which cards may go where and carries the moves out on the foundations, the columns and
 * the stock area. Positions are resolved by RunAt or ClampedRunAt, which give views of the live
 * card vectors: queries clamp a tableau Sort, while moves and removals refuse one outside the run.
 * Move and ForceMove do their tests first, then copy the run to its target, and take it off the
 * source last. After a successful Move the caller turns up a freed card with CheckFaceUp, and
 * UndoMove reverses both steps.
 */
#include "rules/Solitaire.h"

#include <array>
#include <bit>
#include <cstdint>

#include "rules/PoolLease.h"
#include "platform/engine/Log.h"
#include "platform/json/TextFormat.h"

namespace {

constexpr int ColumnCount = TableauArea::ColumnCount;
constexpr int PileCount = FoundationArea::PileCount;

// Which columns take a card as the first card of a run, by colour and rank: built once per move list
// so that each source costs one look-up instead of seven column tests.
class ColumnAcceptance {
public:
    // Each entry is a bit set of columns. If column 2 ends in a red 8, bit 2 (value 4) is set in
    // the entry for a black 7. The table is a snapshot and does not follow later board changes.
    explicit ColumnAcceptance(const TableauArea& tableau) {
        for (int c = 0; c < ColumnCount; ++c) {
            const auto& up = tableau.GetSlot(c).FaceUpCards;
            const auto bit = static_cast<std::uint8_t>(1u << c);
            // A column with no face-up card takes a King of either colour.
            if (up.empty()) {
                _columns[Slot(EColor::Red, 13)] |= bit;
                _columns[Slot(EColor::Black, 13)] |= bit;
                continue;
            }
            const int rank = static_cast<int>(up.back().Rank) - 1;
            // An Ace at the end of a column gives rank 0, so that column accepts nothing.
            if (rank >= 1 && rank <= 13) {
                const EColor other = up.back().Color() == EColor::Red ? EColor::Black : EColor::Red;
                _columns[Slot(other, rank)] |= bit;
            }
        }
    }

    unsigned For(const PokerCard& card) const {
        const int rank = static_cast<int>(card.Rank);
        return rank >= 1 && rank <= 13 ? _columns[Slot(card.Color(), rank)] : 0u;
    }

private:
    // The low bit of the colour picks one of two halves of 16 entries and the rank picks the entry
    // in it, so the highest slot in use is 16 + 13 = 29, inside the 32.
    static int Slot(EColor color, int rank) { return (static_cast<int>(color) & 1) * 16 + rank; }

    std::array<std::uint8_t, 32> _columns{};
};

// An empty run is not reported here; callers find that case through the empty result of RunAt and
// refuse it without a log line.
bool SortOutsideRun(const BoardPosition& pos, const TableauSlot& slot) {
    return pos.Area == EArea::Tableau && !slot.FaceUpCards.empty() &&
           (pos.Sort < 0 || pos.Sort >= static_cast<int>(slot.FaceUpCards.size()));
}

bool IsKnownArea(EArea area) { return area == EArea::Stock || area == EArea::Tableau || area == EArea::Fundamental; }

// Hands each target of a run starting with `card` to `emit`: foundations first for a single card, then columns.
template <class Emit>
void ForEachTarget(const FoundationArea& foundation, const TableauArea& tableau, const ColumnAcceptance& columns,
                   const PokerCard& card, bool single, Emit&& emit) {
    if (single) {
        for (int p = 0; p < PileCount; ++p) {
            if (foundation.CanPushAt(p, card)) emit(BoardPosition{EArea::Fundamental, p, 0});
        }
    }
    // Takes the lowest set bit and then clears it, so columns come out in ascending order: bits
    // 0100100 give column 2, then 5. The order of the move list depends on this.
    for (unsigned bits = columns.For(card); bits != 0; bits &= bits - 1) {
        const int c = std::countr_zero(bits);
        // The target Sort is the index at which the first moved card will land. UndoMove later
        // uses it as the source Sort, which picks up exactly the cards that arrived.
        emit(BoardPosition{EArea::Tableau, c, static_cast<int>(tableau.GetSlot(c).FaceUpCards.size())});
    }
}

}  // namespace

// The span points into the pile itself and copies nothing, so it must not be used after that pile
// has changed. For the stock it is the top waste card, for a foundation the top card, and for a
// column everything from Sort to the end.
std::span<const PokerCard> Solitaire::RunAt(const BoardPosition& pos) const {
    switch (pos.Area) {
    case EArea::Stock: {
        const auto& waste = _stockArea.GetWastes();
        if (waste.empty()) return {};
        return {&waste.back(), 1};
    }
    case EArea::Tableau: {
        const auto& up = _tableau.GetSlot(pos.Index).FaceUpCards;
        if (pos.Sort < 0 || pos.Sort >= static_cast<int>(up.size())) return {};
        return {up.data() + pos.Sort, up.size() - static_cast<std::size_t>(pos.Sort)};
    }
    case EArea::Fundamental: {
        const auto& pile = _foundation.GetArea(pos.Index);
        if (pile.empty()) return {};
        return {&pile.back(), 1};
    }
    }
    return {};
}

std::span<const PokerCard> Solitaire::ClampedRunAt(const BoardPosition& pos) const {
    if (pos.Area != EArea::Tableau) return RunAt(pos);
    const auto& up = _tableau.GetSlot(pos.Index).FaceUpCards;
    if (up.empty()) return {};
    const int last = static_cast<int>(up.size()) - 1;
    // In a run of 4 cards a Sort of 9 becomes 3, the last card alone, and a Sort of -1 becomes 0,
    // the whole run.
    const int sort = pos.Sort < 0 ? 0 : pos.Sort > last ? last : pos.Sort;
    return {up.data() + sort, up.size() - static_cast<std::size_t>(sort)};
}

void Solitaire::GetCard(const BoardPosition& pos, std::vector<PokerCard>& cards) const {
    const auto run = ClampedRunAt(pos);
    cards.insert(cards.end(), run.begin(), run.end());
}

bool Solitaire::RemoveCard(const BoardPosition& pos) {
    if (RunAt(pos).empty()) return false;
    RemoveRun(pos);
    return true;
}

// Requires that RunAt gave a non-empty run for the same position: erase and pop_back here have no
// checks of their own.
void Solitaire::RemoveRun(const BoardPosition& pos) {
    switch (pos.Area) {
    case EArea::Stock: _stockArea.RemoveStageCard(); break;
    case EArea::Tableau: {
        auto& up = _tableau.GetSlot(pos.Index).FaceUpCards;
        up.erase(up.begin() + pos.Sort, up.end());
        break;
    }
    case EArea::Fundamental: _foundation.GetArea(pos.Index).pop_back(); break;
    }
}

bool Solitaire::HasFaceDownCard(const BoardPosition& pos) const {
    return pos.Area == EArea::Tableau && !_tableau.GetSlot(pos.Index).FaceDownCards.empty();
}

bool Solitaire::CheckIsK(const BoardPosition& pos) const {
    const auto& up = _tableau.GetSlot(pos.Index).FaceUpCards;
    return pos.Sort >= 0 && pos.Sort < static_cast<int>(up.size()) && up[pos.Sort].Rank == ERank::King;
}

// The two areas are asked in opposite directions: a foundation whether it takes this card, a
// column whether its own run could go onto it.
bool Solitaire::CheckCanSet(const BoardPosition& from, EArea toArea) const {
    const auto run = ClampedRunAt(from);
    if (run.empty()) return false;
    const PokerCard& card = run.front();
    if (toArea == EArea::Fundamental) return _foundation.CanPush(card);
    if (toArea != EArea::Tableau) return false;
    for (int c = 0; c < ColumnCount; ++c) {
        if (_tableau.GetSlot(c).FirstCardUpCanAppend(card)) return true;
    }
    return false;
}

void Solitaire::GetFaceUpRootCards(std::vector<PokerCard>& list) const {
    for (int c = 0; c < ColumnCount; ++c) {
        const auto& up = _tableau.GetSlot(c).FaceUpCards;
        if (!up.empty()) list.push_back(up.front());
    }
}

void Solitaire::GetFaceUpHeadCards(std::vector<PokerCard>& list) const {
    for (int c = 0; c < ColumnCount; ++c) {
        const auto& up = _tableau.GetSlot(c).FaceUpCards;
        if (!up.empty()) list.push_back(up.back());
    }
}

void Solitaire::GetShowedCard(CardSet& set) const {
    set.AddRange(_tableau.ShowedCards);
    set.AddRange(_stockArea.GetShowedCards());
}

// Every stock and waste card counts as reachable, whatever the draw mode.
bool Solitaire::StockHasMove() const {
    if (!_stockArea.GetIsStockFlipAll()) return true;
    const ColumnAcceptance columns(_tableau);
    const auto hasTarget = [&](const PokerCard& card) { return _foundation.CanPush(card) || columns.For(card) != 0; };
    for (const auto& card : _stockArea.GetStocks()) {
        if (hasTarget(card)) return true;
    }
    const auto& waste = _stockArea.GetWastes();
    // The waste top is left out because GetAllMoves already lists its moves. Writing the bound as
    // i + 1 also keeps an empty waste from wrapping the unsigned size below zero.
    for (std::size_t i = 0; i + 1 < waste.size(); ++i) {
        if (hasTarget(waste[i])) return true;
    }
    return false;
}

// The order of sources here must stay the same as in the one-pass GetAllMoves, which walks the
// piles by itself.
void Solitaire::GetMoveablePositions(std::vector<BoardPosition>& list) const {
    for (int p = 0; p < PileCount; ++p) {
        if (!_foundation.GetArea(p).empty()) list.push_back({EArea::Fundamental, p, 0});
    }
    for (int c = 0; c < ColumnCount; ++c) {
        const int count = static_cast<int>(_tableau.GetSlot(c).FaceUpCards.size());
        for (int i = 0; i < count; ++i) list.push_back({EArea::Tableau, c, i});
    }
    _stockArea.GetMoveablePositions(list);
}

void Solitaire::GetAllMoves(const BoardPosition& from, std::vector<BoardPosition>& targets) const {
    const auto run = ClampedRunAt(from);
    if (run.empty()) return;
    ForEachTarget(_foundation, _tableau, ColumnAcceptance(_tableau), run.front(), run.size() == 1,
                  [&](const BoardPosition& to) { targets.push_back(to); });
}

// The same list as walking GetMoveablePositions and GetAllMoves(from), built in one pass.
void Solitaire::GetAllMoves(std::vector<::Move>& moves) const {
    const ColumnAcceptance columns(_tableau);
    const auto addFrom = [&](const BoardPosition& from, const PokerCard& card, bool single) {
        ForEachTarget(_foundation, _tableau, columns, card, single,
                      [&](const BoardPosition& to) { moves.emplace_back(from, to); });
    };
    for (int p = 0; p < PileCount; ++p) {
        const auto& pile = _foundation.GetArea(p);
        if (!pile.empty()) addFrom({EArea::Fundamental, p, 0}, pile.back(), true);
    }
    for (int c = 0; c < ColumnCount; ++c) {
        const auto& up = _tableau.GetSlot(c).FaceUpCards;
        const int count = static_cast<int>(up.size());
        // Only the last card of a run can move alone and so try the foundations. In a run of 3,
        // indexes 0 and 1 are offered to the columns only.
        for (int i = 0; i < count; ++i) addFrom({EArea::Tableau, c, i}, up[i], i == count - 1);
    }
    const auto& waste = _stockArea.GetWastes();
    if (!waste.empty()) addFrom({EArea::Stock, 0, 0}, waste.back(), true);
}

// Each refusal comes before the first change to a pile, so a false result leaves the board as it
// was. By then `mainCard` may already hold the source card, so the return value alone tells
// whether the move was played.
bool Solitaire::Move(const ::Move& move, PokerCard& mainCard) {
    mainCard = PokerCard{};
    if (SortOutsideRun(move.From, _tableau.GetSlot(move.From.Index))) {
        platform::Log::Warning(
            platform::Format("[Solitaire] Move refused, Sort outside the run: {0}", move.ToString()));
        return false;
    }
    const auto run = RunAt(move.From);
    if (run.empty()) return false;
    mainCard = run.front();
    switch (move.To.Area) {
    case EArea::Fundamental:
        if (run.size() != 1 || !_foundation.CanPushAt(move.To.Index, mainCard)) return false;
        _foundation.GetArea(move.To.Index).push_back(mainCard);
        break;
    case EArea::Tableau: {
        auto& target = _tableau.GetSlot(move.To.Index);
        // Besides being no move, this would insert a vector's own elements into itself, which a
        // growing vector does not allow.
        if (move.From.Area == EArea::Tableau && &target == &_tableau.GetSlot(move.From.Index)) return false;
        if (!target.CanAppend(mainCard)) return false;
        target.FaceUpCards.insert(target.FaceUpCards.end(), run.begin(), run.end());
        break;
    }
    default: return false;
    }
    // Comes last because `run` still views the source cards while they are copied to the target.
    RemoveRun(move.From);
    return true;
}

bool Solitaire::CheckFaceUp(const BoardPosition& from, PokerCard& upPokerCard) {
    upPokerCard = PokerCard{};
    if (from.Area != EArea::Tableau) return false;
    auto& slot = _tableau.GetSlot(from.Index);
    // Acts only when the face-up part is empty and a face-down card remains, so it has to run
    // after Move has taken the run away. In other cases it returns false and the zero card.
    if (!slot.FaceUpCards.empty() || slot.FaceDownCards.empty()) return false;
    upPokerCard = slot.FaceDownCards.back();
    slot.FaceDownCards.pop_back();
    slot.FaceUpCards.push_back(upPokerCard);
    _tableau.ShowedCards.Add(upPokerCard);
    return true;
}

PokerCard Solitaire::ForceMove(const ::Move& move) {
    // A saved undo entry may name any area: one this board does not have takes nothing off it.
    if (!IsKnownArea(move.From.Area) || !IsKnownArea(move.To.Area)) {
        platform::Log::Error(platform::Format("[Solitaire] ForceMove refused, unknown area: {0}", move.ToString()));
        return PokerCard{};
    }
    if (SortOutsideRun(move.From, _tableau.GetSlot(move.From.Index))) {
        platform::Log::Error(
            platform::Format("[Solitaire] ForceMove refused, Sort outside the run: {0}", move.ToString()));
        return PokerCard{};
    }
    const auto run = RunAt(move.From);
    if (run.empty()) return PokerCard{};
    // A copy, since the view is no longer valid once RemoveRun has shortened the source, and the
    // card is still to be returned.
    const PokerCard first = run.front();
    // The other areas receive just `first`, while RemoveRun takes the whole run off, so the
    // remaining cards would vanish from the board.
    if (run.size() > 1 && move.To.Area != EArea::Tableau) {
        platform::Log::Error(platform::Format("[Solitaire] ForceMove refused, {0} cards onto one place: {1}",
                                              static_cast<int>(run.size()), move.ToString()));
        return PokerCard{};
    }
    switch (move.To.Area) {
    case EArea::Fundamental: _foundation.GetArea(move.To.Index).push_back(first); break;
    case EArea::Tableau: {
        auto& target = _tableau.GetSlot(move.To.Index);
        // A run moved onto the end of its own column stays where it is.
        if (move.From.Area == EArea::Tableau && &target == &_tableau.GetSlot(move.From.Index)) return first;
        target.FaceUpCards.insert(target.FaceUpCards.end(), run.begin(), run.end());
        break;
    }
    case EArea::Stock: _stockArea.PushToStage(first); break;
    }
    RemoveRun(move.From);
    return first;
}

PokerCard Solitaire::UndoMove(const ::Move& actionMove, bool isFilp) {
    // Close has to act on the source column before the cards come back, while it is still as the
    // move and the flip left it. Afterwards the returned run would lie at its end.
    if (isFilp && actionMove.From.Area == EArea::Tableau) _tableau.GetSlot(actionMove.From.Index).Close();
    // Swapping the ends turns a move from column 2 to column 5, Sort 4, into one that lifts column
    // 5 from index 4 and appends to column 2. The origin's old Sort is not needed for that.
    return ForceMove(::Move(actionMove.To, actionMove.From));
}

void Solitaire::Draw(EDrawMode mode, std::vector<PokerCard>& drawCards, bool& isFilp) {
    // The snapshot is built before the draw, so the stock area is handed the board as it stands at
    // that moment. The lease returns it to the pool on leaving the function.
    PooledObj<BoardInfo> boardInfo;
    CreateBoardInfo(*boardInfo);
    // Any mode other than Draw1 asks for 3 cards.
    _stockArea.Draw(mode == EDrawMode::Draw1 ? 1 : 3, *boardInfo, drawCards, isFilp);
}

void Solitaire::CreateBoardInfo(BoardInfo& boardInfo) const {
    _foundation.CreateBoardInfo(boardInfo);
    _stockArea.CreateBoardInfo(boardInfo);
    _tableau.CreateBoardInfo(boardInfo);
}

void Solitaire::Load(const InGameSaveData& record) {
    _foundation.Load(record);
    _stockArea.Load(record);
    _tableau.Load(record);
}

void Solitaire::Save(InGameSaveData& record) const {
    _foundation.Save(record);
    _stockArea.Save(record);
    _tableau.Save(record);
}

// Has to run before Load, or the previous hand's foundation and column cards would stay beneath
// the loaded ones.
void Solitaire::Clear() {
    _foundation.Clear();
    _stockArea.Clear();
    _tableau.Clear();
}
