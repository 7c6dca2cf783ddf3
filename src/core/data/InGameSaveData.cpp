/*
 * Prepares the record of a hand for a new deal and checks whether its piles form a complete deck.
 * Reset and HasFullDeck both go through Piles, so a pile left out of that list would be neither
 * cleared nor counted.
 */
#include "core/data/InGameSaveData.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <random>

namespace {

// A random (version 4) GUID as 32 lowercase hexadecimal digits. Its own generator, so making a deal id
// never shifts the game's seeded random sequence.
std::string NewGuidText() {
    static std::mt19937_64 generator{std::random_device{}()};
    std::array<std::uint8_t, 16> bytes{};
    for (std::size_t i = 0; i < bytes.size(); i += 8) {
        const std::uint64_t word = generator();
        for (std::size_t j = 0; j < 8; ++j) bytes[i + j] = static_cast<std::uint8_t>(word >> (8 * j));
    }
    // The high half of byte 6 becomes the version digit 4, and the top two bits of byte 8 become
    // the variant bits 10. For example, 0xFF turns into 0x4F in the first and 0xBF in the second.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(32);
    for (std::uint8_t byte : bytes) {
        text.push_back(digits[byte >> 4]);
        text.push_back(digits[byte & 0x0F]);
    }
    return text;
}

// The twenty piles, foundations first; works on a const record too.
template <class Record>
auto Piles(Record& r) {
    // The array holds pointers, so callers work on the record's own piles and the record must
    // outlive it.
    return std::array{&r.F1, &r.F2,   &r.F3, &r.F4,   &r.T1, &r.T1up, &r.T2, &r.T2up, &r.T3, &r.T3up,
                      &r.T4, &r.T4up, &r.T5, &r.T5up, &r.T6, &r.T6up, &r.T7, &r.T7up, &r.S,  &r.W};
}

}  // namespace

void InGameSaveData::Reset(std::optional<std::string> seedId, std::optional<std::string> winningRate, int dataChannel,
                           int todayGameCount) {
    PlayState = EPlayState::NotStart;
    GameId = NewGuidText();
    SeedId = std::move(seedId);
    WinningRate = std::move(winningRate);
    DataChannel = dataChannel;
    IsGuide = false;
    CountOfDay = todayGameCount;

    EffectiveMove = Moves = StreakIneffectiveMoves = Time = HintTimes = UndoTimes = 0;
    IsFailHasShow = false;
    StockClickNumber = Score = 0;
    InStreak = false;
    StreakCount = 0;
    InCombo = false;
    ComboCount = 0;
    InBadMoveStreak = false;
    BadMoveStreakCount = 0;
    InFlip = IsStockFlipAll = false;
    // A new vector brings the list back to one zero per card, whatever length a loaded record had.
    ReceiveTimes = std::vector<int>(CardCount, 0);
    LastTapTime = ComboBreakCount = 0;

    // The piles are left empty, so HasFullDeck is false until the caller has dealt.
    for (auto* pile : Piles(*this)) pile->clear();
    ComboList.clear();
    UndoActions.clear();

    LastHintStep = LastHintTime = LastUndoStep = LastUndoTime = 0;
    DragCount = ClickCount = BadMoveCount = DiffScore = DiffMove = 0;
}

bool InGameSaveData::HasFullDeck() const {
    std::bitset<CardCount> seen;
    std::size_t total = 0;
    for (const auto* pile : Piles(*this)) {
        for (int code : *pile) {
            // The range test must come first: a negative code would cast to a huge index, and
            // bitset::test throws when out of range.
            if (code < 0 || code >= CardCount || seen.test(static_cast<std::size_t>(code))) return false;
            seen.set(static_cast<std::size_t>(code));
            ++total;
        }
    }
    // Duplicates and foreign codes have already returned false, so a total of 52 means that each
    // code occurs once; a single missing card gives 51.
    return total == CardCount;
}
