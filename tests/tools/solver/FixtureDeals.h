#pragma once

#include "solver/Deal.h"

// A shuffled deck both draw modes win.
constexpr solver::Deal kWinnable = {36, 1,  51, 37, 5,  43, 25, 44, 31, 8,  28, 23, 40, 47, 14, 46, 45, 48,
                                    24, 29, 39, 27, 3,  11, 35, 38, 20, 50, 15, 26, 34, 13, 9,  33, 49, 17,
                                    42, 16, 32, 4,  21, 18, 12, 41, 22, 6,  10, 7,  19, 2,  0,  30};
