#pragma once

namespace platform {

// Libraries that SDL opens for the sound device and the display print their own errors on stderr:
// ALSA every step of a failed device open, the Wayland client a missing session when SDL looks
// for a Wayland display. These hand those lines to the engine log as information instead, so they
// reach the log file and the terminal keeps the game's own warnings. Each is a no-op when the
// library is not installed (SDL then never opens it either); safe to call again and from any
// thread.
class LibraryLog {
public:
    // Before SDL's audio starts.
    static void TakeSoundLibraryErrors();
    // Before SDL's video starts.
    static void TakeDisplayLibraryErrors();
};

}  // namespace platform
