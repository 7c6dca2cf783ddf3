#pragma once

namespace platform {

// Toolkit-wide settings fixed at start-up.
struct UIConfig {
    static inline bool enhancedTextOutline = false;
    // The colour of the modal layer behind dialogs, 0..1.
    static inline float modalLayerColor[4] = {0.2f, 0.2f, 0.2f, 0.5f};
};

}  // namespace platform
