#pragma once

#include <array>

// One card's progress in a polygon win animation.
struct AniItem {
    int startIndex = 0;  // its suit's foundation, 0..3
    int index = 0;       // the point it is flying to
    int round = 0;       // segments completed
    // 0: flight progress or start delay; 1: the Flying phase's start delay; 2: pause countdown.
    std::array<float, 3> dt{};
};
