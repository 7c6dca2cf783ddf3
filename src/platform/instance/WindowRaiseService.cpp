/*
 * Lets a second start of the game bring the window of the running one forward over the D-Bus
 * session bus. The running game owns a bus name derived from its data directory and serves a Raise
 * method; AskToRaise derives the same name and calls it. Serving happens on a worker thread with
 * its own GLib context, so `onRaise` runs on that thread and not on the one that made the service.
 * The constructor waits briefly for the set-up, and destroying the service cancels pending bus
 * calls and joins the thread.
 */
#include "platform/instance/WindowRaiseService.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <future>
#include <thread>
#include <utility>

#include "platform/engine/Log.h"
#include "platform/notify/SessionBus.h"

namespace platform {
namespace {

constexpr const char* kPath = "/klondike/Game";
constexpr const char* kInterface = "klondike.Game";
constexpr const char* kIntrospection = R"(<node>
  <interface name="klondike.Game"><method name="Raise"/></interface>
</node>)";
constexpr int kCallTimeoutMs = 2000;
// Shorter than the timeout of a bus call, so a slow bus holds up the constructor for one second at
// most while the worker carries on.
constexpr auto kSetUpWait = std::chrono::seconds(1);

}  // namespace

struct WindowRaiseService::Worker {
    Worker(std::string busAddress, std::string busName, std::function<void()> raise)
        : address(std::move(busAddress)),
          name(std::move(busName)),
          onRaise(std::move(raise)),
          context(g_main_context_new()),
          loop(g_main_loop_new(context, FALSE)),
          cancellable(g_cancellable_new()) {}

    ~Worker() {
        // Ends a bus call that SetUp is blocked in, so the join below need not wait for its
        // timeout.
        g_cancellable_cancel(cancellable);
        // The quit goes through the context: a quit before the loop runs would be lost.
        g_main_context_invoke(
            context,
            [](gpointer data) -> gboolean {
                g_main_loop_quit(static_cast<GMainLoop*>(data));
                return G_SOURCE_REMOVE;
            },
            loop);
        // The thread uses the loop, the context and the cancellable until Run returns, so they are
        // released only after the join.
        if (thread.joinable()) thread.join();
        g_main_loop_unref(loop);
        g_main_context_unref(context);
        g_object_unref(cancellable);
    }

    // The reason it does not serve, or nothing once the name is owned; then it serves until the end.
    void Run(const std::shared_ptr<std::promise<std::string>>& ready) {
        // Must come before SetUp: GLib delivers the calls of a registered object to the context
        // that was the thread's default at registration, and this loop runs that one.
        g_main_context_push_thread_default(context);
        const std::string why = SetUp();
        // Answered before the loop starts, since the loop returns only when the destructor quits
        // it.
        ready->set_value(why);
        if (why.empty()) g_main_loop_run(loop);
        if (connection) {
            // Still 0 when SetUp failed before or at the registration.
            if (registration) g_dbus_connection_unregister_object(connection, registration);
            g_object_unref(connection);
        }
        g_main_context_pop_thread_default(context);
    }

    std::string SetUp() {
        std::string why;
        connection = notify::ConnectToBus(address, cancellable, why);
        if (!connection) return why;
        GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(kIntrospection, nullptr);
        static const GDBusInterfaceVTable vtable{&Worker::OnCall, nullptr, nullptr, {}};
        GError* error = nullptr;
        // The object is exported before the name is requested, so whoever finds the name owned can
        // already call Raise. `this` is handed over without a reference; it stays valid because
        // the destructor waits for Run to unregister it.
        registration =
            g_dbus_connection_register_object(connection, kPath, node->interfaces[0], &vtable, this, nullptr, &error);
        // The registration holds its own reference to the interface, so the node can go on success
        // and failure alike.
        g_dbus_node_info_unref(node);
        if (registration == 0) return notify::TakeMessage(error);
        GVariant* reply = g_dbus_connection_call_sync(
            connection, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "RequestName",
            g_variant_new("(su)", name.c_str(), 4u /* do not queue */), G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE,
            kCallTimeoutMs, cancellable, &error);
        if (!reply) return "asking for the name failed: " + notify::TakeMessage(error);
        guint32 result = 0;
        g_variant_get(reply, "(u)", &result);
        g_variant_unref(reply);
        // As the request does not queue, a name held by another program is answered at once with
        // another code, and set-up ends there.
        return result == 1 ? std::string() : "another program owns the name";  // 1: the primary owner
    }

    static void OnCall(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*, GVariant*,
                       GDBusMethodInvocation* invocation, gpointer data) {
        // Raise is the one method the interface has, so the bus lets no other through.
        static_cast<Worker*>(data)->onRaise();
        // Replies after `onRaise` has returned, so a slow callback keeps the asking program
        // waiting, up to its call timeout.
        g_dbus_method_invocation_return_value(invocation, nullptr);
    }

    const std::string address;
    const std::string name;
    const std::function<void()> onRaise;
    // Stays declared before `loop`: members are initialised in declaration order, and the loop is
    // made from the context.
    GMainContext* const context;
    GMainLoop* const loop;
    GCancellable* const cancellable;
    std::thread thread;

    // The worker thread's alone.
    GDBusConnection* connection = nullptr;
    guint registration = 0;
};

WindowRaiseService::WindowRaiseService(std::string busAddress, const std::filesystem::path& dataDirectory,
                                       std::function<void()> onRaise) {
    // Without a bus address there is no worker and no thread, and the service does nothing.
    if (busAddress.empty()) return;
    worker_ = std::make_unique<Worker>(std::move(busAddress), BusName(dataDirectory), std::move(onRaise));
    // Shared with the thread, because the constructor may stop waiting and return before the
    // worker sets the value.
    auto ready = std::make_shared<std::promise<std::string>>();
    auto answer = ready->get_future();
    worker_->thread = std::thread([worker = worker_.get(), ready] { worker->Run(ready); });
    // Giving up the wait does not stop the worker; it may still get the name later and serve from
    // then on.
    if (answer.wait_for(kSetUpWait) != std::future_status::ready) {
        Log::Warning("A second start cannot raise this window: the session bus is slow to answer");
    } else if (const std::string why = answer.get(); !why.empty()) {
        Log::Warning("A second start cannot raise this window: " + why);
    }
}

WindowRaiseService::~WindowRaiseService() = default;

bool WindowRaiseService::AskToRaise(const std::string& busAddress, const std::filesystem::path& dataDirectory,
                                    std::string* why) {
    std::string reason;
    GDBusConnection* connection = notify::ConnectToBus(busAddress, nullptr, reason);
    GVariant* reply = nullptr;
    if (connection) {
        GError* error = nullptr;
        // Without auto-start, a name that nobody owns gives an error and no program is launched
        // for it.
        reply = g_dbus_connection_call_sync(connection, BusName(dataDirectory).c_str(), kPath, kInterface, "Raise",
                                            nullptr, nullptr, G_DBUS_CALL_FLAGS_NO_AUTO_START, kCallTimeoutMs, nullptr,
                                            &error);
        if (!reply) reason = "the running game does not answer on the session bus: " + notify::TakeMessage(error);
        g_object_unref(connection);
    }
    if (!reply) {
        if (why) *why = reason;
        return false;
    }
    g_variant_unref(reply);
    return true;
}

std::string WindowRaiseService::BusName(const std::filesystem::path& dataDirectory) {
    std::error_code ec;
    // Both starts must arrive at the same text, so relative paths and symbolic links are resolved
    // first; if that fails, the path is used as given.
    std::filesystem::path path = std::filesystem::weakly_canonical(std::filesystem::absolute(dataDirectory, ec), ec);
    if (ec) path = dataDirectory;
    // Normalising keeps a trailing slash, so it is cut off: "/a/b/" and "/a/b" give one name,
    // while "/" alone stays.
    std::string text = path.lexically_normal().string();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    // FNV-1a: a name element may hold only letters, digits, "_" and "-".
    std::uint64_t hash = 14695981039346656037ull;
    // Taken as unsigned bytes, so that those above 0x7F are not sign-extended into the upper bits
    // of the hash.
    for (const unsigned char byte : text) hash = (hash ^ byte) * 1099511628211ull;
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
    // The "d" is needed because an element of a bus name may not begin with a digit, as the hash
    // can.
    return std::string("klondike.Game.d") + digits;
}

}  // namespace platform
