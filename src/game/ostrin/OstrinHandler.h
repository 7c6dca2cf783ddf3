#pragma once

#include <vector>

#include "core/card/Move.h"
#include "game/ostrin/IOstrinGame.h"
#include "rules/BoardInfo.h"
#include "rules/OstrinRet.h"
#include "rules/Solitaire.h"

// The debug auto-player: once switched on from the debug panel it chooses one input per interval, as if
// the player had dropped a card or tapped the stock, until nothing useful is left or the player's own
// input is waiting. The switch and the speed are static, so they outlive hands.
class OstrinHandler {
public:
    static inline bool enable = false;
    // The countdown runs this many times as fast as real time.
    static inline float timeScale = 1.0f;

    void SetEnable(bool value) { enable = value; }
    static void SetEnableByDebug(bool value) { enable = value; }
    // The running game the auto-player plays; null when none runs.
    static void SetGame(const IOstrinGame* game) { _game = game; }

    // Off, and the countdown full again.
    void Clear();
    // The table view's input slot already holds an input.
    static bool CheckStop();
    // True when the countdown has run out (and starts again); switches the auto-player off when an input
    // is waiting.
    bool Update();
    // The chosen input: a useful move as a drop, else a tap on the stock while it has something; with
    // neither the auto-player switches itself off and chooses nothing.
    void Process(OstrinRet& ostrinRet, const std::vector<Move>& allMoves, const BoardInfo& boardInfo,
                 const Solitaire& solitaire);

    // A column's whole run to any target, unless the column is a bare King-headed run already.
    static bool CheckPlayToMakeFlip(const std::vector<Move>& allMoves, const BoardInfo& boardInfo, Move& move);

private:
    static inline const IOstrinGame* _game = nullptr;
    float interval = 1.0f;
    float remainTime = 1.0f;
};
