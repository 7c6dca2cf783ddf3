#include "platform/engine/FramePacer.h"

#include <gtest/gtest.h>

using platform::FramePacer;
using Frame = FramePacer::Frame;

TEST(FramePacer, IdleSleepReachesTheNextFrameWholeWhileWorkIsCapped) {
    struct Case {
        const char* name;
        double elapsed, waited, delta;
    };
    const Case cases[] = {
        {"a plain 60 Hz frame", 1.0 / 60.0, 0, 1.0 / 60.0},
        {"a stalled frame is capped", 2.0, 0, FramePacer::kMaxBusyDelta},
        {"an idle sleep is handed whole", 0.1 + 0.002, 0.1, 0.102},
        {"a sleep of seconds is not cut by the cap", 5.0, 4.99, 5.0},
        {"only the working part of a sleep and a stall is capped", 3.5, 0.5, 0.5 + FramePacer::kMaxBusyDelta},
        {"a sleep longer than the gap counts as the gap", 0.05, 0.06, 0.05},
    };
    for (const Case& c : cases) EXPECT_NEAR(FramePacer::Delta(c.elapsed, c.waited), c.delta, 1e-6) << c.name;
}

TEST(FramePacer, DrawnFramesKeepTheRateAndIdleFramesSleepLonger) {
    EXPECT_NEAR(FramePacer::Wait(Frame::Drew, 0.004, 60), 1.0 / 60.0 - 0.004, 1e-9);
    EXPECT_NEAR(FramePacer::Wait(Frame::Idle, 0.004, 60), FramePacer::kIdleInterval - 0.004, 1e-9);
    EXPECT_GT(FramePacer::kIdleInterval, 1.0 / 60.0);
    // A slow target rate is never sped up by idling, and an overrun frame does not wait.
    EXPECT_NEAR(FramePacer::Wait(Frame::Idle, 0, 2), 0.5, 1e-9);
    EXPECT_EQ(FramePacer::Wait(Frame::Drew, 0.05, 60), 0.0);
    EXPECT_EQ(FramePacer::Wait(Frame::Idle, 1.0, 60), 0.0);
}

TEST(FramePacer, AnIdleWaitEndsWhenATimedWaitFallsDue) {
    // Due before the idle interval: woken then, but never sooner than one frame after the last.
    EXPECT_NEAR(FramePacer::Wait(Frame::Idle, 0.004, 60, 0.05), 0.046, 1e-9);
    EXPECT_NEAR(FramePacer::Wait(Frame::Idle, 0.004, 60, 0.0), 1.0 / 60.0 - 0.004, 1e-9);
    // Due later than the idle interval: the idle frame comes first.
    EXPECT_NEAR(FramePacer::Wait(Frame::Idle, 0.004, 60, 3.0), FramePacer::kIdleInterval - 0.004, 1e-9);
    // A drawn frame keeps its rate whatever is due.
    EXPECT_NEAR(FramePacer::Wait(Frame::Drew, 0.004, 60, 0.5), 1.0 / 60.0 - 0.004, 1e-9);
}

TEST(FramePacer, AFrameThatOnlyWorkedIsFollowedAtOnce) {
    EXPECT_EQ(FramePacer::Wait(Frame::Worked, 0.001, 60), 0.0);
    EXPECT_EQ(FramePacer::Wait(Frame::Worked, 0.001, 60, 0.5), 0.0);
}
