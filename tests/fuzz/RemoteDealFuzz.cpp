// The debug panel's remote deal: whatever the answer holds, a deal it accepts is the 52 cards once
// each with no hand already won, and stays the 52 cards once each in the rules engine through moves
// and draws chosen from the input.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/data/InGameSaveData.h"
#include "fuzz/FuzzSupport.h"
#include "game/control/GameStartParam.h"
#include "rules/Solitaire.h"
#include "ui/dialogs/debug/RemoteMapHelper.h"

using Utils::DebugTool::RemoteMapHelper;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (platform::Log::SetStderrSink(false), true);
    (void)quiet;
    const std::string text(fuzz::Text(data, size));
    InGameSaveData record;
    record.Reset(RemoteMapHelper::SeedId, std::string(), -1, -1);
    GameStartParam param{WinCondition{}, &record, EGameMode::Classic};
    std::string reason;
    if (!RemoteMapHelper::TryParseJson(text, param, reason)) {
        if (reason.empty()) fuzz::Fail("a refused deal gave no reason");
        return 0;
    }
    if (!record.HasFullDeck()) fuzz::Fail("an accepted deal is not the 52 cards once each");

    Solitaire board;
    board.Load(record);
    if (board.GetFoundationCount() >= 52) fuzz::Fail("an accepted deal is won before it starts");
    // The moves follow from the input, so a finding replays.
    std::minstd_rand choose(static_cast<std::minstd_rand::result_type>(std::hash<std::string>{}(text)));
    const EDrawMode mode = choose() % 2 ? EDrawMode::Draw3 : EDrawMode::Draw1;
    std::vector<Move> moves;
    for (int step = 0; step < 200; ++step) {
        moves.clear();
        board.GetAllMoves(moves);
        const std::size_t pick = choose() % (moves.size() + 1);
        if (pick == moves.size()) {
            std::vector<PokerCard> drawn;
            bool flipped = false;
            board.Draw(mode, drawn, flipped);
        } else {
            PokerCard moved, turned;
            if (!board.Move(moves[pick], moved)) fuzz::Fail("a listed move was refused");
            board.CheckFaceUp(moves[pick].From, turned);
        }
        InGameSaveData saved;
        board.Save(saved);
        if (!saved.HasFullDeck()) fuzz::Fail("moves and draws lost or doubled a card");
    }
    return 0;
}
