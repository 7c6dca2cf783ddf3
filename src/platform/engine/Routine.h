#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <source_location>
#include <utility>
#include <vector>

namespace platform {

// Awaitables of a routine.
struct NextFrame {
    // The await that wrote it: a routine that waits here again straight after being resumed here only
    // polls, and does not keep the window's loop from sleeping.
    std::source_location where = std::source_location::current();
};
struct Seconds {
    float value;
};
struct Until {
    std::function<bool()> predicate;
};

struct RoutineEntry;

// A routine is a coroutine resumed by the engine once per frame in the routine step, at the earliest in
// the frame after it suspended, whoever started it and wherever in the frame. Awaiting a
// nested routine runs the child at once to its first suspension; the parent resumes in the frame,
// and at the moment, the child ends.
class Routine {
public:
    struct promise_type {
        RoutineEntry* entry = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        struct Final {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        std::suspend_always initial_suspend() noexcept { return {}; }
        Final final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        auto await_transform(NextFrame) noexcept;
        auto await_transform(Seconds wait) noexcept;
        auto await_transform(Until wait) noexcept;
        Routine&& await_transform(Routine&& child) noexcept { return std::move(child); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }
    Handle NativeHandle() const { return handle_; }

    // Awaited as a nested routine.
    bool await_ready() const noexcept { return Done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) noexcept;
    void await_resume();

private:
    Handle handle_;
};

// A started routine; Stop ends it (and the nested routines it awaits) without resuming it again.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineEntry> entry) : entry_(std::move(entry)) {}
    void Stop();
    bool Running() const;

private:
    std::weak_ptr<RoutineEntry> entry_;
};

enum class RoutineWait { None, Frame, Seconds, Until };

struct RoutineEntry {
    Routine root;
    std::coroutine_handle<> leaf;
    RoutineWait wait = RoutineWait::None;
    double resumeAt = 0;
    // The frame the routine last suspended in: never resumed again in that frame, so a wait armed from
    // a hook or a click before the routine step still lasts into the next frame.
    int64_t suspendedInFrame = -1;
    std::function<bool()> predicate;
    // Waits on a condition, or a frame again where the last frame's wait ended: nothing to do until
    // something else happens, so an idle frame may answer it late.
    bool polling = false;
    std::source_location frameWhere;  // the last frame wait, none after any other wait
    bool stopped = false;
    bool running = false;
};

// The engine's routine scheduler, resumed in step 5 of every frame.
class Routines {
public:
    static Routines& Instance();

    RoutineHandle Start(Routine routine);
    void Step();
    void StopAll();
    size_t Count() const { return entries_.size(); }
    // A routine waits for the next frame and does not only poll: the loop keeps the full frame rate.
    bool Busy() const;
    // Frame seconds until the earliest timed wait is due, as of the frame that just ran.
    std::optional<double> NextDue() const;
    void ResetForTests() { StopAll(); }

private:
    void Resume(const std::shared_ptr<RoutineEntry>& entry);
    void Finish(const std::shared_ptr<RoutineEntry>& entry);
    std::vector<std::shared_ptr<RoutineEntry>> entries_;
};

namespace detail {
struct WaitAwaiter {
    RoutineEntry* entry;
    RoutineWait wait;
    double seconds;
    std::function<bool()> predicate;
    std::source_location where{};
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) noexcept;
    void await_resume() const noexcept {}
};
}  // namespace detail

inline auto Routine::promise_type::await_transform(NextFrame wait) noexcept {
    return detail::WaitAwaiter{entry, RoutineWait::Frame, 0, {}, wait.where};
}
inline auto Routine::promise_type::await_transform(Seconds wait) noexcept {
    return detail::WaitAwaiter{entry, RoutineWait::Seconds, wait.value, {}};
}
inline auto Routine::promise_type::await_transform(Until wait) noexcept {
    return detail::WaitAwaiter{entry, RoutineWait::Until, 0, std::move(wait.predicate)};
}

}  // namespace platform
