#pragma once

#include <functional>
#include <memory>

#include "ui/utils/DialogX.h"

namespace platform {
class GTextField;
class GLoader;
}  // namespace platform

namespace Modules::Journey::UI {

// The new-activity tip, shown once per activity: its name, description and picture, with a start
// and a later button.
class JourneyActivityTipUI : public Managers::UI::Utils::DialogX<JourneyActivityTipUI> {
public:
    void SetInfo(std::function<void()> callback) { startClickCallback = std::move(callback); }

    // The opener's action of the start button.
    std::function<void()> startClickCallback;

protected:
    void OnInit() override;
    void OnEnter() override;
    void OnExit() override;
    void InitTouchListener() override;
    void OnCloseAnimationFinish() override;

private:
    void OnStartClick();
    void OnLaterClick();

    std::shared_ptr<platform::GObject> closeButton, startButton;
    std::shared_ptr<platform::GTextField> nameText, infoText;
    std::shared_ptr<platform::GLoader> image;
};

}  // namespace Modules::Journey::UI
