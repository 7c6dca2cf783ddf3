#pragma once

#include "game/rules/EDrawMode.h"
#include "seeds/Deal.h"

namespace seedgen {

// One hand of the game's own debug auto-player on a deal, on the rules facade the game states use: each
// input it chooses goes in as the Idle state plays it (a drop or a stock tap, then one quick move), as if
// its countdown ran out every frame. The auto-player has no chance in it, so a deal and a draw mode
// always play the same way. Needs the settings manager bound to a settings record.
class OstrinPlay {
public:
    // As the soak run, a hand past this many moves is given up.
    static constexpr int MoveLimit = 2000;
    // And one whose inputs stop counting as moves ends here, as a stuck soak hand does.
    static constexpr int InputLimit = 20000;

    // How far it got: 52 once no card lies face down (where the game offers auto-complete), else the
    // number of cards on the foundations when the auto-player stopped or the hand was given up.
    static int Play(const Deal& deal, EDrawMode mode);
};

}  // namespace seedgen
