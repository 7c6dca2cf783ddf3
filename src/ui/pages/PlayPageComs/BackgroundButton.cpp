/*
 * Looks up the background loader once, when the component is constructed, and keeps it.
 */
#include "ui/pages/PlayPageComs/BackgroundButton.h"

namespace Managers::UI::Pages::PlayPageComs {

void BackgroundButton::OnConstruct() { MainButton = FindChild<platform::GLoader>("Loader_WindowChange"); }

}  // namespace Managers::UI::Pages::PlayPageComs
