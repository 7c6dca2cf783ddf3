#include "journey/JourneyManager.h"

namespace Modules::Journey {

void JourneyManager::Update() {}

}  // namespace Modules::Journey
