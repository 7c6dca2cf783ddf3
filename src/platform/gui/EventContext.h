#pragma once

#include "platform/tween/Vec.h"

namespace platform {

class GObject;

// What a listener learns about the event it is called for.
class EventContext {
public:
    EventContext(GObject* initiator, Vec2 position) : initiator_(initiator), position_(position) {}

    // The object whose listener is running now; the initiator is where the event started.
    GObject* Sender() const { return sender_; }
    GObject* Initiator() const { return initiator_; }
    // The pointer in root (design) coordinates.
    Vec2 Position() const { return position_; }
    float X() const { return position_.x; }
    float Y() const { return position_.y; }

    // A bubbling event goes no further up than the current sender.
    void StopPropagation() { stopped_ = true; }
    bool IsPropagationStopped() const { return stopped_; }
    // From a touch-begin listener: later moves and the end of this touch go to the sender only.
    void CaptureTouch() { captureRequested_ = true; }
    bool CaptureRequested() const { return captureRequested_; }

    void SetSender(GObject* sender) { sender_ = sender; }
    void ClearCaptureRequest() { captureRequested_ = false; }

private:
    GObject* sender_ = nullptr;
    GObject* initiator_ = nullptr;
    Vec2 position_;
    bool stopped_ = false;
    bool captureRequested_ = false;
};

}  // namespace platform
