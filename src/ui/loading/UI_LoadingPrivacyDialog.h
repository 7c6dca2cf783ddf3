/*
 * Declares the component class for the consent dialog, whose parts are filled in by OnConstruct.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/gui/GButton.h"
#include "platform/gui/GComponent.h"
#include "platform/gui/GRichTextField.h"
#include "platform/gui/Transition.h"
#include "ui/loading/UI_WindowSmall.h"

namespace Loading {

// The privacy consent dialog of the "Loading" package.
class UI_LoadingPrivacyDialog : public platform::GComponent {
public:
    // LoadingBinder registers the class under this URL, while CreateInstance finds the item by
    // package and item name; both must mean the same item.
    static inline const std::string URL = "ui://hm8r4zg98xxu1a";

    static std::shared_ptr<UI_LoadingPrivacyDialog> CreateInstance();

    // This and the other parts stay null when the item lacks them, so test before use.
    std::shared_ptr<UI_WindowSmall> m_bg;
    // The text holding the links.
    std::shared_ptr<platform::GRichTextField> m_content;
    std::shared_ptr<platform::GButton> m_m_btnYes;
    std::shared_ptr<platform::GButton> m_m_btnNo;
    platform::Transition* m_come = nullptr;

protected:
    void OnConstruct() override;
};

}  // namespace Loading
