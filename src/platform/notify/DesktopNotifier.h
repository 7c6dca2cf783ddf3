#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/notify/Notification.h"
#include "platform/notify/PermissionRequest.h"

namespace platform::notify {

// The desktop's notification server (org.freedesktop.Notifications on the session bus), spoken to
// from a thread of its own so that no frame ever waits on the bus. Calls queue work for that thread
// and return at once. What the thread has to say goes into lines that the main thread logs, since
// the log's listeners are the main thread's.
class DesktopNotifier {
public:
    // `busAddress` is a D-Bus address; empty when there is no session bus.
    explicit DesktopNotifier(std::string busAddress);
    // Returns at once: a call in flight is cancelled, queued work dropped.
    ~DesktopNotifier();
    DesktopNotifier(const DesktopNotifier&) = delete;
    DesktopNotifier& operator=(const DesktopNotifier&) = delete;

    // Granted when a notification server answers on the bus, denied when none does; without a bus
    // at all, denied before this returns.
    void CheckServer(std::shared_ptr<PermissionRequest> request);
    void Show(const std::string& appName, const NotificationChannel& channel, const Notification& notification);
    // Closes the notifications shown that are still open.
    void CloseAll();

    // The last notification shown here that the player clicked.
    std::optional<Notification> LastClicked() const;
    // The lines for the log since the last call, oldest first.
    std::vector<std::pair<LogType, std::string>> TakeLogLines();

    // The session bus from the environment: $DBUS_SESSION_BUS_ADDRESS, else the socket "bus" in
    // $XDG_RUNTIME_DIR; empty when neither is there. A bus is never launched for the program.
    static std::string SessionBusAddress();

private:
    struct Worker;
    std::unique_ptr<Worker> worker_;
};

}  // namespace platform::notify
