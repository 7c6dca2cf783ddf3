#pragma once

#include <string>
#include <vector>

namespace platform {

enum class PointerPhase { Down, Move, Up };

// One pointer from mouse and touch, in window pixels.
struct PointerEvent {
    PointerPhase phase = PointerPhase::Down;
    float x = 0, y = 0;
};

// A turn of the mouse wheel over a window pixel, in notches: positive away from the user (the
// content goes back towards its start), fractions from smooth wheels and touchpads.
struct WheelEvent {
    float x = 0, y = 0;
    float notches = 0;
};

// The editing keys that text entry understands; typed characters come as text.
enum class EditKey { None, Backspace, Delete, Left, Right, Home, End, Return, Escape };

// One piece of keyboard entry: UTF-8 text typed, or an editing key (with empty text).
struct KeyEvent {
    std::string text;
    EditKey key = EditKey::None;
};

// The pointer, wheel and keyboard events of the current frame, in arrival order, and the pointer's state.
class Input {
public:
    static const std::vector<PointerEvent>& Events() { return events_; }
    static const std::vector<WheelEvent>& WheelEvents() { return wheelEvents_; }
    static const std::vector<KeyEvent>& KeyEvents() { return keyEvents_; }
    static bool PointerDown() { return down_; }
    static float PointerX() { return x_; }
    static float PointerY() { return y_; }

    // Queues an event for the next frame (the platform's event pump and tests use this).
    static void Push(PointerEvent event) { pending_.push_back(event); }
    static void PushWheel(WheelEvent event) { pendingWheels_.push_back(event); }
    static void PushKey(KeyEvent event) { pendingKeys_.push_back(std::move(event)); }
    // Ends a press that lost its window focus or capture, so every Down gets its Up.
    static void Cancel() {
        if (PendingDown()) pending_.push_back({PointerPhase::Up, x_, y_});
    }

    // Called by the loop at the start of a frame: the pending events become this frame's.
    static void BeginFrame() {
        events_ = std::move(pending_);
        pending_.clear();
        wheelEvents_ = std::move(pendingWheels_);
        pendingWheels_.clear();
        keyEvents_ = std::move(pendingKeys_);
        pendingKeys_.clear();
        for (auto& e : events_) {
            x_ = e.x;
            y_ = e.y;
            down_ = e.phase != PointerPhase::Up;
        }
    }
    static void ResetForTests() {
        events_.clear();
        pending_.clear();
        wheelEvents_.clear();
        pendingWheels_.clear();
        keyEvents_.clear();
        pendingKeys_.clear();
        down_ = false;
        x_ = y_ = 0;
    }

private:
    static bool PendingDown() {
        bool down = down_;
        for (auto& e : pending_) down = e.phase != PointerPhase::Up;
        return down;
    }
    static inline std::vector<PointerEvent> events_;
    static inline std::vector<PointerEvent> pending_;
    static inline std::vector<WheelEvent> wheelEvents_;
    static inline std::vector<WheelEvent> pendingWheels_;
    static inline std::vector<KeyEvent> keyEvents_;
    static inline std::vector<KeyEvent> pendingKeys_;
    static inline bool down_ = false;
    static inline float x_ = 0, y_ = 0;
};

}  // namespace platform
