/*
 * Declares the label class for the small window frame, which the consent dialog holds as its
 * background.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/gui/Controller.h"
#include "platform/gui/GButton.h"
#include "platform/gui/GLabel.h"
#include "platform/gui/Transition.h"

namespace Loading {

// The small window frame of the "Loading" package.
class UI_WindowSmall : public platform::GLabel {
public:
    // The key LoadingBinder registers this class under; without that registration the cast in
    // CreateInstance gives null.
    static inline const std::string URL = "ui://hm8r4zg9mog11n";

    static std::shared_ptr<UI_WindowSmall> CreateInstance();

    // Despite its name this is a controller; the button itself is m_btnClose.
    platform::Controller* m_CloseBtn = nullptr;
    std::shared_ptr<platform::GButton> m_btnClose;
    platform::Transition* m_come = nullptr;

protected:
    void OnConstruct() override;
};

}  // namespace Loading
