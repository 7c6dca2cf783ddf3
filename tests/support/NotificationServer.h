#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

// A private session bus for one test, with a desktop notification server of our own on it
// (org.freedesktop.Notifications, answering from a thread of its own) that records what it is asked
// to show. $DBUS_SESSION_BUS_ADDRESS names the bus while the object lives, and gets its value back
// after. Needs dbus-daemon.
class NotificationServer {
public:
    // Without `serve` the bus runs with no notification server on it.
    explicit NotificationServer(bool serve = true);
    ~NotificationServer();
    NotificationServer(const NotificationServer&) = delete;
    NotificationServer& operator=(const NotificationServer&) = delete;

    // The bus and, when asked for, the server are up.
    bool Up() const;

    struct Shown {
        uint32_t id = 0;
        std::string appName, summary, body;
        std::vector<std::string> actions;
        std::map<std::string, std::string> hints;  // each value in GVariant text form
    };
    // What Notify was called with so far, in order.
    std::vector<Shown> Notifications() const;
    // The ids CloseNotification was called with so far, in order.
    std::vector<uint32_t> Closed() const;
    // The player clicks a notification: ActionInvoked (id, "default").
    void Click(uint32_t id);

private:
    struct State;
    std::unique_ptr<State> state_;
};
