#pragma once

namespace platform {

enum class ScreenOrientation { Portrait, Landscape };

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
};

// The screen is the window: its size in pixels; portrait when height >= width. The app loop writes it.
class Screen {
public:
    static int Width() { return width_; }
    static int Height() { return height_; }
    static ScreenOrientation Orientation() {
        return height_ >= width_ ? ScreenOrientation::Portrait : ScreenOrientation::Landscape;
    }
    static Rect SafeArea() { return Rect{0, 0, static_cast<float>(width_), static_cast<float>(height_)}; }

    // Phone settings with no meaning on a desktop; kept so start-up can state them.
    static void SetAutoRotation(bool enabled) { autoRotation_ = enabled; }
    static bool AutoRotation() { return autoRotation_; }
    static void SetMultiTouch(bool enabled) { multiTouch_ = enabled; }
    static bool MultiTouch() { return multiTouch_; }

    static void SetSize(int width, int height) {
        width_ = width > 0 ? width : 1;
        height_ = height > 0 ? height : 1;
    }

private:
    static inline int width_ = 540;
    static inline int height_ = 960;
    static inline bool autoRotation_ = true;
    static inline bool multiTouch_ = false;
};

}  // namespace platform
