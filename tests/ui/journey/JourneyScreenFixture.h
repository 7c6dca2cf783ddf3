#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/bridge/MobileConst.h"
#include "journey/JourneyManager.h"
#include "platform/engine/WallClock.h"
#include "platform/gui/Controller.h"
#include "platform/gui/GButton.h"
#include "platform/gui/GComponent.h"
#include "platform/gui/GList.h"
#include "support/GameStart.h"
#include "support/RecordingBridge.h"
#include "ui/journey/JourneyMainUI.h"
#include "ui/pages/GamePanelHub.h"
#include "ui/pages/PlayPage.h"
#include "ui/pages/PlayPageComs/ToolsArea.h"
#include "ui/utils/DialogManager.h"

// The whole program with the Journey switched on, on 27 December 2026 (the activity of levels 361
// to 480 is current), its tip already seen; the Journey screens opened as the play page opens them.
class JourneyScreenFixture : public ::testing::Test {
protected:
    using Manager = Modules::Journey::JourneyManager;
    using MainUI = Modules::Journey::UI::JourneyMainUI;
    using Events = std::vector<std::string>;

    void SetUp() override { Start(1080, 1920); }
    void TearDown() override { platform::WallClock::SetNow(std::nullopt); }

    // On a device in the language (the code of a supported language), or in English.
    void Start(int width, int height, const std::string& language = "en") {
        platform::WallClock::SetNow(platform::WallClock::ParseIso8601("2026-12-27T12:00:00"));
        // The host answers the remote value; loading reads it into the A/B record.
        bridge = &RecordingBridge::Install();
        bridge->RemoteInt("journey_1", 1);
        bridge->strings[MobileApp::MobileConst::GetLanguageCode()] = language;
        start.Begin(width, height);
        ASSERT_GE(start.StepUntilDealt(), 0);
        ASSERT_NE(Manager::CurrentActivity(), nullptr);
        Manager::CurrentProgress()->haveShowActivityTip = true;
    }

    // The page, window and button events since the last call.
    std::vector<std::string> TakeEvents() {
        auto events = bridge->InterfaceEvents();
        bridge->calls.clear();
        return events;
    }

    static Modules::Journey::Config::Data::JourneyActivityData& Progress() { return *Manager::CurrentProgress(); }
    static int Global(int level) { return Manager::CurrentActivity()->GlobalLevelId(level); }
    static int PieceOf(int level) { return Manager::journeyLevelRecorderMap.at(Global(level)).collectionId; }

    // The map opened by the tool bar's Journey button, its opening played out.
    static std::shared_ptr<MainUI> OpenMap(int frames = 30) {
        auto& tools = GameStart::Page()->gamePanelRef()->ToolsArea;
        EXPECT_TRUE(tools && tools->button_Journey && tools->button_Journey->Visible());
        if (tools && tools->button_Journey) GameStart::Tap(GameStart::CentreOf(*tools->button_Journey));
        GameStart::Step(frames);
        return Managers::UI::Utils::DialogManager::instance().GetDialog<MainUI>();
    }
    template <class T>
    static std::shared_ptr<T> Open() {
        return Managers::UI::Utils::DialogManager::instance().GetDialog<T>();
    }
    static void TapOn(const std::shared_ptr<platform::GObject>& object) {
        ASSERT_NE(object, nullptr);
        GameStart::Tap(GameStart::CentreOf(*object));
    }
    // The list item object that shows list index `index`, when it is in view.
    static std::shared_ptr<platform::GComponent> ItemOf(MainUI& map, int index) {
        auto& list = *map.ScrollView();
        const int child = list.ItemIndexToChildIndex(index);
        return child < 0 ? nullptr : std::dynamic_pointer_cast<platform::GComponent>(list.GetChildAt(child));
    }
    static std::string StateOf(const platform::GComponent& segment, int node) {
        auto component = segment.FindChild<platform::GComponent>("node" + std::to_string(node));
        auto* state = component ? component->GetController("state") : nullptr;
        return state ? state->SelectedPage() : std::string("?");
    }

    RecordingBridge* bridge = nullptr;
    GameStart start;
};
