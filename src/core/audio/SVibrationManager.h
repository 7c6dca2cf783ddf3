#pragma once

#include "platform/engine/Component.h"

// The vibration switch and patterns.
class SVibrationManager : public platform::Component {};
