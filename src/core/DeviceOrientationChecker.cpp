/*
 * Compares the screen's width and height on creation and on later frames, and keeps the result in
 * the component. The static queries answer from whichever checker holds Instance. Creation sends a
 * design resolution to the content scaler; a later change only invokes the handlers, so a layout
 * that must follow a rotation has to listen to OnChangeAdapter.
 */
#include "core/DeviceOrientationChecker.h"

#include "platform/engine/Screen.h"

namespace Utils {

DeviceOrientationChecker::~DeviceOrientationChecker() {
    if (Instance == this) Instance = nullptr;
}

void DeviceOrientationChecker::OnCreate() {
    if (Instance == nullptr) Instance = this;
    // DeviceUIContent reads LocalOrientation, so it must be decided first; with None the scaler
    // would receive 0 x 0.
    LocalOrientation = Decide();
    DeviceUIContent();
}

void DeviceOrientationChecker::OnFrame() {
    const ScreenStatus status = Decide();
    // Going from 1080 x 1920 to 1200 x 1920 stays Vertical and raises nothing.
    if (status == LocalOrientation) return;
    LocalOrientation = status;
    if (OnChangeAdapter.HasHandlers()) OnChangeAdapter.Invoke();
}

bool DeviceOrientationChecker::IsVertical() { return GetScreenStatus() == ScreenStatus::Vertical; }

ScreenStatus DeviceOrientationChecker::GetScreenStatus() {
    return Instance ? Instance->LocalOrientation : ScreenStatus::None;
}

void DeviceOrientationChecker::DesignResolution(ScreenStatus status, int& width, int& height) {
    switch (status) {
    case ScreenStatus::Vertical: width = 1080, height = 1920; break;
    case ScreenStatus::Horizontal: width = 1920, height = 1080; break;
    default: width = 0, height = 0; break;
    }
}

ScreenStatus DeviceOrientationChecker::Decide() {
    return platform::Screen::Height() < platform::Screen::Width() ? ScreenStatus::Horizontal : ScreenStatus::Vertical;
}

void DeviceOrientationChecker::DeviceUIContent() const {
    if (!ContentScaler) return;
    int width = 0, height = 0;
    DesignResolution(LocalOrientation, width, height);
    ContentScaler(width, height);
}

const char* DeviceOrientationChecker::ScreenStatusName(ScreenStatus status) {
    switch (status) {
    case ScreenStatus::Vertical: return "Vertical";
    case ScreenStatus::Horizontal: return "Horizontal";
    case ScreenStatus::None: break;
    }
    return "None";
}

}  // namespace Utils
