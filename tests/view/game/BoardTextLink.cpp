// The board helper of the rules tests, built into this program as well.
#include "game/rules/BoardText.cpp"
