/*
 * Connects the toolkit to the app loop through hooks for events, component updates, tweens,
 * drawing and shutdown, plus two callbacks that tell the app whether and where to redraw. The
 * token of each hook is kept in one static list, which Uninstall uses to take them out again.
 * Install and Shutdown both begin with Uninstall.
 */
#include "platform/gui/UIRuntime.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine/App.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/gui/FontManager.h"
#include "platform/gui/GRoot.h"
#include "platform/gui/Transition.h"
#include "platform/gui/UIObjectFactory.h"
#include "platform/gui/UIPackage.h"
#include "platform/gui/UITween.h"

namespace platform {
namespace {

std::vector<int>& Tokens() {
    static std::vector<int> tokens;
    return tokens;
}

}  // namespace

void UIRuntime::Install() {
    Uninstall();
    App& app = App::Instance();
    // Gives the root its size at once, so that UI made before the first events step finds it set.
    GRoot::Instance().ApplyScreenSize(Screen::Width(), Screen::Height());
    Tokens().push_back(app.AddHook(FrameStep::Events, [] {
        GRoot& root = GRoot::Instance();
        // The size is applied before the input is dispatched, so events meet a root of the current
        // size.
        root.ApplyScreenSize(Screen::Width(), Screen::Height());
        for (const PointerEvent& event : Input::Events()) root.HandlePointer(event);
        for (const WheelEvent& event : Input::WheelEvents()) root.HandleWheel(event);
        for (const KeyEvent& event : Input::KeyEvents()) root.HandleKey(event);
    }));
    Tokens().push_back(app.AddHook(FrameStep::Components, [] { GRoot::Instance().UpdateComponents(); }));
    Tokens().push_back(app.AddHook(FrameStep::Tweens, [] {
        Transition::AdvanceAll(Time::DeltaTime());
        UITween::AdvanceAll(Time::DeltaTime());
    }));
    Tokens().push_back(app.AddDrawHook([](Renderer& renderer) { GRoot::Instance().Render(renderer); }));
    Tokens().push_back(app.AddShutdownHook(&UIRuntime::Shutdown));
    app.SetDamageSource(&GObject::TakeDamage);
    // `drawn` starts empty and so differs from any stamp: the first check after an install asks
    // for a redraw. Later ones do so only when the stamp has moved since the previous check.
    app.SetRedrawCheck([drawn = std::optional<std::uint64_t>()]() mutable {
        const std::uint64_t stamp = GObject::DrawStamp();
        const bool changed = drawn != stamp;
        drawn = stamp;
        return changed;
    });
}

void UIRuntime::Uninstall() {
    for (int token : Tokens()) App::Instance().RemoveHook(token);
    App::Instance().SetRedrawCheck(nullptr);
    App::Instance().SetDamageSource(nullptr);
    Tokens().clear();
}

// The hooks go first, so that no frame step reaches the root through them again; tweens and
// transitions are dropped before the tree they act on.
void UIRuntime::Shutdown() {
    Uninstall();
    UITween::ResetForTests();
    Transition::ResetForTests();
    GRoot::ResetForTests();
    UIPackage::RemoveAllPackages();
    UIObjectFactory::ClearExtensions();
    FontManager::ResetForTests();
}

}  // namespace platform
