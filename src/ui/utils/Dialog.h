#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/utils/FormatUtils.h"
#include "platform/gui/EventListener.h"
#include "platform/gui/GComponent.h"
#include "platform/gui/GGraph.h"

namespace Managers::UI::Utils {

// What an opener hands a dialog: by convention one argument record as the only element.
using DialogArgs = std::vector<std::any>;

// A screen over the play page: made fresh for each opening by DialogManager, filled from one
// package item (its content pane), shown above its own dark modal layer on the UI root, and
// disposed when it closes. Concrete dialogs derive from DialogX of their own class.
class Dialog : public platform::GComponent {
public:
    enum class FixMode { Center = 0, Full = 1 };

    const std::shared_ptr<platform::GComponent>& contentPane() const { return _contentPane; }
    // The dialog's own modal layer while it exists.
    const std::shared_ptr<platform::GGraph>& modalLayer() const { return _modalLayer; }
    bool isOpen() const { return _isOpen; }
    // Raised by Close; made on first use.
    platform::EventListener& onClose();

    // InitData (when there are arguments), the modal layer and the dialog on the UI root, then
    // OnInit, DoShowAnimation, OnEnter and InitTouchListener. Nothing when already open.
    void Open(const DialogArgs& args);
    // Unregisters, OnClose, onClose, DoHideAnimation, then makes the dialog untouchable and takes
    // the modal layer away. Nothing when not open.
    void Close();

    // Makes the package item the content pane, sized and placed by the mode, with its close
    // buttons hooked and its texts given to the language manager.
    void SetContentWith(const std::string& pkgName, const std::string& resName, FixMode fixMode);
    // The control at the dotted path in the content pane, with the callback on its clicks (at most
    // one per interval when the interval is positive); null, with an error, when there is none.
    std::shared_ptr<platform::GObject> AddButtonClick(std::string_view name, std::function<void()> callback,
                                                      float clickInterval = 0);
    std::shared_ptr<platform::GObject> AddButtonClick(const std::shared_ptr<platform::GObject>& control,
                                                      std::function<void()> callback, float clickInterval = 0);
    // The content's child at the dotted path as a T; null, reported with the item URL and the path,
    // when it is missing or of another class.
    template <class T>
    std::shared_ptr<T> FindContentChild(std::string_view path) const {
        return _contentPane ? _contentPane->FindChild<T>(path) : nullptr;
    }
    // The component and everything inside it stop taking touches.
    static void DisabledAllTouch(platform::GComponent& component);

    // The argument record of an opening: element 0 when it holds a TArgs, else TArgs::Default.
    template <class TArgs>
    static TArgs ArgsRecord(const DialogArgs& args) {
        const TArgs* record = args.empty() ? nullptr : std::any_cast<TArgs>(&args.front());
        return record ? *record : TArgs::Default;
    }
    template <class T>
    static T TryGetArgs(const DialogArgs& args, int index, T defaultValue) {
        return ::Utils::UITool::FormatUtils::TryGetArgs<T>(args, index, std::move(defaultValue));
    }

protected:
    // True: the content's own transitions animate the dialog and the base scale and fade are skipped.
    virtual bool useContentAnimation() const { return true; }
    virtual float modalLayerAlpha() const { return 0.7f; }
    // Called by Open with a non-empty argument array.
    virtual void InitData(const DialogArgs& args) { (void)args; }
    virtual void DoShowAnimation();
    // Makes the dialog touchable.
    virtual void OnShowAnimationFinish();
    virtual float closeScaleDur() const { return 0.3f; }
    virtual float closeFadeDur() const { return 0.3f; }
    virtual void DoHideAnimation();
    virtual void OnClose() {}
    // Calls SetContentWith with the dialog's package and item.
    virtual void OnInit() = 0;
    // Binds the children, fills them, sends the page's tracking and subscribes to what it follows.
    virtual void OnEnter() = 0;
    // Unsubscribes and sends the closing tracking; runs when the dialog leaves the stage.
    virtual void OnExit() = 0;
    // Hooks the buttons.
    virtual void InitTouchListener() = 0;
    virtual void ShowModelLayer();
    virtual void OnTouchModalLayer() {}
    virtual void RemoveModalLayer();
    // Disposes the dialog; a dialog with a closing transition overrides it to play that first.
    virtual void OnCloseAnimationFinish();

private:
    std::shared_ptr<platform::GComponent> _contentPane;
    std::shared_ptr<platform::GGraph> _modalLayer;
    bool _isOpen = false;
    std::unique_ptr<platform::EventListener> _onClose;
    // The last accepted click of each throttled control, in seconds since start-up.
    std::map<std::weak_ptr<platform::GObject>, double, std::owner_less<>> _lastButtonClickTimes;
};

}  // namespace Managers::UI::Utils
