#pragma once

// A record that reaches up into the game: the layer check must refuse it.
#include "game/control/ClassicGame.h"
