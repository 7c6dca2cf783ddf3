#pragma once

#include <memory>
#include <vector>

#include "core/style/StyleConfig.h"
#include "core/utils/Multicast.h"
#include "ui/utils/DialogX.h"

namespace platform {
class GButton;
class GLoader;
}  // namespace platform

namespace Managers::UI::Dialogs::Style {

// The full-screen preview of one style: a sample table in it, and the button that applies it.
class StyleConfirmPanel : public Utils::DialogX<StyleConfirmPanel> {
public:
    // Fills the preview with the style's images; the opener calls it right after opening.
    void RefreshUI(StyleMode style);

    StyleMode styleMode = StyleMode::None;
    std::shared_ptr<platform::GLoader> loader_GameBg, loader_FlipBack, loader_KWatermark;
    std::shared_ptr<platform::GLoader> loader_diamond_6, loader_heart_4, loader_diamond_13, loader_spade_7,
        loader_club_12, loader_heart_9, loader_club_4;
    std::vector<std::shared_ptr<platform::GLoader>> loader_PokerBacks;
    std::vector<std::shared_ptr<platform::GLoader>> loader_AWatermarks;
    std::shared_ptr<platform::GButton> button_Exit, button_Use;

protected:
    void OnInit() override;
    void OnEnter() override;
    void OnExit() override;
    void InitTouchListener() override;

private:
    void ApplyAdapter();
    void DeviceOrientationCallback();

    ::Utils::Multicast<>::Token orientationChange;
};

}  // namespace Managers::UI::Dialogs::Style
