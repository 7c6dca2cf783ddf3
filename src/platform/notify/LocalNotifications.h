#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "platform/notify/DesktopNotifier.h"
#include "platform/notify/Notification.h"
#include "platform/notify/PermissionRequest.h"

namespace platform::notify {

// Local notifications: one-shot notifications scheduled a number of seconds ahead by the wall clock
// and shown through the desktop's notification server when they fall due while the program runs.
// The schedule is kept in a file in the data directory, so a later start finds it and can cancel
// it; what fell due while the program was not running is dropped at that start, unshown: the
// player has come back by then. Main thread only.
class LocalNotifications {
public:
    static constexpr const char* FileName = "notifications.json";

    static LocalNotifications& Instance();

    // Sets the channel and, on the first call, reads the schedule kept by the last run and starts
    // delivering. The other operations want it first.
    void Initialize(const NotificationChannel& channel);
    // Granted once a notification server answers on the session bus; denied without a bus or server.
    std::shared_ptr<const PermissionRequest> RequestPermission();
    // The last notification shown in this run that the player clicked, if any.
    std::optional<Notification> LastRespondedNotification() const;

    // Shows `notification` once, `delaySeconds` from now (a negative delay counts as none).
    void Schedule(const Notification& notification, int64_t delaySeconds);
    void CancelAllScheduled();
    // Closes what this run has shown and is still open.
    void CancelAllDelivered();
    // The notifications waiting, in the order scheduled.
    const std::vector<ScheduledNotification>& Pending() const { return pending_; }

    void ResetForTests();

private:
    bool Ready(const char* operation) const;
    void Load();
    void Save();
    // Per frame: shows what has fallen due, writes a changed schedule and keeps an idle loop's
    // sleep short of the next notification.
    void Update();

    std::optional<NotificationChannel> channel_;
    std::filesystem::path path_;  // empty without a data directory: the schedule is then not kept
    std::vector<ScheduledNotification> pending_;
    bool changed_ = false;
    std::unique_ptr<DesktopNotifier> notifier_;
    int frameHook_ = 0;
    int shutdownHook_ = 0;
};

}  // namespace platform::notify
