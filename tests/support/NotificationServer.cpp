/*
 * Gives a test its own D-Bus session bus and, if asked, a desktop notification service on it. A
 * server thread with its own main context connects, registers the object, takes the service name
 * and reports through a promise, so the constructor returns only when the outcome is known. Calls
 * are then handled on that thread and recorded under a mutex, while the test reads copies. The
 * destructor stops the thread first, then the connection and the bus, and last restores the
 * environment.
 */
#include "support/NotificationServer.h"

#include <gio/gio.h>

#include <cstdlib>
#include <future>
#include <mutex>
#include <optional>
#include <thread>

namespace {

// GDBus checks incoming arguments against this description before it calls the handler, so OnCall
// and Record can unpack them without checking types. A change to a signature here must be matched
// in their format strings.
constexpr const char* kIntrospection = R"(<node>
  <interface name="org.freedesktop.Notifications">
    <method name="GetCapabilities"><arg type="as" direction="out"/></method>
    <method name="Notify">
      <arg type="s" direction="in"/><arg type="u" direction="in"/><arg type="s" direction="in"/>
      <arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="as" direction="in"/>
      <arg type="a{sv}" direction="in"/><arg type="i" direction="in"/><arg type="u" direction="out"/>
    </method>
    <method name="CloseNotification"><arg type="u" direction="in"/></method>
    <method name="GetServerInformation">
      <arg type="s" direction="out"/><arg type="s" direction="out"/>
      <arg type="s" direction="out"/><arg type="s" direction="out"/>
    </method>
    <signal name="NotificationClosed"><arg type="u"/><arg type="u"/></signal>
    <signal name="ActionInvoked"><arg type="u"/><arg type="s"/></signal>
  </interface>
</node>)";

constexpr const char* kName = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";

}  // namespace

// The server thread and the registered object both keep a plain pointer to this, so it must stay
// at one address until the thread has been joined.
struct NotificationServer::State {
    GTestDBus* bus = nullptr;
    // Nothing means that the variable was not set at all, in which case the destructor removes it
    // again.
    std::optional<std::string> savedAddress;
    bool up = false;

    // A context of its own lets the server answer while the test blocks, without the test running
    // a main loop.
    GMainContext* context = nullptr;
    GMainLoop* loop = nullptr;
    GDBusConnection* connection = nullptr;
    std::thread thread;

    // Guards shown, closed and nextId, which the server thread changes while the test reads the
    // lists.
    mutable std::mutex mutex;
    std::vector<Shown> shown;
    std::vector<uint32_t> closed;
    uint32_t nextId = 0;

    // On the server's thread: connects, serves and takes the name; the loop then runs until the end.
    void Serve(std::string address, std::promise<bool>& ready) {
        // GDBus delivers method calls to the context that is the thread's default at registration.
        // Without this they would go to the global context, which this loop does not run.
        g_main_context_push_thread_default(context);
        // The message bus flag makes GDBus introduce itself to the daemon, which is needed before
        // a name can be requested.
        connection = g_dbus_connection_new_for_address_sync(
            address.c_str(),
            static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                              G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, nullptr, nullptr);
        // The object is registered before the name is taken, so a client that sees the name also
        // finds something to answer it.
        bool served = connection && Register() && TakeName();
        // This releases the constructor, whose local variable ready is, so nothing below may touch
        // it.
        ready.set_value(served);
        // After a failed start the loop does not run and the thread simply ends; the destructor
        // can still join it.
        if (served) g_main_loop_run(loop);
        g_main_context_pop_thread_default(context);
    }

    bool Register() {
        GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(kIntrospection, nullptr);
        static const GDBusInterfaceVTable vtable{&State::OnCall, nullptr, nullptr, {}};
        const guint id =
            g_dbus_connection_register_object(connection, kPath, node->interfaces[0], &vtable, this, nullptr, nullptr);
        // The registration keeps its own reference to the interface description, so the parsed
        // node can be released.
        g_dbus_node_info_unref(node);
        return id != 0;
    }

    // Asks the bus daemon for the name directly. Since queueing is refused, a name owned by
    // somebody else gives a result other than 1, and the server counts as not started.
    bool TakeName() {
        GVariant* reply = g_dbus_connection_call_sync(
            connection, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "RequestName",
            g_variant_new("(su)", kName, 4u /* do not queue */), G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, -1,
            nullptr, nullptr);
        if (!reply) return false;
        guint32 result = 0;
        g_variant_get(reply, "(u)", &result);
        g_variant_unref(reply);
        return result == 1;  // the primary owner
    }

    // Runs on the server thread. Each branch must complete the invocation exactly once, as the
    // caller waits for that reply.
    static void OnCall(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* method,
                       GVariant* parameters, GDBusMethodInvocation* invocation, gpointer data) {
        auto* self = static_cast<State*>(data);
        const std::string name = method;
        if (name == "GetServerInformation") {
            g_dbus_method_invocation_return_value(invocation,
                                                  g_variant_new("(ssss)", "test-server", "klondike", "1.0", "1.2"));
        } else if (name == "GetCapabilities") {
            const gchar* capabilities[] = {"body", "actions", nullptr};
            g_dbus_method_invocation_return_value(invocation, g_variant_new("(^as)", capabilities));
        } else if (name == "Notify") {
            g_dbus_method_invocation_return_value(invocation, g_variant_new("(u)", self->Record(parameters)));
        } else if (name == "CloseNotification") {
            guint32 id = 0;
            g_variant_get(parameters, "(u)", &id);
            {
                // The lock covers only the list and is gone before the bus is used. Ids are
                // recorded whether or not they were ever shown.
                std::lock_guard lock(self->mutex);
                self->closed.push_back(id);
            }
            // Reason 3 is the protocol's code for a notification closed by a CloseNotification
            // call. The signal goes out before the reply, with no destination, so it is broadcast.
            g_dbus_connection_emit_signal(self->connection, nullptr, kPath, kName, "NotificationClosed",
                                          g_variant_new("(uu)", id, 3u), nullptr);
            g_dbus_method_invocation_return_value(invocation, nullptr);
        }
    }

    // Unpacks one Notify call into a Shown entry and returns its new id. The "&" formats borrow
    // text from parameters, and assigning to the strings copies it, so the entry outlives the
    // call.
    uint32_t Record(GVariant* parameters) {
        Shown notification;
        const gchar *app = nullptr, *icon = nullptr, *summary = nullptr, *body = nullptr;
        // The format has to cover the whole tuple, so replaces, icon and timeout are unpacked but
        // not stored. A call that replaces notification 1 therefore still gets an entry and id of
        // its own.
        guint32 replaces = 0;
        gint32 timeout = 0;
        GVariantIter* actions = nullptr;
        GVariantIter* hints = nullptr;
        g_variant_get(parameters, "(&su&s&s&sasa{sv}i)", &app, &replaces, &icon, &summary, &body, &actions, &hints,
                      &timeout);
        notification.appName = app;
        notification.summary = summary;
        notification.body = body;
        const gchar* action = nullptr;
        while (g_variant_iter_loop(actions, "&s", &action)) notification.actions.push_back(action);
        const gchar* key = nullptr;
        GVariant* value = nullptr;
        // The loop call frees the previous value on each turn and the last one at the end, so
        // leaving the loop early would leak.
        while (g_variant_iter_loop(hints, "{&sv}", &key, &value)) {
            // TRUE adds type annotations where needed: a byte of 1 is kept as "byte 0x01" and a
            // string keeps its quotes. Tests must compare with that form.
            gchar* text = g_variant_print(value, TRUE);
            notification.hints[key] = text;
            g_free(text);
        }
        g_variant_iter_free(actions);
        g_variant_iter_free(hints);
        std::lock_guard lock(mutex);
        // Counting up first makes the first id 1; the protocol does not use 0 as an id. Taking the
        // id and storing the entry under one lock keeps the list in id order.
        notification.id = ++nextId;
        shown.push_back(notification);
        return notification.id;
    }
};

NotificationServer::NotificationServer(bool serve) : state_(std::make_unique<State>()) {
    // Saved before the test bus starts, because starting it overwrites this variable with its own
    // address.
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS")) state_->savedAddress = address;
    state_->bus = g_test_dbus_new(G_TEST_DBUS_NONE);
    g_test_dbus_up(state_->bus);
    const char* address = g_test_dbus_get_bus_address(state_->bus);
    if (!address) return;
    // Without serving, the bus is up but nobody owns the notification name, which is how a desktop
    // without such a service looks to a client.
    if (!serve) {
        state_->up = true;
        return;
    }
    state_->context = g_main_context_new();
    state_->loop = g_main_loop_new(state_->context, FALSE);
    std::promise<bool> ready;
    // The address is copied into the thread, while ready is only referenced; the wait below keeps
    // it alive until the thread has reported.
    state_->thread =
        std::thread([state = state_.get(), bus = std::string(address), &ready] { state->Serve(bus, ready); });
    state_->up = ready.get_future().get();
}

NotificationServer::~NotificationServer() {
    // The loop exists only if a thread was started, so a bus without a server skips straight to
    // its shutdown.
    if (state_->loop) {
        // Through the server's own context: a quit before its loop runs would be lost.
        g_main_context_invoke(
            state_->context,
            [](gpointer loop) -> gboolean {
                g_main_loop_quit(static_cast<GMainLoop*>(loop));
                return G_SOURCE_REMOVE;
            },
            state_->loop);
        // The thread must be finished before the connection, loop and context it uses are
        // released.
        state_->thread.join();
        if (state_->connection) {
            g_dbus_connection_close_sync(state_->connection, nullptr, nullptr);
            g_object_unref(state_->connection);
        }
        g_main_loop_unref(state_->loop);
        g_main_context_unref(state_->context);
    }
    g_test_dbus_down(state_->bus);
    g_object_unref(state_->bus);
    // Done last, because stopping the test bus clears the variable as well.
    if (state_->savedAddress)
        setenv("DBUS_SESSION_BUS_ADDRESS", state_->savedAddress->c_str(), 1);
    else
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
}

bool NotificationServer::Up() const { return state_->up; }

// Returns a copy made under the lock, so the test can go through it while further notifications
// arrive.
std::vector<NotificationServer::Shown> NotificationServer::Notifications() const {
    std::lock_guard lock(state_->mutex);
    return state_->shown;
}

std::vector<uint32_t> NotificationServer::Closed() const {
    std::lock_guard lock(state_->mutex);
    return state_->closed;
}

// Acts as the user clicking the notification: "default" is the protocol's action key for its body.
// Without a connection nothing happens, and the id is not checked against those shown.
void NotificationServer::Click(uint32_t id) {
    if (!state_->connection) return;
    g_dbus_connection_emit_signal(state_->connection, nullptr, kPath, kName, "ActionInvoked",
                                  g_variant_new("(us)", id, "default"), nullptr);
    // Signals are queued for sending, so the flush makes sure this one has left before the test
    // goes on.
    g_dbus_connection_flush_sync(state_->connection, nullptr, nullptr);
}
