#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/base/BaseMaster.h"
#include "core/data/GameDataManager.h"
#include "core/data/SaveManager.h"
#include "platform/engine/WallClock.h"
#include "services/ab/GameAbManager.h"
#include "services/ad/AdHandler.h"
#include "services/track/GameTrackPresenter.h"
#include "support/TempDataDir.h"

// The advert policy's inputs: a player record in a data directory of its own, the A/B values, the
// install time on a wall clock the test moves, and the milestones table.
class AdFixture : public ::testing::Test {
protected:
    static constexpr int64_t Now = 1767225600000;  // 2026-01-01T00:00:00Z
    static constexpr int64_t Day = 86400000;

    void SetUp() override {
        SaveManager::Instance().Init();
        GameDataManager::Instance().Init(SaveManager::Instance().PlayerSaveData);
        platform::WallClock::SetNow(Now);
        BaseMaster::Session = SessionInfo{};
        BaseMaster::Session.InstallTimeStamp = Now;
    }
    void TearDown() override {
        platform::WallClock::SetNow(std::nullopt);
        BaseMaster::Session = SessionInfo{};
    }

    SDK::Ab::GameAbData& Ab() { return SDK::Ab::GameAbManager::Instance().AbDataForTests(); }
    static PlayerSaveData& Player() { return SaveManager::Instance().PlayerSaveData; }
    static void LivedFor(int64_t ms) { BaseMaster::Session.InstallTimeStamp = Now - ms; }
    // Frames of the game loop with a fixed delta: the cool-down runs down.
    static void Frames(int count, float delta = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) Handlers::AdHandler::Tick(delta);
    }
    static void Milestones(const std::vector<std::string>& trackKeys) {
        SDK::Track::GameTrack::Data::GameTrackConfig config;
        for (const auto& key : trackKeys) {
            config.trackList.emplace_back();
            config.trackList.back().trackKey = key;
        }
        SDK::Track::GameTrack::GameTrackPresenter::Instance().Init(config);
    }

    TempDataDir dir;
};
