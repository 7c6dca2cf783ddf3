/*
 * The per-frame challenge update, which does nothing and holds no state.
 */
#include "journey/condition/ConditionManager.h"

namespace Modules::Journey::Condition {

void ConditionManager::Update() {}

}  // namespace Modules::Journey::Condition
