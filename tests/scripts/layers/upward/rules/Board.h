#pragma once
// The rules core may not reach up into the game layer.
#include "game/control/ClassicGame.h"
