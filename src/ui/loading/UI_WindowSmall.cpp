/*
 * Creates the window frame from its package item and binds its controller, close button and
 * opening transition by position. The indexes must follow the order in the package; a mismatch is
 * logged and leaves null.
 */
#include "ui/loading/UI_WindowSmall.h"

#include "platform/gui/UIPackage.h"
#include "ui/loading/PositionBinding.h"

namespace Loading {

std::shared_ptr<UI_WindowSmall> UI_WindowSmall::CreateInstance() {
    return std::dynamic_pointer_cast<UI_WindowSmall>(platform::UIPackage::CreateObject("Loading", "WindowSmall"));
}

void UI_WindowSmall::OnConstruct() {
    m_CloseBtn = Gen::UIBinding::ControllerAt(*this, 0);
    m_btnClose = Gen::UIBinding::ChildAt<platform::GButton>(*this, 2);
    m_come = Gen::UIBinding::TransitionAt(*this, 0);
}

}  // namespace Loading
