#pragma once

#include <cstdint>
#include <string>

namespace platform::notify {

// What a notification shows and carries back when the player answers it.
struct Notification {
    std::string Title;
    std::string Text;
    std::string Data;  // the program's own payload, returned with the answer

    bool operator==(const Notification&) const = default;

    template <class V>
    void Fields(V& v) {
        v("title", Title);
        v("text", Text);
        v("data", Data);
    }
};

// A notification waiting for its moment: whole UTC milliseconds by the wall clock.
struct ScheduledNotification {
    Notification Content;
    int64_t DueUtcMs = 0;

    template <class V>
    void Fields(V& v) {
        v("content", Content);
        v("due", DueUtcMs);
    }
};

// The presentation every notification of a channel gets. A desktop carries the alert (the
// urgency) and the sound; a badge and vibration have nothing to show them there.
struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    bool Alert = true;
    bool Badge = true;
    bool Sound = true;
    bool Vibration = true;
};

}  // namespace platform::notify
