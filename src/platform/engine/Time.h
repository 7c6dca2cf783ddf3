#pragma once

#include <cstdint>

namespace platform {

// Frame time as the game sees it. The app loop is the only writer.
class Time {
public:
    static float DeltaTime() { return delta_; }
    static double TimeSinceStart() { return sinceStart_; }
    static float FixedDeltaTime() { return 1.0f / 50.0f; }
    static int64_t FrameCount() { return frameCount_; }
    static int TargetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps > 0 ? fps : 60; }

    // Called by the loop at the start of each frame.
    static void BeginFrame(float delta) {
        delta_ = delta;
        sinceStart_ += delta;
        ++frameCount_;
    }
    static void ResetForTests() {
        delta_ = 0;
        sinceStart_ = 0;
        frameCount_ = 0;
        targetFrameRate_ = 60;
    }

private:
    static inline float delta_ = 0;
    static inline double sinceStart_ = 0;
    static inline int64_t frameCount_ = 0;
    static inline int targetFrameRate_ = 60;
};

}  // namespace platform
