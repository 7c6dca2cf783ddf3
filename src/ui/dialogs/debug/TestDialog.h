#pragma once

#include "ui/utils/PendingDialog.h"

namespace Utils::DebugTool {

// The developers' debug panel. Its content comes with the debug panel; until then opening it shows
// nothing.
class TestDialog : public Managers::UI::Utils::PendingDialog<TestDialog> {};

}  // namespace Utils::DebugTool
