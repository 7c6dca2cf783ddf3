/*
 * Formats a player input as readable text, with the type's name and both positions.
 */
#include "rules/UserInput.h"

namespace {

std::string TypeName(UserInputType type) {
    switch (type) {
    case UserInputType::None: return "None";
    case UserInputType::Click: return "Click";
    case UserInputType::Move: return "Move";
    case UserInputType::Draw: return "Draw";
    }
    // A value outside the enum prints as its number, so 7 gives "7".
    return std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace

std::string UserInput::ToString() const {
    return TypeName(InputType) + " from " + From.ToString() + " to " + To.ToString();
}
