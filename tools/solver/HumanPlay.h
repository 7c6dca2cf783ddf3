#pragma once

#include <cstdint>

#include "rules/EDrawMode.h"
#include "solver/Deal.h"

namespace solver {

// How a population of simple human-like players fares on a deal. Each player plays greedily by the
// habits most players have (a card to a foundation first, then what turns a card up, then the waste
// card onto the tableau, then an emptying move, drawing when nothing else comes to mind), but overlooks
// some moves and now and then plays any sensible move instead of the best; how much of each is drawn
// per player. A player never takes a card back from a foundation and gives up after going through the
// stock twice without playing a card.
class HumanPlay {
public:
    struct Rate {
        double WinRate = 0;   // share of won playouts
        double Progress = 0;  // mean cards on the foundations at the end, a win counting 52
    };

    // One playout; true for a win. `foundation` receives the cards on the foundations at the end.
    static bool Play(const Deal& deal, EDrawMode mode, std::uint64_t seed, int& foundation);
    // `playouts` players, the i-th seeded from `seed` and i, so a deal's rate depends on nothing else.
    static Rate Grade(const Deal& deal, EDrawMode mode, int playouts, std::uint64_t seed);
};

}  // namespace solver
