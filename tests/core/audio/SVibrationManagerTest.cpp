/*
 * Checks when the vibration manager asks for a haptic and which pattern it asks for. The fixture
 * replaces the haptics back end with one that collects patterns in order, so each request that
 * gets through leaves one entry. The manager takes its switch from the preferences when it is
 * created, and its static calls do nothing while there is no manager or the switch is off. Limits
 * are kept for each key and follow the frame clock, which the tests move by hand.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/audio/AudioFixture.h"
#include "core/audio/SVibrationManager.h"
#include "platform/engine/GameObject.h"
#include "platform/haptics/Haptics.h"

namespace {

using platform::HapticPattern;

class SVibrationManagerTest : public AudioFixture {
protected:
    void SetUp() override {
        AudioFixture::SetUp();
        platform::Haptics::SetBackEnd([this](HapticPattern pattern) { haptics.push_back(pattern); });
    }
    // The back end captures this fixture, so it is put back to the default before the fixture goes
    // away.
    void TearDown() override {
        platform::Haptics::SetBackEnd({});
        AudioFixture::TearDown();
    }
    static SVibrationManager& Create() {
        return platform::Scene::Instance().CreateObject("GameManager").AddComponent<SVibrationManager>();
    }

    std::vector<HapticPattern> haptics;
};

class SVibrationManagerReadTest : public SVibrationManagerTest,
                                  public ::testing::WithParamInterface<std::pair<std::optional<int>, bool>> {};

TEST_P(SVibrationManagerReadTest, TheSwitchComesFromThePreferencesStore) {
    const auto& [stored, open] = GetParam();
    if (stored) platform::Preferences::Instance().SetInt(SVibrationManager::S_PREF_VIBRATION_OPEN, *stored);
    auto& manager = Create();
    EXPECT_EQ(SVibrationManager::s_instance, &manager);
    EXPECT_EQ(manager.isVibrationOpen(), open);
}

// As with the sound switches, an absent key means on and a stored value has to be exactly 1, so 7
// gives off.
INSTANTIATE_TEST_SUITE_P(Stored, SVibrationManagerReadTest,
                         ::testing::Values(std::pair<std::optional<int>, bool>{std::nullopt, true},  // a first start
                                           std::pair<std::optional<int>, bool>{0, false},
                                           std::pair<std::optional<int>, bool>{1, true},
                                           std::pair<std::optional<int>, bool>{7, false}));

TEST_F(SVibrationManagerTest, SettingTheSwitchStoresAndSavesOnlyAChange) {
    auto& manager = Create();
    manager.isVibrationOpen(true);
    // The switch starts on, so setting it to true changes nothing and must not create the file.
    EXPECT_FALSE(std::filesystem::exists(PrefsPath()));
    manager.isVibrationOpen(false);
    EXPECT_EQ(Stored(SVibrationManager::S_PREF_VIBRATION_OPEN), 0);
    manager.isVibrationOpen(true);
    EXPECT_EQ(Stored(SVibrationManager::S_PREF_VIBRATION_OPEN), 1);
}

TEST_F(SVibrationManagerTest, ShortVibrateLimitGivesSelectionHapticsUpToTheLimitPerWindow) {
    Create();
    // Of three calls for "move" two get through, and "other" has a count of its own and adds one,
    // which makes 3.
    for (int i = 0; i < 3; ++i) SVibrationManager::ShortVibrateLimit("move", 1, 2);
    SVibrationManager::ShortVibrateLimit("other", 1, 2);
    EXPECT_EQ(haptics.size(), 3u);
    Frames(3, 0.25f);
    SVibrationManager::ShortVibrateLimit("move", 1, 2);
    EXPECT_EQ(haptics.size(), 3u);
    // The fourth step completes the full second. Of the next two calls one gets through, so the
    // total is 4, while at 0.75 s the key was still refused.
    Frames(1, 0.25f);
    SVibrationManager::ShortVibrateLimit("move", 1, 2);
    SVibrationManager::ShortVibrateLimit("move", 1, 2);
    EXPECT_EQ(haptics, std::vector<HapticPattern>(4, HapticPattern::Selection));
}

TEST_F(SVibrationManagerTest, LongVibrateGivesAWarningHaptic) {
    Create();
    SVibrationManager::LongVibrate();
    EXPECT_EQ(haptics, std::vector<HapticPattern>{HapticPattern::Warning});
}

TEST_F(SVibrationManagerTest, ShortVibrateGivesNoHaptic) {
    Create();
    SVibrationManager::ShortVibrate();
    EXPECT_TRUE(haptics.empty());
}

TEST_F(SVibrationManagerTest, SwitchedOffOrWithoutAManagerNothingVibratesOrCounts) {
    // The limit of 1 makes any wrongly counted call show up: if one of the refused calls had been
    // counted, the last call of the test would be refused too.
    SVibrationManager::ShortVibrateLimit("move", 1, 1);
    SVibrationManager::LongVibrate();
    auto& manager = Create();
    manager.isVibrationOpen(false);
    SVibrationManager::ShortVibrateLimit("move", 1, 1);
    SVibrationManager::LongVibrate();
    EXPECT_TRUE(haptics.empty());
    EXPECT_TRUE(manager._limits.empty());
    manager.isVibrationOpen(true);
    SVibrationManager::ShortVibrateLimit("move", 1, 1);
    EXPECT_EQ(haptics.size(), 1u);
}

TEST(HapticsTest, TheDesktopBackEndIsRestoredByAnEmptyOne) {
    int calls = 0;
    platform::Haptics::SetBackEnd([&](HapticPattern) { ++calls; });
    platform::Haptics::Selection();
    // An empty function brings back the default back end, so the warning after it must not reach
    // the counter and calls stays at 1.
    platform::Haptics::SetBackEnd({});
    platform::Haptics::Warning();  // the desktop's: nothing to feel, nothing to fail
    EXPECT_EQ(calls, 1);
}

}  // namespace
