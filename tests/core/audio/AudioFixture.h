#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/audio/SAudioManager.h"
#include "core/base/BaseMaster.h"
#include "core/res/ResManager.h"
#include "platform/engine/Audio.h"
#include "platform/engine/FileIO.h"
#include "platform/engine/Paths.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "support/TempDataDir.h"

// A fresh preferences store in a temporary data directory, an empty scene, the null audio back end
// and the resource manager reading the bundles this build packed.
class AudioFixture : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Preferences::Instance().Load(PrefsPath());
        platform::Paths::SetStreamingDirectory(KLONDIKE_BINARY_DIR "/streaming");
        platform::Paths::SetResourceDirectory(KLONDIKE_BINARY_DIR "/resources");
        BaseMaster::LoadProjectConfig();
        BaseMaster::InitAssetLoader();
        ResManager::Instance()._loader = BaseMaster::AssetLoader;
    }
    void TearDown() override {
        platform::Paths::SetStreamingDirectory({});
        platform::Paths::SetResourceDirectory({});
    }

    std::filesystem::path PrefsPath() const { return data.Path() / platform::Preferences::FileName; }

    // What the preferences file on disk holds under the key; nothing when the file or key is absent.
    std::optional<int> Stored(const std::string& key) const {
        auto text = platform::ReadFile(PrefsPath());
        if (!text) return std::nullopt;
        auto json = nlohmann::json::parse(*text, nullptr, false);
        if (!json.is_object() || !json.contains(key)) return std::nullopt;
        return json[key].get<int>();
    }

    // Frames of the engine's component step.
    static void Frames(int count, float delta = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) {
            platform::Time::BeginFrame(delta);
            platform::Scene::Instance().RunFrame();
        }
    }

    TempDataDir data;
};
