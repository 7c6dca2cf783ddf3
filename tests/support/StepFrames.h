#pragma once

#include <chrono>
#include <thread>

#include "platform/engine/App.h"

// Frames of the running app with the tests' fixed delta.
inline void StepFrames(int frames = 1) {
    for (int i = 0; i < frames; ++i) platform::App::Instance().Frame(1.0f / 60.0f);
}

// Steps frames until `done` holds, or false after five seconds of real time: for work that other
// threads answer (a bus, a host).
template <class Pred>
bool StepFramesUntil(Pred done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        StepFrames();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}
