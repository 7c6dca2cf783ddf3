/*
 * Gives a test a pair of asset folders, points the platform's paths at them and keeps what is
 * logged, so tests can assert on messages. SetUp creates the folders before publishing their paths
 * and starts listening last; TearDown stops listening and clears the paths before it deletes the
 * tree. Tests place packed bundles with WriteBundle, run the code under test, then query the log
 * through Count or AnyLogContains.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include <unistd.h>
#include <random>
#include <string>
#include <vector>

#include "core/base/AssetBundle.h"
#include "core/base/Yaxx.h"
#include "platform/engine/FileIO.h"
#include "platform/engine/Log.h"
#include "platform/engine/Paths.h"

// A fresh streaming folder and resources folder in a temporary directory, removed afterwards,
// with every log line recorded.
class StreamingFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device random;
        // The process id keeps parallel test processes apart. Tests within one process use the
        // same path in turn, so each relies on the removal in TearDown.
        root = std::filesystem::temp_directory_path() / ("klondike-assets-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "streaming" / "bundles");
        std::filesystem::create_directories(root / "resources");
        platform::Paths::SetStreamingDirectory(root / "streaming");
        platform::Paths::SetResourceDirectory(root / "resources");
        token_ =
            platform::Log::AddListener([this](const std::string& text, const std::string&, platform::LogType type) {
                logs.push_back({text, type});
            });
    }
    void TearDown() override {
        // The listener captures this, so it has to go before the fixture is destroyed.
        platform::Log::RemoveListener(token_);
        platform::Paths::SetStreamingDirectory({});
        platform::Paths::SetResourceDirectory({});
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    std::filesystem::path BundlePath(const std::string& name) const { return root / "streaming" / "bundles" / name; }

    // Packs the assets into bundles/<name>, enciphered when a key is given.
    void WriteBundle(const std::string& name, const std::vector<AssetBundle::Asset>& assets,
                     const std::string& key = {}) {
        auto bytes = AssetBundle::Pack(assets);
        // A failed ASSERT ends only this helper; the calling test carries on unless it checks for
        // fatal failures.
        ASSERT_TRUE(bytes);
        if (!key.empty()) *bytes = Yaxx::EncryptBundle(*bytes, key);
        ASSERT_TRUE(platform::WriteFileAtomic(BundlePath(name), *bytes));
    }

    size_t Count(const std::string& text) const {
        return static_cast<size_t>(
            std::count_if(logs.begin(), logs.end(), [&](const Line& l) { return l.text == text; }));
    }
    bool AnyLogContains(const std::string& part) const {
        return std::any_of(logs.begin(), logs.end(),
                           [&](const Line& l) { return l.text.find(part) != std::string::npos; });
    }

    struct Line {
        std::string text;
        platform::LogType type;
    };
    std::filesystem::path root;
    std::vector<Line> logs;

private:
    int token_ = 0;
};
