#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "core/audio/SAudioManager.h"
#include "core/data/GlobalSaveData.h"
#include "core/data/SettingDataManger.h"
#include "core/tween/GObjectTweenTarget.h"
#include "core/tween/TW.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Screen.h"
#include "platform/gui/Controller.h"
#include "platform/gui/GRoot.h"
#include "platform/gui/Transition.h"
#include "platform/gui/UIPackage.h"
#include "platform/gui/UITween.h"
#include "platform/tween/TweenManager.h"
#include "ui/PackedUiFixture.h"
#include "ui/UIManager.h"
#include "core/assets/AssetAddresses.h"
#include "view/GameView.h"
#include "view/card/CardHelper.h"
#include "view/card/SceneObjectPool.h"

// The table's UI, headless: the packed Common and Main packages (card art and slot marks from the
// build's generated images), the game's fonts and item classes, a fresh settings record, and no
// pooled objects, tweens or transitions left over from another test. Frames are exactly 1/60 s.
class ViewFixture : public PackedUiFixture {
protected:
    enum class Orientation { Portrait, Landscape };

    void SetUp() override {
        PackedUiFixture::SetUp();
        settings = GlobalSaveData{};
        SettingDataManger::Instance().Init(settings);
        ASSERT_FALSE(res.LoadUIPackage(Gen::AssetAddresses::Common).empty());
        ASSERT_FALSE(res.LoadUIPackage(Gen::AssetAddresses::Main).empty());
        Managers::UI::UIManager::RegisterUI();
        Managers::UI::UIManager::RegisterFont();
    }
    void TearDown() override {
        platform::Screen::SetSize(1080, 1920);
        PackedUiFixture::TearDown();
    }

    // Steps whole frames until `seconds` have passed.
    void Advance(float seconds) { Step(static_cast<int>(seconds * 60 + 0.5f)); }

    // Turns the screen (one pixel a design unit); the root follows in the next frame's events step,
    // and at once here.
    static void SetOrientation(Orientation orientation) {
        if (orientation == Orientation::Portrait)
            platform::Screen::SetSize(1080, 1920);
        else
            platform::Screen::SetSize(1920, 1080);
        platform::GRoot::Instance().ApplyScreenSize(platform::Screen::Width(), platform::Screen::Height());
    }

    // An object of a package item, not yet on stage.
    template <class T = platform::GComponent>
    static std::shared_ptr<T> CreateItem(const std::string& package, const std::string& item) {
        return std::dynamic_pointer_cast<T>(platform::UIPackage::CreateObject(package, item));
    }

    // The item's page name of the game panel's layout controller.
    static std::string AdapterPage(Orientation orientation, bool leftHanded) {
        return std::string(orientation == Orientation::Portrait ? "Vertical_" : "Horizontal_") +
               (leftHanded ? "Left" : "Right");
    }

    // A game panel on the root where the play page puts it: portrait (0, 250) 1080x1460, landscape
    // (0, 0) 1920x960, with the layout page of the orientation and handedness selected. The screen is
    // turned first. Nothing of the view is initialised.
    std::shared_ptr<GameView> MakeGamePanel(Orientation orientation = Orientation::Portrait, bool leftHanded = false) {
        SetOrientation(orientation);
        auto panel = CreateItem<GameView>("Main", "GamePanel");
        EXPECT_NE(panel, nullptr) << "ui://Main/GamePanel as a GameView";
        if (!panel) return nullptr;
        SelectLayout(*panel, orientation, leftHanded);
        platform::GRoot::Instance().AddChild(panel);
        return panel;
    }

    // Places the panel and selects its layout page for the orientation and handedness.
    static void SelectLayout(platform::GComponent& panel, Orientation orientation, bool leftHanded) {
        if (orientation == Orientation::Portrait) {
            panel.SetXY(0, 250);
            panel.SetSize(1080, 1460);
        } else {
            panel.SetXY(0, 0);
            panel.SetSize(1920, 960);
        }
        if (auto* adapter = panel.GetController("IsEnoughAdapter"))
            adapter->SetSelectedPage(AdapterPage(orientation, leftHanded));
    }

    // The object's centre and a point in it, in root coordinates.
    static platform::Vec2 CentreOf(const platform::GObject& object) {
        return object.LocalToGlobal({object.Width() / 2, object.Height() / 2});
    }

    // Press and release at a root point, then one frame.
    void TapAt(platform::Vec2 point) { Tap(point.x, point.y); }
    // Taps the object's centre.
    void TapOn(const platform::GObject& object) { TapAt(CentreOf(object)); }

    // Press at `from`, move to `to` in `moves` even steps with a frame after each, release at `to`
    // and step one frame.
    void DragFromTo(platform::Vec2 from, platform::Vec2 to, int moves = 4) {
        Press(from.x, from.y);
        Step();
        moves = std::max(moves, 1);
        for (int i = 1; i <= moves; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(moves);
            Drag(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
            Step();
        }
        Release(to.x, to.y);
        Step();
    }
    // Drags the object from its centre by an offset.
    void DragBy(const platform::GObject& object, platform::Vec2 offset, int moves = 4) {
        const platform::Vec2 from = CentreOf(object);
        DragFromTo(from, {from.x + offset.x, from.y + offset.y}, moves);
    }

    // How many log lines hold the text.
    int CountLogged(const std::string& part) const {
        return static_cast<int>(std::count_if(logs.begin(), logs.end(),
                                              [&](const Line& l) { return l.text.find(part) != std::string::npos; }));
    }
    int CountErrors(const std::string& part) const {
        return static_cast<int>(std::count_if(logs.begin(), logs.end(), [&](const Line& l) {
            return l.type == platform::LogType::Error && l.text.find(part) != std::string::npos;
        }));
    }

    GlobalSaveData settings;
};
