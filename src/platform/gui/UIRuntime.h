#pragma once

namespace platform {

// Plugs the UI toolkit into the app loop: pointer and keyboard dispatch and the root's size in
// the events step, components' OnUpdate after the engine's components, transitions and then UI tweens
// after the tween engine, and the root's drawing among the draw hooks. Install once the app is
// started and before any UI is made; installing again replaces the earlier hooks. The app's quit
// path runs Shutdown, after the shutdown hooks of whatever was built on the UI.
class UIRuntime {
public:
    static void Install();
    static void Uninstall();
    // Uninstalls, drops the root with its tree, every package, extension, font, transition and UI tween.
    static void Shutdown();
    static void ResetForTests() { Shutdown(); }
};

}  // namespace platform
