/*
 * Lets tests drive the shared App one frame at a time without its run loop, so frame counts and
 * times are exact.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/App.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"

// A headless engine stepped frame by frame with the exact 1/60 s delta; records log lines.
class EngineFixture : public ::testing::Test {
protected:
    static constexpr float kDelta = 1.0f / 60.0f;

    void SetUp() override {
        logToken_ =
            platform::Log::AddListener([this](const std::string& text, const std::string&, platform::LogType type) {
                logs.push_back({text, type});
            });
    }
    // The listener holds this, so a derived fixture that overrides SetUp or TearDown must still
    // call the one here, or logs stays empty or a dead object gets called.
    void TearDown() override { platform::Log::RemoveListener(logToken_); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) platform::App::Instance().Frame(kDelta);
    }

    struct Line {
        std::string text;
        platform::LogType type;
    };
    std::vector<Line> logs;

private:
    int logToken_ = 0;
};
