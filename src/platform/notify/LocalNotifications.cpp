/*
 * Keeps a list of future notifications in memory, mirrors it to a JSON file and hands each entry
 * to the desktop notifier when its time comes. The first Initialize loads the file, creates the
 * notifier and hooks Update into the frame loop. Scheduling and cancelling change only the list
 * and set a flag; Update then delivers what is due, saves if the flag is set, forwards the
 * worker's log lines and limits the loop's sleep. The existence of the notifier marks the time
 * between Initialize and shutdown, and the other operations are refused or empty outside it.
 */
#include "platform/notify/LocalNotifications.h"

#include <algorithm>
#include <limits>
#include <string>

#include "platform/engine/App.h"
#include "platform/engine/FileIO.h"
#include "platform/engine/Log.h"
#include "platform/engine/Paths.h"
#include "platform/engine/WallClock.h"
#include "platform/json/JsonRecord.h"

namespace platform::notify {
namespace {

struct ScheduleFile {
    std::vector<ScheduledNotification> notifications;

    template <class V>
    void Fields(V& v) {
        v("notifications", notifications);
    }
};

// The cap is half the range of int64 milliseconds, which leaves the other half for `nowMs`, so the
// sum cannot overflow. With nowMs 1000000, a delay of 5 gives 1005000 and a delay of -5 gives
// 1000000.
int64_t DueAfter(int64_t nowMs, int64_t delaySeconds) {
    constexpr int64_t maxSeconds = std::numeric_limits<int64_t>::max() / 1000 / 2;
    return nowMs + std::clamp<int64_t>(delaySeconds, 0, maxSeconds) * 1000;
}

}  // namespace

LocalNotifications& LocalNotifications::Instance() {
    static LocalNotifications instance;
    return instance;
}

void LocalNotifications::Initialize(const NotificationChannel& channel) {
    // Later calls only replace the channel. Update reads it at the moment of showing, so entries
    // already waiting get the new one.
    const bool first = !channel_;
    channel_ = channel;
    if (!first) return;
    const std::filesystem::path folder = Paths::DataDirectory();
    if (folder.empty())
        Log::Warning("Notifications: no data directory; the schedule is not kept");
    else
        path_ = folder / FileName;
    Load();
    notifier_ = std::make_unique<DesktopNotifier>(DesktopNotifier::SessionBusAddress());
    frameHook_ = App::Instance().AddHook(FrameStep::MainThreadQueue, [this] { Update(); });
    // Before the notifier's thread goes, so that a schedule changed in the last frame is kept.
    shutdownHook_ = App::Instance().AddShutdownHook([this] {
        if (changed_) Save();
        notifier_.reset();
    });
}

std::shared_ptr<const PermissionRequest> LocalNotifications::RequestPermission() {
    auto request = std::make_shared<PermissionRequest>();
    if (!Ready("RequestPermission")) {
        request->Resolve(false);
        return request;
    }
    // The worker resolves the same object the caller holds, so the caller sees the answer by
    // polling its status.
    notifier_->CheckServer(request);
    return request;
}

std::optional<Notification> LocalNotifications::LastRespondedNotification() const {
    return notifier_ ? notifier_->LastClicked() : std::nullopt;
}

void LocalNotifications::Schedule(const Notification& notification, int64_t delaySeconds) {
    if (!Ready("Schedule")) return;
    // Even a zero delay is delivered by the next Update, not from here.
    pending_.push_back({notification, DueAfter(WallClock::NowUtcMs(), delaySeconds)});
    changed_ = true;
}

void LocalNotifications::CancelAllScheduled() {
    if (!Ready("CancelAllScheduled")) return;
    if (pending_.empty()) return;
    pending_.clear();
    changed_ = true;
}

void LocalNotifications::CancelAllDelivered() {
    if (!Ready("CancelAllDelivered")) return;
    notifier_->CloseAll();
}

bool LocalNotifications::Ready(const char* operation) const {
    if (notifier_) return true;
    Log::Error(std::string("Notifications: ") + operation + " before Initialize");
    return false;
}

void LocalNotifications::Load() {
    if (path_.empty()) return;
    RemoveTemporaries(path_);
    const auto text = ReadFile(path_);
    if (!text) return;
    ScheduleFile file;
    std::string error;
    if (!JsonFromText(*text, file, &error, "Notifications: the schedule " + path_.string())) {
        const auto aside = KeepAside(path_, &error);
        Log::Warning("Notifications: the schedule " + path_.string() + " does not read (" + error + "); " +
                     (aside ? "kept as " + aside->filename().string() : "keeping it aside failed"));
        // `pending_` stays empty, so the run starts with no schedule.
        return;
    }
    const int64_t now = WallClock::NowUtcMs();
    // Entries still ahead move to the front in their old order. With now 1000 and due times 1500,
    // 900 and 1000, only 1500 stays: a time equal to now counts as due.
    const auto overdue = std::stable_partition(file.notifications.begin(), file.notifications.end(),
                                               [now](const ScheduledNotification& n) { return n.DueUtcMs > now; });
    const auto dropped = std::distance(overdue, file.notifications.end());
    if (dropped > 0) {
        Log::Info("Notifications: " + std::to_string(dropped) + " fell due while the program was closed; dropped");
        file.notifications.erase(overdue, file.notifications.end());
        changed_ = true;
    }
    // Replaces the whole list. Nothing can be lost by that, since Schedule is refused until the
    // notifier exists, and that is created after Load.
    pending_ = std::move(file.notifications);
}

void LocalNotifications::Save() {
    // Cleared before the write, so a failure is logged once and not every frame; the next change
    // writes the whole list again.
    changed_ = false;
    if (path_.empty()) return;
    std::string error;
    if (!WriteFileAtomic(path_, JsonToText(ScheduleFile{pending_}, 1), &error))
        Log::Error("Notifications: the schedule " + path_.string() + " was not written: " + error);
}

void LocalNotifications::Update() {
    const int64_t now = WallClock::NowUtcMs();
    auto due = std::stable_partition(pending_.begin(), pending_.end(),
                                     [now](const ScheduledNotification& n) { return n.DueUtcMs > now; });
    if (due != pending_.end()) {
        std::vector<ScheduledNotification> shown(due, pending_.end());
        // `pending_` is in scheduling order, so what fell due in the same frame is sorted by time:
        // 700 is shown before 900, and equal times keep their order.
        std::stable_sort(shown.begin(), shown.end(),
                         [](const auto& a, const auto& b) { return a.DueUtcMs < b.DueUtcMs; });
        for (const auto& notification : shown)
            notifier_->Show(App::Instance().ProductName(), *channel_, notification.Content);
        // Entries go once they are handed over. If the server then fails to show one, the worker
        // leaves a warning and it is not tried again.
        pending_.erase(due, pending_.end());
        changed_ = true;
    }
    // One write a frame however many changes it saw: the start schedules over a dozen at once.
    if (changed_) Save();
    for (auto& [type, text] : notifier_->TakeLogLines()) Log::Write(type, text);
    if (pending_.empty()) return;
    const auto next = std::min_element(pending_.begin(), pending_.end(),
                                       [](const auto& a, const auto& b) { return a.DueUtcMs < b.DueUtcMs; });
    // Everything due was erased above, so the difference is positive: next due 2500 at now 1000
    // gives 1.5 seconds.
    App::Instance().WakeWithin(static_cast<double>(next->DueUtcMs - now) / 1000.0);
}

void LocalNotifications::ResetForTests() {
    // The hooks go first because both use `notifier_`. Unsaved changes are discarded, as the
    // shutdown hook no longer runs.
    App::Instance().RemoveHook(frameHook_);
    App::Instance().RemoveHook(shutdownHook_);
    frameHook_ = shutdownHook_ = 0;
    notifier_.reset();
    channel_.reset();
    path_.clear();
    pending_.clear();
    changed_ = false;
}

}  // namespace platform::notify
