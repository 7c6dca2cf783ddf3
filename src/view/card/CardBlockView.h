#pragma once

#include "platform/gui/GButton.h"

// An empty pile slot; the area views set its icon and read its place.
class CardBlockView : public platform::GButton {};
