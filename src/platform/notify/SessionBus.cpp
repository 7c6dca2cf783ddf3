/*
 * Opens a private GIO connection to a message bus and turns GLib errors into strings, freeing them
 * on the way.
 */
#include "platform/notify/SessionBus.h"

namespace platform::notify {

GDBusConnection* ConnectToBus(const std::string& address, GCancellable* cancellable, std::string& why) {
    if (address.empty()) {
        why = "there is no session bus";
        return nullptr;
    }
    GError* error = nullptr;
    // The message-bus flag makes GIO register with the bus, which gives the connection the unique
    // name that replies are sent to.
    GDBusConnection* connection = g_dbus_connection_new_for_address_sync(
        address.c_str(),
        static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                          G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, cancellable, &error);
    if (!connection) {
        why = "the session bus does not answer: " + TakeMessage(error);
        return nullptr;
    }
    g_dbus_connection_set_exit_on_close(connection, FALSE);
    return connection;
}

std::string TakeMessage(GError* error) {
    // The text is copied first, because it belongs to the error freed next.
    std::string message = error ? error->message : "unknown error";
    if (error) g_error_free(error);
    return message;
}

}  // namespace platform::notify
