/*
 * Drives the audio manager against a null audio back end that records plays instead of sounding
 * them. A test builds the manager on a scene object, calls its static or member functions, steps
 * simulated frames where time matters, and then compares the recorded clips, source flags, stored
 * switches and logged errors. The manager reads its switches from the preferences, so a test that
 * needs a stored value writes it before creating the manager. Parameterised suites run the same
 * steps over the sound and music switches and over the ways to name a rate-limited sound.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/audio/AudioClipAsset.h"
#include "core/audio/AudioFixture.h"
#include "platform/engine/GameObject.h"
#include "support/CaseName.h"
#include "core/assets/AssetMap.h"

namespace {

using platform::Audio;
using platform::AudioSource;

class SAudioManagerTest : public AudioFixture {
protected:
    // Anything the manager has to find at its start, such as stored switches, must be in place
    // before this call. The scene holds the object; the test gets a reference to the component and
    // keeps the root pointer for destroying it.
    SAudioManager& Create() {
        root = &platform::Scene::Instance().CreateObject("GameManager");
        return root->AddComponent<SAudioManager>();
    }

    // The clips the null back end played on the source, in order.
    static std::vector<std::string> Played(const AudioSource* source) {
        // The back end keeps one record for all sources, so the plays are picked out by source
        // pointer. That lets a test tell an effect from a UI sound even when both use the same
        // clip.
        std::vector<std::string> names;
        for (const auto& play : Audio::Record())
            if (play.source == source) names.push_back(play.clip);
        return names;
    }

    // Null until Create has run; points at an object of the scene and is not freed by the fixture.
    platform::GameObject* root = nullptr;
};

TEST_F(SAudioManagerTest, CreationSetsTheInstanceAndAddsThreeSourcesToTheRootObject) {
    EXPECT_EQ(SAudioManager::s_instance, nullptr);
    auto& manager = Create();
    EXPECT_EQ(SAudioManager::s_instance, &manager);
    ASSERT_NE(manager._musicPlayer, nullptr);
    ASSERT_NE(manager._soundPlayer, nullptr);
    ASSERT_NE(manager._uiSoundPlayer, nullptr);
    // A lookup by type on the root has to give the music player, although the effect and UI
    // sources exist as well.
    EXPECT_EQ(root->GetComponent<AudioSource>(), manager._musicPlayer);

    EXPECT_TRUE(manager._musicPlayer->Loop());
    EXPECT_TRUE(manager._musicPlayer->IgnoreListenerPause());
    EXPECT_FALSE(manager._soundPlayer->Loop());
    // Music and UI sounds ignore a paused listener, while effects do not. The pause test further
    // down relies on this split: an effect started during a pause is held by the listener alone.
    EXPECT_FALSE(manager._soundPlayer->IgnoreListenerPause()) << "effects pause with the listener";
    EXPECT_TRUE(manager._uiSoundPlayer->IgnoreListenerPause());
    for (auto* source : {manager._musicPlayer, manager._soundPlayer, manager._uiSoundPlayer}) {
        EXPECT_FALSE(source->IsPlaying());
        EXPECT_FALSE(source->Mute());
        EXPECT_EQ(source->Pitch(), 1.0f);
    }

    // Destroy is followed by an explicit disposal pass before the static pointer is checked,
    // because the test runs no frames that would carry the removal out. A pointer left set would
    // let the static calls reach a dead manager.
    root->Destroy();
    platform::Scene::Instance().ProcessDisposal();
    EXPECT_EQ(SAudioManager::s_instance, nullptr);
}

// An empty optional means the key is not written at all, which is a different case from a stored
// 0: an absent switch reads as on, a stored 0 as off.
struct StoredSwitches {
    std::optional<int> music, sound;
    bool musicOpen, soundOpen;
};

void PrintTo(const StoredSwitches& c, std::ostream* os) {
    *os << "music " << (c.music ? std::to_string(*c.music) : "absent") << ", sound "
        << (c.sound ? std::to_string(*c.sound) : "absent");
}

class SAudioManagerSwitchReadTest : public SAudioManagerTest, public ::testing::WithParamInterface<StoredSwitches> {};

TEST_P(SAudioManagerSwitchReadTest, TheSwitchesComeFromThePreferencesStore) {
    const StoredSwitches& c = GetParam();
    auto& preferences = platform::Preferences::Instance();
    // Written before Create, since the manager under test has to find these values at its start.
    // Absent ones are skipped so that the key really is missing from the store.
    if (c.music) preferences.SetInt(SAudioManager::S_PREF_MUSIC_OPEN, *c.music);
    if (c.sound) preferences.SetInt(SAudioManager::S_PREF_SOUND_OPEN, *c.sound);
    auto& manager = Create();
    EXPECT_EQ(manager.isMusicOpen(), c.musicOpen);
    EXPECT_EQ(manager.isSoundOpen(), c.soundOpen);
}

// The last row shows that the test for "on" is equality with 1 and not "non-zero": 2 and -1 both
// read as off. The two mixed rows show that one switch does not influence the other.
INSTANTIATE_TEST_SUITE_P(Stored, SAudioManagerSwitchReadTest,
                         ::testing::Values(StoredSwitches{std::nullopt, std::nullopt, true, true},  // a first start
                                           StoredSwitches{0, std::nullopt, false, true},
                                           StoredSwitches{std::nullopt, 0, true, false},
                                           StoredSwitches{1, 1, true, true},
                                           StoredSwitches{2, -1, false, false}));  // only 1 is on

// One switch with its preferences key and its accessors. Setter and getter are overloads of one
// name, so lambdas wrap them and the test body can treat both switches alike.
struct SwitchCase {
    const char* name;
    const char* key;
    std::function<void(SAudioManager&, bool)> set;
    std::function<bool(const SAudioManager&)> get;
};

void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }

class SAudioManagerSwitchWriteTest : public SAudioManagerTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SAudioManagerSwitchWriteTest, SettingStoresAndSavesOnlyAChange) {
    const SwitchCase& c = GetParam();
    auto& manager = Create();
    // With nothing stored the switch is already on, so setting it to true is no change. Neither
    // the key nor the file may appear, which shows that the setter compares before it writes.
    c.set(manager, true);
    EXPECT_FALSE(platform::Preferences::Instance().HasKey(c.key)) << "the current value writes nothing";
    EXPECT_FALSE(std::filesystem::exists(PrefsPath())) << "nor saves the store";

    c.set(manager, false);
    EXPECT_FALSE(c.get(manager));
    // Read from the file on disk and not from the preferences object, so this also proves that the
    // setter saves at once.
    EXPECT_EQ(Stored(c.key), 0);
    c.set(manager, true);
    EXPECT_TRUE(c.get(manager));
    EXPECT_EQ(Stored(c.key), 1);

    c.set(manager, false);
    // Imitates a restart: the scene is emptied and the store is loaded again from disk. The switch
    // is left off for this, because an absent key reads as on and a saved "on" could not be told
    // from a lost value.
    platform::Scene::Instance().ResetForTests();
    platform::Preferences::Instance().Load(PrefsPath());
    EXPECT_FALSE(c.get(Create())) << "the next start reads the saved switch";
}

INSTANTIATE_TEST_SUITE_P(Switches, SAudioManagerSwitchWriteTest,
                         ::testing::Values(SwitchCase{"Sound", SAudioManager::S_PREF_SOUND_OPEN,
                                                      [](SAudioManager& m, bool v) { m.isSoundOpen(v); },
                                                      [](const SAudioManager& m) { return m.isSoundOpen(); }},
                                           SwitchCase{"Music", SAudioManager::S_PREF_MUSIC_OPEN,
                                                      [](SAudioManager& m, bool v) { m.isMusicOpen(v); },
                                                      [](const SAudioManager& m) { return m.isMusicOpen(); }}),
                         CaseName());

TEST_F(SAudioManagerTest, PlaysByAssetKeyFromThePackedAudioBundle) {
    auto& manager = Create();
    // Three frames of 1/60 s move the clock to about 0.05 s, so the recorded play time is compared
    // with a reading other than the start. No frame runs between the plays and the comparison,
    // hence the equal times.
    Frames(3);
    SAudioManager::PlaySound("sound_flip");
    SAudioManager::PlaySound("sound_flip");
    SAudioManager::PlayUISound("ConditionShow");

    EXPECT_EQ(Played(manager._soundPlayer), (std::vector<std::string>{"sound_flip", "sound_flip"}))
        << "one-shots overlap";
    EXPECT_EQ(Played(manager._uiSoundPlayer), std::vector<std::string>{"ConditionShow"});
    ASSERT_EQ(Audio::Record().size(), 3u);
    EXPECT_EQ(Audio::Record()[0].volume, 1.0f);
    EXPECT_DOUBLE_EQ(Audio::Record()[0].time, platform::Time::TimeSinceStart());
    EXPECT_TRUE(manager._soundPlayer->IsPlaying());
    EXPECT_TRUE(data.errors.empty());
}

TEST_F(SAudioManagerTest, EveryGeneratedSoundOfTheBundleLoads) {
    auto& manager = Create();
    const char* keys[] = {
        "sound_button",     "sound_cover",      "sound_dithering", "sound_flip",          "sound_licensing",
        "sound_panel",      "sound_result",     "sound_winani",    "sound_winani2",       "level1",
        "level10",          "CollectionUnlock", "ConditionChange", "ConditionCompleteUI", "ConditionShow",
        "JourneyProgressUp"};
    // A key without a clip is passed over in silence by PlaySound, so the calls themselves cannot
    // show a failure. Comparing the recorded names with the whole list does: a missing clip would
    // leave a gap. It also requires each clip's name to equal its asset key.
    for (const char* key : keys) SAudioManager::PlaySound(key);
    EXPECT_EQ(Played(manager._soundPlayer), std::vector<std::string>(std::begin(keys), std::end(keys)));
}

// Covers an empty key, an unknown key, an asset of another type and a null clip. Plain plays
// ignore all four without logging, unlike the limited plays and music, which report a missing key.
TEST_F(SAudioManagerTest, KeysThatGiveNoClipPlayNothing) {
    Create();
    for (const char* key : {"", "no_such_sound", "language_config" /* a text, not a sound */}) {
        SAudioManager::PlaySound(key);
        SAudioManager::PlayUISound(key);
    }
    SAudioManager::PlaySound(SAudioManager::Clip{});
    SAudioManager::PlayUISound(SAudioManager::Clip{});
    EXPECT_TRUE(Audio::Record().empty());
    EXPECT_TRUE(data.errors.empty()) << data.errors.front();
}

TEST_F(SAudioManagerTest, WithSoundOffNothingPlaysAndTheCoverFlagStaysClear) {
    auto& manager = Create();
    manager.isSoundOpen(false);
    SAudioManager::PlaySound("sound_flip");
    SAudioManager::PlayUISound("ConditionShow");
    SAudioManager::PlaySoundCover();
    SAudioManager::PlaySoundLimit("sound_flip", 1, 5);
    SAudioManager::PlayUISoundLimit("ConditionShow", 1, 5);
    EXPECT_TRUE(Audio::Record().empty());
    // The flag marks a cover sound as recently played. If a muted call set it, the first cover
    // sound after switching sound back on would be swallowed; the end of this test plays one at
    // once to show that it is not.
    EXPECT_FALSE(SAudioManager::isEnoughSoundCover);
    EXPECT_TRUE(SAudioManager::AllowPlaySoundLimit("sound_flip")) << "nothing was counted";

    manager.isSoundOpen(true);
    SAudioManager::PlaySoundCover();
    EXPECT_EQ(Played(manager._soundPlayer), std::vector<std::string>{"sound_cover"});
}

TEST_F(SAudioManagerTest, TheCoverSoundPlaysAtMostOnceASecond) {
    auto& manager = Create();
    SAudioManager::PlaySoundCover();
    EXPECT_TRUE(SAudioManager::isEnoughSoundCover);
    // Thirty frames of 1/60 s are 0.5 s, so the flag is still set and the next call is dropped.
    Frames(30);
    SAudioManager::PlaySoundCover();
    EXPECT_EQ(Played(manager._soundPlayer).size(), 1u) << "a second draw within the second";
    Frames(36);  // 1.1 s after the first draw
    // The flag is checked before the next call, so it must have been cleared by the frames passing
    // and not by PlaySoundCover itself.
    EXPECT_FALSE(SAudioManager::isEnoughSoundCover);
    SAudioManager::PlaySoundCover();
    EXPECT_EQ(Played(manager._soundPlayer), (std::vector<std::string>{"sound_cover", "sound_cover"}));
}

// One way of asking for a rate-limited sound. The ui member selects both the source that must
// receive the plays and the query that reports whether another play is allowed.
struct LimitCase {
    const char* name;
    bool ui;
    // Plays one sound limited to 2 within 1 second; the key the limit is kept under.
    std::function<void(const SAudioManager::Clip&, int limit)> play;
    // The limit is counted under the asset key, the clip's name or a key given by the caller. For
    // the first two it is the same text here, because the clip is named after its asset.
    const char* key;
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class SAudioManagerLimitTest : public SAudioManagerTest, public ::testing::WithParamInterface<LimitCase> {};

// With limit 2, three calls give two plays. After 0.75 s a call is still refused; at 1.0 s one
// place is free again, so of two further calls only one plays, making three. A call with limit 4
// then plays at once, making four. The elapsed window thus gives back one place here, not both.
TEST_P(SAudioManagerLimitTest, PlaysUpToTheLimitWithinTheWindow) {
    const LimitCase& c = GetParam();
    auto& manager = Create();
    // The clip in hand, as the game would have it from the bundle.
    auto asset = ResManager::Instance().Load<AudioClipAsset>(Gen::AssetMap::GetAddress("sound_flip"));
    ASSERT_NE(asset, nullptr);
    // Asks the query that belongs to the kind under test, since effects and UI sounds keep
    // separate counts.
    auto allow = [&] {
        return c.ui ? SAudioManager::AllowPlayUISoundLimit(c.key) : SAudioManager::AllowPlaySoundLimit(c.key);
    };
    AudioSource* source = c.ui ? manager._uiSoundPlayer : manager._soundPlayer;

    for (int i = 0; i < 3; ++i) c.play(asset->Clip, 2);
    EXPECT_EQ(Played(source).size(), 2u);
    EXPECT_FALSE(allow());
    // Steps of 0.25 s are exact in binary floating point, so four of them add up to exactly one
    // second and the edge of the window is hit without rounding.
    Frames(3, 0.25f);
    c.play(asset->Clip, 2);
    EXPECT_EQ(Played(source).size(), 2u) << "0.75 s is still within the window";
    Frames(1, 0.25f);
    EXPECT_TRUE(allow());
    c.play(asset->Clip, 2);
    c.play(asset->Clip, 2);
    EXPECT_EQ(Played(source).size(), 3u) << "one second later one more";
    c.play(asset->Clip, 4);
    EXPECT_EQ(Played(source).size(), 4u) << "a call's limit replaces the item's";
    // The other source must stay silent, which catches an overload that forwards to the wrong
    // kind.
    EXPECT_TRUE(Played(c.ui ? manager._soundPlayer : manager._uiSoundPlayer).empty());
}

using Clip = SAudioManager::Clip;

// Each kind is run through its three overloads: asset key, clip, and clip with a key of its own.
// The window is 1 second throughout, and only the limit comes from the test. The asset-key rows
// ignore the clip because the manager loads it itself.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SAudioManagerLimitTest,
    ::testing::Values(
        LimitCase{"EffectByAssetKey", false,
                  [](const Clip&, int l) { SAudioManager::PlaySoundLimit("sound_flip", 1, l); }, "sound_flip"},
        LimitCase{"EffectByClipName", false, [](const Clip& clip, int l) { SAudioManager::PlaySoundLimit(clip, 1, l); },
                  "sound_flip"},
        LimitCase{"EffectByOwnKey", false,
                  [](const Clip& clip, int l) { SAudioManager::PlaySoundLimit(clip, "deal", 1, l); }, "deal"},
        LimitCase{"UIByAssetKey", true, [](const Clip&, int l) { SAudioManager::PlayUISoundLimit("sound_flip", 1, l); },
                  "sound_flip"},
        LimitCase{"UIByClipName", true, [](const Clip& clip, int l) { SAudioManager::PlayUISoundLimit(clip, 1, l); },
                  "sound_flip"},
        LimitCase{"UIByOwnKey", true,
                  [](const Clip& clip, int l) { SAudioManager::PlayUISoundLimit(clip, "tap", 1, l); }, "tap"}),
    CaseName());

TEST_F(SAudioManagerTest, EffectAndUILimitsAreKeptApart) {
    Create();
    SAudioManager::PlaySoundLimit("sound_flip", 1, 1);
    EXPECT_FALSE(SAudioManager::AllowPlaySoundLimit("sound_flip"));
    EXPECT_TRUE(SAudioManager::AllowPlayUISoundLimit("sound_flip"));
    // A null clip has no name to count under, and the query answers "not allowed" for it.
    EXPECT_FALSE(SAudioManager::AllowPlaySoundLimit(SAudioManager::Clip{}));
}

// The limited plays and music log an error for a key that finds nothing, even an empty one, where
// the message simply ends after the colon. The errors are compared in call order, and the failed
// music request must leave no current clip behind.
TEST_F(SAudioManagerTest, AMissingKeyIsLoggedByLimitedPlaysAndMusic) {
    auto& manager = Create();
    SAudioManager::PlaySoundLimit("no_such_sound", 1, 1);
    SAudioManager::PlayUISoundLimit("", 1, 1);
    SAudioManager::PlayMusic("no_such_music");
    EXPECT_EQ(data.errors,
              (std::vector<std::string>{"AudioManager->not found audio:no_such_sound", "AudioManager->not found audio:",
                                        "AudioManager->PlayMusic not found audio:no_such_music"}));
    EXPECT_TRUE(Audio::Record().empty());
    EXPECT_EQ(manager._currentMusicClip, nullptr);
}

TEST_F(SAudioManagerTest, PauseHoldsEffectsAndMusicAndRefusesUISoundsUntilResume) {
    auto& manager = Create();
    SAudioManager::PlayMusic("sound_result");
    manager.Pause();
    // Pausing twice and resuming once must be enough to run again, so pauses are not counted.
    manager.Pause();
    EXPECT_TRUE(manager._isPause);
    EXPECT_TRUE(Audio::ListenerPaused());
    EXPECT_TRUE(manager._musicPlayer->Paused());
    EXPECT_FALSE(manager._musicPlayer->IsPlaying());

    SAudioManager::PlayUISound("ConditionShow");
    SAudioManager::PlayUISoundLimit("ConditionShow", 1, 5);
    SAudioManager::PlaySoundLimit("sound_flip", 1, 5);
    EXPECT_TRUE(Played(manager._uiSoundPlayer).empty());
    EXPECT_TRUE(Played(manager._soundPlayer).empty()) << "a limited effect needs a running manager";
    // A plain effect is treated differently from a limited one: it is started and recorded during
    // the pause, but the paused listener keeps it from running. After Resume the same play
    // continues, which is why the source reports playing then without a new call.
    SAudioManager::PlaySound("sound_flip");
    EXPECT_EQ(Played(manager._soundPlayer).size(), 1u) << "an effect starts, held by the listener";
    EXPECT_FALSE(manager._soundPlayer->IsPlaying());

    manager.Resume();
    EXPECT_FALSE(Audio::ListenerPaused());
    EXPECT_TRUE(manager._musicPlayer->IsPlaying());
    EXPECT_TRUE(manager._soundPlayer->IsPlaying());
    SAudioManager::PlayUISound("ConditionShow");
    EXPECT_EQ(Played(manager._uiSoundPlayer).size(), 1u);
}

TEST_F(SAudioManagerTest, MusicFollowsItsSwitch) {
    auto& manager = Create();
    SAudioManager::PlayMusic("sound_result");
    EXPECT_EQ(manager._currentMusicName, "sound_result");
    EXPECT_TRUE(manager._isMusicPlaying);
    ASSERT_EQ(Played(manager._musicPlayer), std::vector<std::string>{"sound_result"});
    EXPECT_TRUE(Audio::Record().back().loop);
    Frames(120);
    EXPECT_TRUE(manager._musicPlayer->IsPlaying()) << "music loops";

    manager.isMusicOpen(false);
    EXPECT_FALSE(manager._musicPlayer->IsPlaying());
    EXPECT_FALSE(manager._isMusicPlaying);
    // A request made while music is off changes only the remembered name; the count of plays stays
    // at one. Switching music on then starts this later piece and not the one that was
    // interrupted.
    SAudioManager::PlayMusic("sound_panel");
    EXPECT_EQ(manager._currentMusicName, "sound_panel") << "asked for while off, kept for later";
    EXPECT_EQ(Played(manager._musicPlayer).size(), 1u);

    manager.isMusicOpen(true);
    EXPECT_EQ(Played(manager._musicPlayer), (std::vector<std::string>{"sound_result", "sound_panel"}));
    EXPECT_TRUE(manager._musicPlayer->IsPlaying());
    // An unknown key must not overwrite the remembered name, or the next switch-on would have
    // nothing to play.
    SAudioManager::PlayMusic("no_such_music");
    EXPECT_EQ(manager._currentMusicName, "sound_panel");
    manager.StopMusic();
    EXPECT_FALSE(manager._musicPlayer->IsPlaying());
    EXPECT_FALSE(manager._isMusicPlaying);
}

// Effects and UI sounds run on separate sources, so stopping one leaves the other playing.
TEST_F(SAudioManagerTest, StopSoundEndsOnlyTheEffects) {
    auto& manager = Create();
    SAudioManager::PlaySound("sound_winani");
    SAudioManager::PlayUISound("ConditionCompleteUI");
    manager.StopSound();
    EXPECT_FALSE(manager._soundPlayer->IsPlaying());
    EXPECT_TRUE(manager._uiSoundPlayer->IsPlaying());
}

TEST_F(SAudioManagerTest, TheSoundSwitchReachesTheUIToolkit) {
    std::vector<bool> interfaceSound;
    AudioSource& stage = platform::Scene::Instance().CreateObject("Stage").AddComponent<AudioSource>();
    // The manager reaches the UI toolkit only through these replaceable functions. Here one notes
    // every value it is given and the other hands out a plain source in place of the toolkit's
    // stage source.
    SAudioManager::UIToolkit.SetInterfaceSound = [&](bool on) { interfaceSound.push_back(on); };
    SAudioManager::UIToolkit.StageSource = [&] { return &stage; };

    auto& manager = Create();
    EXPECT_TRUE(interfaceSound.empty()) << "applied on the first frame, not on creation";
    Frames(1);
    EXPECT_EQ(interfaceSound, std::vector<bool>{true});
    EXPECT_TRUE(stage.IgnoreListenerPause());

    // Cleared by hand to see which switch direction touches it: turning sound off leaves it clear,
    // turning sound on sets it again.
    stage.SetIgnoreListenerPause(false);
    manager.isSoundOpen(false);
    EXPECT_FALSE(stage.IgnoreListenerPause());
    manager.isSoundOpen(true);
    EXPECT_EQ(interfaceSound, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(stage.IgnoreListenerPause());
}

TEST_F(SAudioManagerTest, AStoredSoundOffSilencesTheToolkitOnTheFirstFrame) {
    platform::Preferences::Instance().SetInt(SAudioManager::S_PREF_SOUND_OPEN, 0);
    std::vector<bool> interfaceSound;
    SAudioManager::UIToolkit.SetInterfaceSound = [&](bool on) { interfaceSound.push_back(on); };
    // With no stage source available the switch must still reach the interface sound.
    SAudioManager::UIToolkit.StageSource = [] { return nullptr; };
    Create();
    // Two frames but a single recorded value: the stored switch is applied once, not on each
    // frame.
    Frames(2);
    EXPECT_EQ(interfaceSound, std::vector<bool>{false});
}

TEST_F(SAudioManagerTest, PlayUIPackageSoundPlaysTheItemOnTheUISource) {
    auto& manager = Create();
    auto asset = ResManager::Instance().Load<AudioClipAsset>(Gen::AssetMap::GetAddress("sound_button"));
    ASSERT_NE(asset, nullptr);
    // Knows a single address and returns a null clip for others, so the second call below shows
    // that an unresolved item plays nothing.
    SAudioManager::UIToolkit.PackageSound = [&](const std::string& url) {
        return url == "ui://Common/click" ? asset->Clip : nullptr;
    };
    SAudioManager::PlayUIPackageSound("ui://Common/click");
    SAudioManager::PlayUIPackageSound("ui://Common/none");
    EXPECT_EQ(Played(manager._uiSoundPlayer), std::vector<std::string>{"sound_button"});
}

TEST_F(SAudioManagerTest, MusicPitchToRampsLinearlyAndStopsAtItsDuration) {
    auto& manager = Create();
    manager.MusicPitchTo(2, 1);
    // From pitch 1 to 2 in one second, a step of 0.25 s adds 0.25. The target is reached on the
    // fourth frame, and the fifth shows that the ramp does not run past it.
    const float expected[] = {1.25f, 1.5f, 1.75f, 2.0f, 2.0f};
    for (float pitch : expected) {
        Frames(1, 0.25f);
        EXPECT_FLOAT_EQ(manager._musicPlayer->Pitch(), pitch);
    }
    EXPECT_FALSE(manager._musicPitchTween.running);
    // A duration of zero must not divide by zero or hang: the target is reached on the very next
    // frame.
    manager.MusicPitchTo(0.5f, 0);
    Frames(1);
    EXPECT_FLOAT_EQ(manager._musicPlayer->Pitch(), 0.5f);
    EXPECT_FLOAT_EQ(manager._musicPitchTween.curValue, 0.5f);
}

// No test object is created here, so there is no instance. The static functions must return
// without playing, logging or setting the cover flag, and the limit query answers false, although
// with a manager an uncounted key is allowed.
TEST_F(SAudioManagerTest, StaticCallsWithoutAManagerDoNothing) {
    SAudioManager::PlaySound("sound_flip");
    SAudioManager::PlayUISound("sound_flip");
    SAudioManager::PlaySoundCover();
    SAudioManager::PlayMusic("sound_result");
    SAudioManager::PlaySoundLimit("sound_flip", 1, 1);
    SAudioManager::PlayUIPackageSound("ui://Common/click");
    EXPECT_TRUE(Audio::Record().empty());
    EXPECT_FALSE(SAudioManager::isEnoughSoundCover);
    EXPECT_FALSE(SAudioManager::AllowPlaySoundLimit("sound_flip"));
    EXPECT_TRUE(data.errors.empty());
}

}  // namespace
