/*
 * Shows short messages as labels that animate and remove themselves. ShowTips creates the label,
 * sets its text and adds it to the overlay; the stage event then starts the tweens. The shared
 * bigTipsList limits how many tips count at once: arriving adds an entry, and the one-second
 * callback, removal or a newer tip takes it out.
 */
#include "ui/utils/tips/Toast.h"

#include <algorithm>

#include "core/tween/GObjectTweenTarget.h"
#include "core/tween/TW.h"
#include "core/utils/OverlayUILayer.h"
#include "platform/engine/Log.h"
#include "platform/gui/GRoot.h"
#include "platform/gui/UIPackage.h"
#include "ui/utils/tips/ToastConst.h"

namespace Managers::UI::Utils::Tips {

using ::Utils::GObjectTweenTarget;
using ::Utils::TW;

std::vector<std::shared_ptr<Toast>>& Toast::bigTipsList() {
    static std::vector<std::shared_ptr<Toast>> list;
    return list;
}

void Toast::ShowTips(const std::string& msg) {
    if (!platform::UIPackage::GetItemByURL(ToastConst::TipsPath)) {
        platform::Log::Error("需要适配tips的路径");
        return;
    }
    auto tip = platform::UIPackage::CreateObjectFromURL<Toast>(ToastConst::TipsPath);
    if (!tip) return;
    tip->msg(msg);
    ::Utils::OverlayUILayer::instance()->AddChild(tip);
}

void Toast::OnConstruct() {
    GLabel::OnConstruct();
    // Handlers of the tip's own events never outlive it.
    OnAddedToStage().Add([this] { OnAddedToStageHandler(); });
    OnRemovedFromStage().Add([this] { CostTipsCount(); });
}

void Toast::OnAddedToStageHandler() {
    auto& list = bigTipsList();
    if (list.size() >= 2) {
        const auto retired = list.back();
        list.pop_back();
        // Already taken out of the list, so CostTipsCount must skip it later. Its old tweens are
        // stopped first, or they would work against the quick fade.
        retired->_isCostCount = true;
        const auto target = GObjectTweenTarget::Of(retired);
        TW::StopAllTween(target);
        TW::RunTween(target, TW::AlphaTo(0.1f, 0));
        TW::RunTween(target, TW::RemoveSelf(0.1f));
    }
    SetOpaque(false);
    SetTouchable(false);
    const int listed = static_cast<int>(list.size());
    const auto self = As<Toast>();
    list.push_back(self);

    const auto& root = platform::GRoot::Instance();
    SetWidth(root.Width());
    SetPivot(0.5f, 0.5f, true);
    SetAlpha(0);
    SetScale(1, 0.1f);
    SetXY(root.Width() * 0.5f, root.Height() * ToastConst::TipsHeightPercent);

    const auto target = GObjectTweenTarget::Of(self);
    TW::RunTween(target, TW::AlphaTo(0.1f, 1));
    TW::RunTween(target, TW::ScaleTo(0.2f, 1, platform::Ease::OutBack));
    // Negative is upwards. On a root 1920 high the first tip moves by -192, and one arriving while
    // another is listed by 20 - 192 = -172, ending 20 lower.
    const float rise = static_cast<float>(std::min(listed, 15) * 20) - 0.1f * root.Height();
    TW::RunTween(target, TW::MoveBy(1.2f, 0, rise, platform::Ease::OutSine)->SetDelay(0.3f));
    TW::RunTween(target, TW::Callback(1, [weak = std::weak_ptr<Toast>(self)] {
                     if (auto tip = weak.lock()) tip->CostTipsCount();
                 }));
    // The rise ends at 0.3 + 1.2 = 1.5 s, just as this fade begins.
    TW::RunTween(target, TW::Sequence({TW::Delay(1.5f), TW::AlphaTo(0.2f, 0), TW::RemoveSelf(0)}));
}

void Toast::CostTipsCount() {
    if (_isCostCount || !Parent()) return;
    _isCostCount = true;
    auto& list = bigTipsList();
    std::erase_if(list, [this](const auto& tip) { return tip.get() == this; });
}

}  // namespace Managers::UI::Utils::Tips
