/*
 * Prints a move, leaving out the target when the pile is unchanged.
 */
#include "core/card/Move.h"

std::string Move::ToString() const {
    return SelfMove() ? From.ToString() + " <STAY>" : From.ToString() + " => " + To.ToString();
}
