#pragma once

#include <gtest/gtest.h>

#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"

namespace platform {

// Steps time by fixed deltas (every test starts and ends with an empty tween manager).
class TweenFixture : public ::testing::Test {
protected:
    static void Step(float seconds, int times = 1) {
        for (int i = 0; i < times; ++i) TweenManager::Instance().Update(seconds);
    }
};

}  // namespace platform
