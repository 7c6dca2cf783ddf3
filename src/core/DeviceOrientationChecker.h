#pragma once

#include <functional>

#include "core/utils/Multicast.h"
#include "platform/engine/Component.h"

namespace Utils {

enum class ScreenStatus { None = 0, Vertical = 1, Horizontal = 2 };

// Decides whether the screen is in portrait (Vertical) or landscape (Horizontal), sets the UI design
// resolution once on creation, and raises OnChangeAdapter on the first frame that sees the orientation
// change. The application root adds it at start-up; it lives as long as the process.
class DeviceOrientationChecker : public platform::Component {
public:
    using AdapterCallbackDelegate = Multicast<>;

    // The first checker created, while it exists.
    static inline DeviceOrientationChecker* Instance = nullptr;

    // Where the design resolution goes: the UI toolkit's content scaler, which applies it and has the
    // UI root re-apply its content scale factor. Nothing is sent while it is unset.
    static inline std::function<void(int width, int height)> ContentScaler;

    // Handlers see the new orientation already through IsVertical() and GetScreenStatus().
    AdapterCallbackDelegate OnChangeAdapter;
    ScreenStatus LocalOrientation = ScreenStatus::None;

    ~DeviceOrientationChecker() override;

    void OnCreate() override;
    void OnFrame() override;

    // None (and so not vertical) before a checker exists.
    static bool IsVertical();
    static ScreenStatus GetScreenStatus();
    // The status's name, which layouts use as a controller page: "Vertical", "Horizontal" or "None".
    static const char* ScreenStatusName(ScreenStatus status);

private:
    // 1080 x 1920 for Vertical, 1920 x 1080 for Horizontal, 0 x 0 otherwise.
    static void DesignResolution(ScreenStatus status, int& width, int& height);
    // Landscape when the screen is less high than wide; a square screen is portrait.
    static ScreenStatus Decide();
    void DeviceUIContent() const;
};

}  // namespace Utils
