#pragma once

#include "platform/engine/Component.h"

namespace Utils {

// Watches the screen for a change of orientation.
class DeviceOrientationChecker : public platform::Component {};

}  // namespace Utils
