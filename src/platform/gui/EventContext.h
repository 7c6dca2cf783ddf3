#pragma once

#include <string>

#include "platform/engine/Vec.h"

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

    // A mouse wheel event's turn in notches (WheelEvent); 0 for any other event.
    float WheelNotches() const { return wheelNotches_; }
    void SetWheelNotches(float notches) { wheelNotches_ = notches; }

    // A bubbling event goes no further up than the current sender.
    void StopPropagation() { stopped_ = true; }
    bool IsPropagationStopped() const { return stopped_; }
    // From a touch-begin listener: later moves and the end of this touch go to the objects that
    // asked for them (innermost first), and to nothing else.
    void CaptureTouch() { captureRequested_ = true; }
    bool CaptureRequested() const { return captureRequested_; }

    // What a widget's own event carries: the id of a clicked link; a clicked list item and its
    // item index.
    const std::string& Data() const { return data_; }
    GObject* Item() const { return item_; }
    int ItemIndex() const { return itemIndex_; }
    void SetData(std::string data) { data_ = std::move(data); }
    void SetItem(GObject* item, int index) {
        item_ = item;
        itemIndex_ = index;
    }

    void SetSender(GObject* sender) { sender_ = sender; }
    void ClearCaptureRequest() { captureRequested_ = false; }

private:
    GObject* sender_ = nullptr;
    GObject* initiator_ = nullptr;
    Vec2 position_;
    float wheelNotches_ = 0;
    bool stopped_ = false;
    bool captureRequested_ = false;
    std::string data_;
    GObject* item_ = nullptr;
    int itemIndex_ = -1;
};

}  // namespace platform
