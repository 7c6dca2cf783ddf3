/*
 * Runs a GLib main loop on a thread of its own and gives it work as posted closures. The first job
 * that needs the bus opens the connection; blocking D-Bus calls then run one after another, and
 * the server's click and close signals are handled between jobs. The connection and the map of
 * open notifications belong to that thread and have no lock. Answers travel back through the
 * mutex-guarded last click and log lines, and through the atomic status of the permission request.
 * Destruction cancels, quits the loop and joins before it releases the GLib objects.
 */
#include "platform/notify/DesktopNotifier.h"

#include <gio/gio.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include "platform/notify/SessionBus.h"

namespace platform::notify {
namespace {

constexpr const char* kName = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
constexpr const char* kInterface = "org.freedesktop.Notifications";
// A server that a desktop starts on demand may take a moment to come up.
constexpr int kCheckTimeoutMs = 5000;
// Jobs run one at a time, so a silent server delays those behind: closing three notifications may
// hold the worker for 3 x 3000 ms.
constexpr int kCallTimeoutMs = 3000;

// D-Bus strings must be UTF-8: bad bytes become replacement characters.
std::string ValidUtf8(const std::string& text) {
    gchar* valid = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
    std::string result(valid);
    g_free(valid);
    return result;
}

}  // namespace

struct DesktopNotifier::Worker {
    explicit Worker(std::string busAddress)
        : address(std::move(busAddress)),
          context(g_main_context_new()),
          loop(g_main_loop_new(context, FALSE)),
          cancellable(g_cancellable_new()) {
        // Started in the body, once the members declared after `thread` are initialised too, since
        // Run and its jobs use them.
        thread = std::thread([this] { Run(); });
    }

    ~Worker() {
        // The quit goes through the queue: a quit before the loop runs would be lost.
        g_cancellable_cancel(cancellable);
        Post([this] { g_main_loop_quit(loop); });
        // Jobs queued ahead of the quit still run, but the cancelled token ends their bus calls
        // instead of letting them wait for a timeout. The join precedes the unrefs because Run
        // uses the loop and the context up to its last line.
        thread.join();
        g_main_loop_unref(loop);
        g_main_context_unref(context);
        g_object_unref(cancellable);
    }

    void Run() {
        // GDBus delivers a signal to the context that was the thread's default when the
        // subscription was made. Without this push the callbacks would go to the global context
        // instead of this loop.
        g_main_context_push_thread_default(context);
        g_main_loop_run(loop);
        Disconnect();
        g_main_context_pop_thread_default(context);
    }

    void Post(std::function<void()> job) {
        // Called from another thread, this attaches a source to the context, and sources of equal
        // priority run in the order posted. The closure lives on the heap until the destroy
        // callback at the end deletes it, whether or not it ran.
        g_main_context_invoke_full(
            context, G_PRIORITY_DEFAULT,
            [](gpointer data) -> gboolean {
                (*static_cast<std::function<void()>*>(data))();
                return G_SOURCE_REMOVE;
            },
            new std::function<void()>(std::move(job)),
            [](gpointer data) { delete static_cast<std::function<void()>*>(data); });
    }

    void Note(LogType type, std::string text) {
        std::lock_guard lock(mutex);
        logLines.emplace_back(type, std::move(text));
    }

    // Worker thread from here on.

    // Connected, or false with the reason in `why`. A connection that the bus closed is made anew.
    bool Connect(std::string& why) {
        if (connection && !g_dbus_connection_is_closed(connection)) return true;
        Disconnect();
        connection = ConnectToBus(address, cancellable, why);
        if (!connection) return false;
        // Subscription ids hold for one connection, so both are made again after each reconnect.
        clickedSignal = Subscribe("ActionInvoked", &Worker::OnActionInvoked);
        closedSignal = Subscribe("NotificationClosed", &Worker::OnClosed);
        return true;
    }

    guint Subscribe(const char* signal, GDBusSignalCallback callback) {
        // The sender filter admits signals from the owner of the notification name only. `this`
        // goes in as a raw pointer, so the subscriptions must end before the Worker does.
        return g_dbus_connection_signal_subscribe(connection, kName, kInterface, signal, kPath, nullptr,
                                                  G_DBUS_SIGNAL_FLAGS_NONE, callback, this, nullptr);
    }

    void Disconnect() {
        if (!connection) return;
        g_dbus_connection_signal_unsubscribe(connection, clickedSignal);
        g_dbus_connection_signal_unsubscribe(connection, closedSignal);
        g_object_unref(connection);
        connection = nullptr;
        // Their ids belonged to that connection's server.
        shown.clear();
    }

    // The reply, or null with the reason in `why`.
    GVariant* Call(const char* method, GVariant* parameters, const GVariantType* replyType, int timeoutMs,
                   std::string& why) {
        GError* error = nullptr;
        // Blocks without running this thread's loop, so signals that arrive meanwhile wait for the
        // current job to end. A floating `parameters` is consumed here; a non-null reply is the
        // caller's to unref. A reply that does not match `replyType` comes back as an error.
        GVariant* reply =
            g_dbus_connection_call_sync(connection, kName, kPath, kInterface, method, parameters, replyType,
                                        G_DBUS_CALL_FLAGS_NONE, timeoutMs, cancellable, &error);
        if (!reply) why = TakeMessage(error);
        return reply;
    }

    void CheckServer(PermissionRequest& request) {
        std::string why;
        // Whichever step fails, connecting or calling, leaves its reason in `why`, so one log line
        // covers both.
        GVariant* reply = Connect(why)
                              ? Call("GetServerInformation", nullptr, G_VARIANT_TYPE("(ssss)"), kCheckTimeoutMs, why)
                              : nullptr;
        if (!reply) {
            Note(LogType::Log, "Notifications: no notification server answers (" + why + ")");
            request.Resolve(false);
            return;
        }
        const gchar *name = nullptr, *vendor = nullptr, *version = nullptr, *protocol = nullptr;
        // The & formats lend pointers into `reply`, so the log text must be built before the
        // unref.
        g_variant_get(reply, "(&s&s&s&s)", &name, &vendor, &version, &protocol);
        Note(LogType::Log, std::string("Notifications: shown by ") + name + " " + version);
        g_variant_unref(reply);
        request.Resolve(true);
    }

    void Show(const std::string& appName, const NotificationChannel& channel, const Notification& notification) {
        std::string why;
        if (!Connect(why)) {
            Note(LogType::Warning, "Notifications: \"" + notification.Title + "\" not shown: " + why);
            return;
        }
        GVariantBuilder actions;
        g_variant_builder_init(&actions, G_VARIANT_TYPE("as"));
        // The default action is a click on the notification itself.
        g_variant_builder_add(&actions, "s", "default");
        // Keys and labels alternate in this list: "default" is the key that ActionInvoked sends
        // back, "Open" its label.
        g_variant_builder_add(&actions, "s", "Open");
        GVariantBuilder hints;
        g_variant_builder_init(&hints, G_VARIANT_TYPE("a{sv}"));
        // Urgency 1 is normal and 0 is low. The hint must be a byte; a plain integer would have
        // the wrong D-Bus type.
        g_variant_builder_add(&hints, "{sv}", "urgency", g_variant_new_byte(channel.Alert ? 1 : 0));
        if (channel.Sound)
            g_variant_builder_add(&hints, "{sv}", "sound-name", g_variant_new_string("message-new-instant"));
        else
            g_variant_builder_add(&hints, "{sv}", "suppress-sound", g_variant_new_boolean(TRUE));
        // Named strings, so that the c_str() pointers stay valid until g_variant_new has copied
        // the text.
        const std::string app = ValidUtf8(appName), title = ValidUtf8(notification.Title),
                          text = ValidUtf8(notification.Text);
        // The 0 replaces no earlier notification, the empty string names no icon and -1 leaves the
        // expiry to the server. g_variant_new consumes both builders, so neither is cleared here.
        GVariant* parameters =
            g_variant_new("(susssasa{sv}i)", app.c_str(), 0u, "", title.c_str(), text.c_str(), &actions, &hints, -1);
        GVariant* reply = Call("Notify", parameters, G_VARIANT_TYPE("(u)"), kCallTimeoutMs, why);
        if (!reply) {
            Note(LogType::Warning, "Notifications: \"" + notification.Title + "\" not shown: " + why);
            return;
        }
        guint32 id = 0;
        g_variant_get(reply, "(u)", &id);
        g_variant_unref(reply);
        // No click or close for this id can be handled before it is stored, because signals wait
        // until this job returns to the loop.
        shown[id] = notification;
    }

    void CloseAll() {
        std::string why;
        // With nothing open, no connection is made. A failed Connect has already passed through
        // Disconnect, which emptied `shown`, so there is nothing left to report.
        if (shown.empty() || !Connect(why)) return;
        // OnClosed cannot erase entries under this iteration: the signals set off by these calls
        // are dispatched after the job, and then find the map empty.
        for (const auto& [id, notification] : shown) {
            GVariant* reply = Call("CloseNotification", g_variant_new("(u)", id), nullptr, kCallTimeoutMs, why);
            if (reply)
                g_variant_unref(reply);
            else
                Note(LogType::Warning, "Notifications: closing \"" + notification.Title + "\" failed: " + why);
        }
        shown.clear();
    }

    static void OnActionInvoked(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*,
                                GVariant* parameters, gpointer data) {
        // g_variant_get needs the exact type, so a signal with another signature is ignored before
        // unpacking.
        if (!g_variant_is_of_type(parameters, G_VARIANT_TYPE("(us)"))) return;
        auto* self = static_cast<Worker*>(data);
        guint32 id = 0;
        const gchar* action = nullptr;
        g_variant_get(parameters, "(u&s)", &id, &action);
        auto it = self->shown.find(id);
        // The id may belong to a notification that is not in the map, such as another program's;
        // such clicks are ignored.
        if (it == self->shown.end()) return;
        std::lock_guard lock(self->mutex);
        // A copy, so the click outlives the entry, which OnClosed erases when the notification
        // closes.
        self->lastClicked = it->second;
    }

    static void OnClosed(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*, GVariant* parameters,
                         gpointer data) {
        if (!g_variant_is_of_type(parameters, G_VARIANT_TYPE("(uu)"))) return;
        guint32 id = 0, reason = 0;
        g_variant_get(parameters, "(uu)", &id, &reason);
        static_cast<Worker*>(data)->shown.erase(id);
    }

    const std::string address;
    GMainContext* const context;
    GMainLoop* const loop;
    GCancellable* const cancellable;
    std::thread thread;

    // The worker thread's alone.
    GDBusConnection* connection = nullptr;
    guint clickedSignal = 0, closedSignal = 0;
    std::map<guint32, Notification> shown;  // by the server's id, while open

    // Shared with the main thread.
    mutable std::mutex mutex;
    std::optional<Notification> lastClicked;
    std::vector<std::pair<LogType, std::string>> logLines;
};

DesktopNotifier::DesktopNotifier(std::string busAddress) : worker_(std::make_unique<Worker>(std::move(busAddress))) {}

DesktopNotifier::~DesktopNotifier() = default;

void DesktopNotifier::CheckServer(std::shared_ptr<PermissionRequest> request) {
    // Without a bus the answer is known now: a start without a desktop does not wait for it.
    if (worker_->address.empty()) {
        worker_->Note(LogType::Log, "Notifications: no notification server answers (there is no session bus)");
        request->Resolve(false);
        return;
    }
    // The raw worker pointer holds because ~Worker joins the thread before the members go. The
    // shared request stays alive until the job is deleted, even if the caller lets go of it.
    worker_->Post([worker = worker_.get(), request = std::move(request)] { worker->CheckServer(*request); });
}

void DesktopNotifier::Show(const std::string& appName, const NotificationChannel& channel,
                           const Notification& notification) {
    worker_->Post(
        [worker = worker_.get(), appName, channel, notification] { worker->Show(appName, channel, notification); });
}

void DesktopNotifier::CloseAll() {
    worker_->Post([worker = worker_.get()] { worker->CloseAll(); });
}

std::optional<Notification> DesktopNotifier::LastClicked() const {
    std::lock_guard lock(worker_->mutex);
    return worker_->lastClicked;
}

std::vector<std::pair<LogType, std::string>> DesktopNotifier::TakeLogLines() {
    std::lock_guard lock(worker_->mutex);
    // Taking and emptying under one lock means a line added meanwhile is neither lost nor returned
    // twice.
    return std::exchange(worker_->logLines, {});
}

std::string DesktopNotifier::SessionBusAddress() {
    // A variable that is set but empty counts as unset.
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) return address;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) return {};
    const std::filesystem::path socket = std::filesystem::path(runtime) / "bus";
    std::error_code error;
    if (!std::filesystem::is_socket(socket, error)) return {};
    // Some characters are reserved in D-Bus addresses: a space in the path becomes %20, while
    // /run/user/1000/bus passes unchanged and gives unix:path=/run/user/1000/bus.
    gchar* escaped = g_dbus_address_escape_value(socket.c_str());
    std::string address = std::string("unix:path=") + escaped;
    g_free(escaped);
    return address;
}

}  // namespace platform::notify
