#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/tween/Tween.h"

namespace platform {

// Owns every tween made by Tweens and advances them once a frame, in the tween step of the app
// loop. Tweens may be made and killed from inside any callback: a tween made during an update
// first advances in the next one, and a dead tween's callbacks are released only when no
// callback is running.
class TweenManager {
public:
    using ErrorHandler = std::function<void(std::exception_ptr error, const char* where)>;
    using RandomSource = std::function<float(float min, float max)>;

    static TweenManager& Instance();
    // Advances the tweens in the tween step of every app frame, ahead of the UI's transitions, and
    // kills them all in the app's shutdown; installing again replaces the earlier hooks.
    static void Install();

    // Advances every live tween that is neither manual nor paused nor inside a sequence.
    void Update(float deltaSeconds);
    // Live tweens the manager owns (those inside sequences are the sequence's).
    size_t Count() const;

    // A callback that throws is reported here and the engine carries on; the default reports
    // through the ExceptionBoundary. An empty handler restores the default.
    void SetErrorHandler(ErrorHandler handler);
    // Random numbers for shakes; the default is the engine's random source. Empty restores it.
    void SetRandomSource(RandomSource source);
    // Uniform in [min, max].
    float RandomRange(float min, float max);

    // Runs a callback of game code under the error handler.
    template <class F>
    void Call(const char* where, F&& call);

    // Kills every tween without running its callbacks.
    void KillAll();
    // KillAll, and the defaults restored.
    void ResetForTests();

private:
    friend class Tween;
    friend class Tweens;

    TweenManager() = default;
    void Add(std::shared_ptr<Tween> tween);
    void Bury(std::shared_ptr<Tween> tween);
    void FlushIfIdle();
    void Report(std::exception_ptr error, const char* where);

    std::vector<std::shared_ptr<Tween>> tweens_;
    std::vector<std::shared_ptr<Tween>> dead_;  // killed, callbacks not yet released
    int callDepth_ = 0;
    bool updating_ = false;
    ErrorHandler errorHandler_;
    RandomSource randomSource_;
};

template <class F>
void TweenManager::Call(const char* where, F&& call) {
    ++callDepth_;
    try {
        std::forward<F>(call)();
    } catch (...) {
        Report(std::current_exception(), where);
    }
    --callDepth_;
}

}  // namespace platform
