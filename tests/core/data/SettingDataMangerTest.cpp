/*
 * Checks the settings object that sits in front of the saved settings record. Its Init binds it to
 * the record inside the save manager; from then on setters change that record directly, getters
 * read it, and some setters also raise an event on the settings bus. Writing the file stays with
 * the save manager. The parameterized suite runs each setter twice and compares the events, and
 * the last test follows a value through a save and a reload.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/data/SaveManager.h"
#include "core/data/SettingDataManger.h"
#include "core/event/EventBinding.h"
#include "core/event/SettingEvent.h"
#include "support/CaseName.h"
#include "support/TempDataDir.h"

namespace {

// One setter with the record field it must change and the event it must raise. An unset event
// means the setter has to stay silent, which is checked as well.
struct SetterCase {
    const char* name;
    std::function<void(SettingDataManger&)> set;  // sets a value other than the default
    std::function<bool(const GlobalSaveData&)> changed;
    std::optional<ESettingEvent> event;
};
void PrintTo(const SetterCase& c, std::ostream* os) { *os << c.name; }

class SettingSetterTest : public ::testing::TestWithParam<SetterCase> {
protected:
    // Both objects are singletons that keep state between tests, so the defaults are loaded again
    // each time. The record is loaded before it is bound, and the listener comes last, so it hears
    // only what the test itself causes.
    void SetUp() override {
        SaveManager::Instance().Init();
        SettingDataManger::Instance().Init(SaveManager::Instance().GlobalSaveData);
        EventBus<SettingEvent>::Register(binding);
    }

    // First member, so the directory is in place before the singletons are used and goes away
    // after the other members.
    TempDataDir dir;
    SettingDataManger& settings = SettingDataManger::Instance();
    // Declared before the binding that appends to it. Members are destroyed in reverse order, so
    // the binding goes first and takes itself off the bus, and no TearDown is needed.
    std::vector<ESettingEvent> events;
    EventBinding<SettingEvent> binding{[this](SettingEvent e) { events.push_back(e.MSG); }};
};

// Setters do not compare with the old value: a second call with the same argument raises the event
// again.
TEST_P(SettingSetterTest, WritesItsFieldInMemoryAndRaisesOnEveryCall) {
    const SetterCase& c = GetParam();
    // A reference to the live record and not a copy, so it shows each change at once.
    const GlobalSaveData& record = *settings.GlobalSaveData;

    c.set(settings);
    EXPECT_TRUE(c.changed(record));
    c.set(settings);  // the same value again

    // For ShowScore this is ScorePanelStyle twice, for DrawNum an empty list.
    const auto expected = c.event ? std::vector<ESettingEvent>{*c.event, *c.event} : std::vector<ESettingEvent>{};
    EXPECT_EQ(events, expected);
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "global.dat"));  // written only on pause and quit
}

// Method and field names differ in places: OpenQuickMove writes QuickPlay, while ShowCard and
// ShowCardNum both write ShowCard and raise the same event. Most flags default to true and are set
// to false; Lefthanded and SkipWinning go the other way, because setting a default would prove
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Settings, SettingSetterTest,
    ::testing::Values(
        SetterCase{"DrawNum", [](auto& s) { s.DrawNum(3); }, [](const auto& r) { return r.DrawNumber == 3; }, {}},
        SetterCase{"Style", [](auto& s) { s.Style(2); }, [](const auto& r) { return r.CardStyle == 2; },
                   ESettingEvent::CardStyle},
        SetterCase{
            "SoundEffects", [](auto& s) { s.SoundEffects(false); }, [](const auto& r) { return !r.SoundEffects; }, {}},
        SetterCase{
            "ShockEffects", [](auto& s) { s.ShockEffects(false); }, [](const auto& r) { return !r.ShockEffects; }, {}},
        SetterCase{"TapToMove", [](auto& s) { s.TapToMove(false); }, [](const auto& r) { return !r.TapToMove; }, {}},
        SetterCase{
            "OpenQuickMove", [](auto& s) { s.OpenQuickMove(false); }, [](const auto& r) { return !r.QuickPlay; }, {}},
        SetterCase{
            "AutoComplete", [](auto& s) { s.AutoComplete(false); }, [](const auto& r) { return !r.AutoComplete; }, {}},
        SetterCase{"AutoHints", [](auto& s) { s.AutoHints(false); }, [](const auto& r) { return !r.AutoHints; }, {}},
        SetterCase{"GameOverPrompts",
                   [](auto& s) { s.GameOverPrompts(false); },
                   [](const auto& r) { return !r.GameOverPrompts; },
                   {}},
        SetterCase{"ShowScore", [](auto& s) { s.ShowScore(false); }, [](const auto& r) { return !r.ShowScore; },
                   ESettingEvent::ScorePanelStyle},
        SetterCase{"ShowTime", [](auto& s) { s.ShowTime(false); }, [](const auto& r) { return !r.ShowTime; },
                   ESettingEvent::ScorePanelStyle},
        SetterCase{"ShowCard", [](auto& s) { s.ShowCard(false); }, [](const auto& r) { return !r.ShowCard; },
                   ESettingEvent::StockCardNum},
        SetterCase{"ShowCardNum", [](auto& s) { s.ShowCardNum(false); }, [](const auto& r) { return !r.ShowCard; },
                   ESettingEvent::StockCardNum},
        SetterCase{"Lefthanded", [](auto& s) { s.Lefthanded(true); }, [](const auto& r) { return r.Lefthanded; },
                   ESettingEvent::HandedStyle},
        SetterCase{
            "SkipWinning", [](auto& s) { s.SkipWinning(true); }, [](const auto& r) { return r.SkipWinning; }, {}},
        SetterCase{"ShowEvaluateCount",
                   [](auto& s) { s.ShowEvaluateCount(2); },
                   [](const auto& r) { return r.ShowEvaluateCount == 2; },
                   {}}),
    CaseName());

// Shows that settings and save manager share one record in both directions.
TEST(SettingDataMangerTest, GettersReadTheBoundRecordThatTheSaveManagerWrites) {
    TempDataDir dir;
    auto& saves = SaveManager::Instance();
    saves.Init();
    auto& settings = SettingDataManger::Instance();
    settings.Init(saves.GlobalSaveData);

    // Changed behind the back of the settings object, so the getters pass only if they read the
    // record itself and hold no copy.
    saves.GlobalSaveData.QuickPlay = false;
    saves.GlobalSaveData.ShowCard = false;
    EXPECT_FALSE(settings.OpenQuickMove());
    EXPECT_FALSE(settings.ShowCardNum());
    EXPECT_EQ(settings.Style(), 1);

    settings.DrawNum(3);
    saves.SaveGlobalData();
    // The settings object is not bound again after this reload, so Init has to load into the same
    // record and not replace it. Without the save before it, the value would fall back to the
    // default 1.
    saves.Init();
    EXPECT_EQ(settings.DrawNum(), 3);
}

}  // namespace
