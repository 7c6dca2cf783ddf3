/*
 * Creates the consent dialog from its package item and fills its fields by child and transition
 * position. Reordering the item's children therefore breaks the binding: a part of another class
 * is logged and its field stays null.
 */
#include "ui/loading/UI_LoadingPrivacyDialog.h"

#include "platform/gui/UIPackage.h"
#include "ui/loading/PositionBinding.h"

namespace Loading {

std::shared_ptr<UI_LoadingPrivacyDialog> UI_LoadingPrivacyDialog::CreateInstance() {
    return std::dynamic_pointer_cast<UI_LoadingPrivacyDialog>(
        platform::UIPackage::CreateObject("Loading", "LoadingPrivacyDialog"));
}

void UI_LoadingPrivacyDialog::OnConstruct() {
    using Gen::UIBinding::ChildAt;
    m_bg = ChildAt<UI_WindowSmall>(*this, 0);
    m_content = ChildAt<platform::GRichTextField>(*this, 2);
    m_m_btnYes = ChildAt<platform::GButton>(*this, 3);
    m_m_btnNo = ChildAt<platform::GButton>(*this, 4);
    m_come = Gen::UIBinding::TransitionAt(*this, 0);
}

}  // namespace Loading
