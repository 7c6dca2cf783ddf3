#pragma once

#include "ui/utils/PendingDialog.h"

namespace Managers::UI::Dialogs::Guide {

// The how-to-play guide. Its content comes with the guide; until then opening it shows nothing.
class GuideDialog : public Utils::PendingDialog<GuideDialog> {};

}  // namespace Managers::UI::Dialogs::Guide
