#pragma once

#include <cstdint>
#include <string>

#include "core/card/BoardPosition.h"

enum class UserInputType : std::int32_t { None = 0, Click = 1, Move = 2, Draw = 3 };

// One player input as the table view hands it to the game states.
struct UserInput {
    UserInputType InputType = UserInputType::None;
    BoardPosition From;
    BoardPosition To;

    // "{type} from {From} to {To}".
    std::string ToString() const;
};
