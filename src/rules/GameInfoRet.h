#pragma once

#include <string>

#include "rules/EDrawMode.h"

// The figures of the hand, made fresh on each query.
struct GameInfoRet {
    EDrawMode DrawMode = EDrawMode::Draw1;
    int Score = 0;
    int Move = 0;
    // Whole seconds.
    int Time = 0;
    // The deal's winning-rate text, whatever the name says.
    std::string WinCondition;
};
