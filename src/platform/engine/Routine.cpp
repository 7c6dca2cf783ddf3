/*
 * Runs coroutines as routines on the frame loop. Start runs a routine at once up to its first
 * wait; the awaiter records in the routine's entry which frame sleeps and for what, and Step later
 * resumes that frame when it is due. A nested routine shares its root's entry, so the scheduler
 * always resumes the innermost frame directly. Stopping only sets a flag, and the frames are freed
 * once the entry is no longer running.
 */
#include "platform/engine/Routine.h"

#include <algorithm>
#include <cstring>

#include "platform/engine/ExceptionBoundary.h"
#include "platform/engine/Time.h"

namespace platform {

// A finished child passes control straight to the parent awaiting it. A finished root has no
// parent, so it clears the leaf and control returns to Resume.
std::coroutine_handle<> Routine::promise_type::Final::await_suspend(std::coroutine_handle<promise_type> h) noexcept {
    auto& promise = h.promise();
    if (promise.continuation) return promise.continuation;
    if (promise.entry) promise.entry->leaf = {};
    return std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

// The child inherits the entry, so that a wait inside it registers with the same scheduler record;
// returning its handle starts it right away.
std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<promise_type> parent) noexcept {
    auto& child = handle_.promise();
    child.continuation = parent;
    child.entry = parent.promise().entry;
    return handle_;
}

// Runs as the parent continues, so a child's exception surfaces at the parent's co_await.
void Routine::await_resume() {
    if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

namespace {

bool SamePlace(const std::source_location& a, const std::source_location& b) {
    return a.line() != 0 && a.line() == b.line() && a.column() == b.column() &&
           std::strcmp(a.file_name(), b.file_name()) == 0;
}

}  // namespace

void detail::WaitAwaiter::await_suspend(std::coroutine_handle<> h) noexcept {
    if (!entry) return;
    // Compared before the fields are overwritten below. The same frame waiting twice running at
    // the same place is taken as a polling loop, which Busy does not count.
    const bool again = wait == RoutineWait::Frame && entry->leaf == h && SamePlace(entry->frameWhere, where);
    entry->polling = wait == RoutineWait::Until || again;
    entry->frameWhere = wait == RoutineWait::Frame ? where : std::source_location{};
    entry->leaf = h;
    entry->wait = wait;
    entry->suspendedInFrame = Time::FrameCount();
    entry->resumeAt = Time::TimeSinceStart() + seconds;
    entry->predicate = std::move(predicate);
}

void RoutineHandle::Stop() {
    if (auto entry = entry_.lock()) entry->stopped = true;
}

bool RoutineHandle::Running() const {
    auto entry = entry_.lock();
    return entry && !entry->stopped && !entry->root.Done();
}

Routines& Routines::Instance() {
    static Routines routines;
    return routines;
}

RoutineHandle Routines::Start(Routine routine) {
    if (!routine.Valid() || routine.Done()) return {};
    auto entry = std::make_shared<RoutineEntry>();
    entry->root = std::move(routine);
    // A plain pointer is enough: the entry owns the root routine and so outlives its frames.
    entry->root.NativeHandle().promise().entry = entry.get();
    entry->leaf = entry->root.NativeHandle();
    entries_.push_back(entry);
    Resume(entry);
    return RoutineHandle(entry);
}

void Routines::Resume(const std::shared_ptr<RoutineEntry>& entry) {
    auto leaf = entry->leaf;
    // Cleared before resuming; the next wait sets it again from inside the coroutine.
    entry->wait = RoutineWait::None;
    entry->running = true;
    leaf.resume();
    entry->running = false;
    if (entry->root.Done()) Finish(entry);
}

void Routines::Finish(const std::shared_ptr<RoutineEntry>& entry) {
    if (auto error = entry->root.NativeHandle().promise().error) ExceptionBoundary::Report(error, "routine");
    entry->stopped = true;
}

void Routines::Step() {
    // Resumed routines may start or stop others, which changes entries_. The copy keeps the
    // iteration valid and the entries alive; routines started meanwhile are not in it.
    auto snapshot = entries_;
    for (auto& entry : snapshot) {
        // A routine that suspended in this frame waits for a later one, even if Step comes after
        // its start.
        if (entry->stopped || entry->root.Done() || entry->suspendedInFrame == Time::FrameCount()) continue;
        bool due = false;
        switch (entry->wait) {
        case RoutineWait::Frame: due = true; break;
        case RoutineWait::Seconds: due = Time::TimeSinceStart() >= entry->resumeAt; break;
        case RoutineWait::Until:
            // An empty predicate, or one that throws, leaves due false.
            ExceptionBoundary::Guard("routine predicate", [&] { due = entry->predicate && entry->predicate(); });
            break;
        case RoutineWait::None: break;
        }
        if (due) Resume(entry);
    }
    // Stopped routines are destroyed here, never while one of their frames is running.
    std::erase_if(entries_, [](const auto& e) { return (e->stopped || e->root.Done()) && !e->running; });
}

bool Routines::Busy() const {
    return std::any_of(entries_.begin(), entries_.end(), [](const auto& e) {
        return !e->stopped && !e->root.Done() && e->wait == RoutineWait::Frame && !e->polling;
    });
}

// Seconds until the earliest timed wait ends: at time 11.5, waits ending at 12 and 14 give 0.5.
// Overdue waits give 0, and with no timed wait the result is empty.
std::optional<double> Routines::NextDue() const {
    std::optional<double> due;
    for (const auto& e : entries_) {
        if (e->stopped || e->root.Done() || e->wait != RoutineWait::Seconds) continue;
        const double left = std::max(e->resumeAt - Time::TimeSinceStart(), 0.0);
        if (!due || left < *due) due = left;
    }
    return due;
}

void Routines::StopAll() {
    for (auto& entry : entries_) entry->stopped = true;
    // A routine may call this itself; its entry stays until a later Step, as its frame is still
    // executing.
    std::erase_if(entries_, [](const auto& e) { return !e->running; });
}

}  // namespace platform
