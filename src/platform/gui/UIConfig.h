#pragma once

#include <functional>
#include <string>

namespace platform {

class GObject;

// Toolkit-wide settings fixed at start-up.
struct UIConfig {
    // Outlines drawn from eight directions around the glyphs instead of four diagonal ones.
    static inline bool enhancedTextOutline = false;
    // The font of text formats that name none (or a font that is not registered); when it is not
    // registered either, the first registered font.
    static inline std::string defaultFont;
    // The colour of the modal layer behind dialogs, 0..1.
    static inline float modalLayerColor[4] = {0.2f, 0.2f, 0.2f, 0.5f};
    // Called with each object a package builds, once it and everything in it are built (not again
    // for the objects inside it), so that the program can put its authored texts into the
    // player's language wherever the object is made.
    static inline std::function<void(GObject&)> objectBuilt;
};

}  // namespace platform
