#pragma once

#include <string>

namespace platform {

// Toolkit-wide settings fixed at start-up.
struct UIConfig {
    // Outlines drawn from eight directions around the glyphs instead of four diagonal ones.
    static inline bool enhancedTextOutline = false;
    // The font of text formats that name none (or a font that is not registered); when it is not
    // registered either, the first registered font.
    static inline std::string defaultFont;
    // The colour of the modal layer behind dialogs, 0..1.
    static inline float modalLayerColor[4] = {0.2f, 0.2f, 0.2f, 0.5f};
};

}  // namespace platform
