#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Audio.h"

// Where the UI toolkit's own sounds plug into the audio manager. A hook left empty does nothing.
struct UISoundHooks {
    // Switches the toolkit's interface sounds (button clicks and the like) on or off.
    std::function<void(bool enabled)> SetInterfaceSound;
    // The UI stage's audio source; null while it has none.
    std::function<platform::AudioSource*()> StageSource;
    // The clip of a package's sound item by its URL; null when the URL names none.
    std::function<std::shared_ptr<platform::AudioClip>(const std::string& url)> PackageSound;
};
