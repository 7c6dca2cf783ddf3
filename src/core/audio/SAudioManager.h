#pragma once

#include "platform/engine/Component.h"

// Plays the game's sounds and music.
class SAudioManager : public platform::Component {};
