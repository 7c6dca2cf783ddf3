#pragma once

#include <gtest/gtest.h>

#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"

namespace platform {

// Every test starts and ends with an empty tween manager and steps time by fixed deltas.
class TweenFixture : public ::testing::Test {
protected:
    void SetUp() override { TweenManager::Instance().ResetForTests(); }
    void TearDown() override { TweenManager::Instance().ResetForTests(); }

    static void Step(float seconds, int times = 1) {
        for (int i = 0; i < times; ++i) TweenManager::Instance().Update(seconds);
    }
};

}  // namespace platform
