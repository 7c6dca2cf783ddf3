#include "game/control/ClassicGame.h"

void ClassicGame::Init() {}

void ClassicGame::Tick() {}
