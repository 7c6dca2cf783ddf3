/*
 * Carries a dialog from its opening to its disposal on the UI root. Open puts up the modal layer,
 * then the dialog, and calls the subclass hooks in a fixed order; OnInit is where a subclass loads
 * its content through SetContentWith. Loading turns touches off, and the end of the show animation
 * turns them on again. Close leaves the registry first and by default ends in Dispose, while
 * OnExit hangs on the dialog leaving the stage. The dialog's own tweens hold it weakly, since it
 * may be gone when they end.
 */
#include "ui/utils/Dialog.h"

#include "core/lang/LanguageMgr.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/gui/GButton.h"
#include "platform/gui/GRoot.h"
#include "platform/gui/UIPackage.h"
#include "platform/gui/UITween.h"
#include "ui/utils/DialogManager.h"

namespace Managers::UI::Utils {

using platform::GObject;
using platform::GRoot;
using platform::RelationType;

namespace {

std::weak_ptr<Dialog> WeakOf(Dialog& dialog) { return std::static_pointer_cast<Dialog>(dialog.shared_from_this()); }

}  // namespace

platform::EventListener& Dialog::onClose() {
    if (!_onClose) _onClose = std::make_unique<platform::EventListener>(this);
    return *_onClose;
}

void Dialog::Open(const DialogArgs& args) {
    if (_isOpen) return;
    _isOpen = true;
    // The handler lives in this dialog's own listener, so it never outlives the dialog.
    OnRemovedFromStage().Add([this] {
        RemoveModalLayer();
        OnExit();
    });
    if (!args.empty()) InitData(args);
    // Added to the root before the dialog, so that the layer lies beneath it.
    ShowModelLayer();
    GRoot::Instance().AddChild(shared_from_this());
    SetOpaque(false);
    DialogManager::instance().OnDialogOpen(*this);
    OnInit();
    DoShowAnimation();
    OnEnter();
    InitTouchListener();
}

void Dialog::Close() {
    if (!_isOpen) return;
    // Leaving the registry can drop the last other owner, and the default hide path disposes at
    // once; this reference keeps the object valid for the calls that follow.
    const auto keep = shared_from_this();
    // Cleared before the hooks run, so a Close called again from OnClose or from a listener
    // returns at once.
    _isOpen = false;
    DialogManager::instance().OnDialogClose(*this);
    OnClose();
    if (_onClose) _onClose->Call();
    DoHideAnimation();
    DisabledAllTouch(*this);
    RemoveModalLayer();
}

void Dialog::SetContentWith(const std::string& pkgName, const std::string& resName, FixMode fixMode) {
    if (_contentPane) {
        RemoveChild(_contentPane.get());
        _contentPane.reset();
    }
    _contentPane = std::dynamic_pointer_cast<platform::GComponent>(platform::UIPackage::CreateObject(pkgName, resName));
    // After a failure the dialog stays without a content pane, and FindContentChild then gives
    // null.
    if (!_contentPane) {
        platform::Log::Error("Dialog:SetContentWith could not create ui://" + pkgName + "/" + resName + " for " +
                             Name());
        return;
    }
    _contentPane->SetName(Name());
    _contentPane->SetSortingOrder(1000);

    SetSize(_contentPane->Width(), _contentPane->Height());
    AddChild(_contentPane);
    // Touches stay off until OnShowAnimationFinish, so no button can be pressed halfway through
    // the animation.
    SetTouchable(false);
    // From here on the content follows the dialog's size, so the full mode's resize below
    // stretches it as well.
    _contentPane->AddRelation(this, RelationType::Size);

    const auto closeOnClick = [weak = WeakOf(*this)] {
        if (auto self = weak.lock()) self->Close();
    };
    if (auto frame = std::dynamic_pointer_cast<platform::GComponent>(_contentPane->GetChild("frame"))) {
        if (auto button = std::dynamic_pointer_cast<platform::GButton>(frame->GetChild("closeButton")))
            button->OnClick().Add(closeOnClick);
    }
    if (auto button = std::dynamic_pointer_cast<platform::GButton>(_contentPane->GetChild("closeButton")))
        button->OnClick().Add(closeOnClick);
    _contentPane->SetOpaque(false);

    auto& root = GRoot::Instance();
    if (fixMode == FixMode::Full) {
        SetSize(root.Width(), root.Height());
        AddRelation(&root, RelationType::Size);
    } else {
        // A dialog of 800 by 1000 on a root of 1080 by 1920 is placed at (140, 460).
        SetXY((root.Width() - Width()) / 2, (root.Height() - Height()) / 2);
        AddRelation(&root, RelationType::Center_Center);
        AddRelation(&root, RelationType::Middle_Middle);
    }
    SetPivot(0.5f, 0.5f);
    LanguageMgr::Instance().AddObserver(_contentPane, false);
}

std::shared_ptr<GObject> Dialog::AddButtonClick(std::string_view name, std::function<void()> callback,
                                                float clickInterval) {
    auto control = FindContentChild<GObject>(name);
    return AddButtonClick(control, std::move(callback), clickInterval);
}

std::shared_ptr<GObject> Dialog::AddButtonClick(const std::shared_ptr<GObject>& control, std::function<void()> callback,
                                                float clickInterval) {
    if (!control) {
        platform::Log::Error("Dialog:AddButtonClick could not found button:" + Name() +
                             ", in:" + (_contentPane ? _contentPane->ResourceURL() : std::string()));
        return nullptr;
    }
    // Without an interval the callback is hooked as it is, so it must itself guard whatever it
    // captures.
    if (clickInterval <= 0) {
        control->OnClick().Add(std::move(callback));
        return control;
    }
    control->OnClick().Add(
        [weak = WeakOf(*this), key = std::weak_ptr<GObject>(control), callback = std::move(callback), clickInterval] {
            auto self = weak.lock();
            if (!self) return;
            const double now = platform::Time::TimeSinceStart();
            auto& last = self->_lastButtonClickTimes[key];
            // With an interval of 0.5, a click at 10.0 s is accepted, one at 10.3 is dropped and
            // one at 10.5 passes. Dropped clicks do not move the stored time, so steady tapping
            // cannot block the button for good.
            if (now - last < clickInterval) return;
            last = now;
            if (callback) callback();
        });
    return control;
}

void Dialog::DisabledAllTouch(platform::GComponent& component) {
    component.SetTouchable(false);
    for (const auto& child : component.Children()) {
        // Children that are no components are passed over; the component around them is already
        // untouchable.
        if (auto nested = std::dynamic_pointer_cast<platform::GComponent>(child)) DisabledAllTouch(*nested);
    }
}

void Dialog::DoShowAnimation() {
    if (useContentAnimation()) {
        OnShowAnimationFinish();
        return;
    }
    SetScale(0.7f, 0.7f);
    SetAlpha(0);
    TweenFade(1, 0.4f);
    // The scale tween's end, not the fade's, makes the dialog touchable.
    TweenScale({1, 1}, 0.4f)->SetEase(platform::Ease::OutBounce).OnComplete([weak = WeakOf(*this)] {
        if (auto self = weak.lock()) self->OnShowAnimationFinish();
    });
}

void Dialog::OnShowAnimationFinish() { SetTouchable(true); }

void Dialog::DoHideAnimation() {
    if (useContentAnimation()) {
        OnCloseAnimationFinish();
        return;
    }
    TweenScale({1.2f, 1.2f}, closeScaleDur())->SetEase(platform::Ease::InCirc);
    // Disposal waits for the fade alone, so a closeScaleDur longer than closeFadeDur would be cut
    // short.
    TweenFade(0, closeFadeDur())->OnComplete([weak = WeakOf(*this)] {
        if (auto self = weak.lock()) self->OnCloseAnimationFinish();
    });
}

void Dialog::ShowModelLayer() {
    if (_modalLayer) return;
    auto& root = GRoot::Instance();
    _modalLayer = std::make_shared<platform::GGraph>();
    _modalLayer->DrawRect(root.Width(), root.Height(), 0, {255, 255, 255, 255}, {0, 0, 0, 255});
    _modalLayer->SetName("DialogModalLayer");
    _modalLayer->SetSceneName("DialogModalLayer");
    root.AddChild(_modalLayer);
    _modalLayer->AddRelation(&root, RelationType::Size);
    _modalLayer->SetAlpha(0);
    _modalLayer->TweenFade(modalLayerAlpha(), 0.2f);
    _modalLayer->OnTouchEnd().Add([weak = WeakOf(*this)] {
        if (auto self = weak.lock()) self->OnTouchModalLayer();
    });
}

void Dialog::RemoveModalLayer() {
    if (!_modalLayer) return;
    // Taking the layer out of the member first makes a second call return at once: both Close and
    // the stage-removal handler come here.
    const auto layer = std::move(_modalLayer);
    _modalLayer.reset();
    layer->TweenFade(0, 0.2f)->OnComplete([weak = std::weak_ptr<platform::GGraph>(layer)] {
        if (auto fading = weak.lock()) fading->Dispose();
    });
}

void Dialog::OnCloseAnimationFinish() {
    // Something else may have disposed the dialog while the hide animation ran.
    if (!IsDisposed()) Dispose();
}

}  // namespace Managers::UI::Utils
