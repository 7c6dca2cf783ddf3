#pragma once

#include <gio/gio.h>

#include <string>

namespace platform::notify {

// A connection of our own to the bus at `address` (D-Bus address syntax), one that does not end the
// program when the bus goes; null, with the reason in `why`, when the address is empty or the bus
// does not answer. The caller unrefs it.
GDBusConnection* ConnectToBus(const std::string& address, GCancellable* cancellable, std::string& why);

// The error's message, or "unknown error" for none; frees the error.
std::string TakeMessage(GError* error);

}  // namespace platform::notify
