#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/DeviceOrientationChecker.h"
#include "core/audio/SAudioManager.h"
#include "core/data/GlobalSaveData.h"
#include "core/data/SettingDataManger.h"
#include "core/lang/LanguageMgr.h"
#include "core/tween/GObjectTweenTarget.h"
#include "core/tween/TW.h"
#include "game/control/LevelManager.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Screen.h"
#include "platform/gui/Controller.h"
#include "platform/gui/GRoot.h"
#include "platform/gui/Transition.h"
#include "platform/gui/UIPackage.h"
#include "platform/gui/UITween.h"
#include "platform/tween/TweenManager.h"
#include "ui/UIManager.h"
#include "ui/gallery/PackedUiFixture.h"
#include "ui/gen/AssetAddresses.h"
#include "ui/pages/GamePanelHub.h"
#include "ui/pages/PlayPage.h"
#include "ui/utils/DialogManager.h"
#include "view/card/CardHelper.h"
#include "view/card/SceneObjectPool.h"

// The play page's UI, headless: the packed Common and Main packages with the game's item classes
// and fonts, a fresh settings record, the orientation checker in the scene and nothing left over
// from another test. Frames are exactly 1/60 s; one design unit is one screen pixel.
class PageFixture : public PackedUiFixture {
protected:
    enum class Orientation { Portrait, Landscape };

    void SetUp() override {
        PackedUiFixture::SetUp();
        ResetState();
        settings = GlobalSaveData{};
        SettingDataManger::Instance().Init(settings);
        ASSERT_FALSE(res.LoadUIPackage(Gen::AssetAddresses::Common).empty());
        ASSERT_FALSE(res.LoadUIPackage(Gen::AssetAddresses::Main).empty());
        Managers::UI::UIManager::RegisterUI();
        Managers::UI::UIManager::RegisterFont();
        platform::Scene::Instance().CreateObject("Orientation").AddComponent<Utils::DeviceOrientationChecker>();
    }
    void TearDown() override {
        platform::GRoot::Instance().RemoveChildren(true);
        ResetState();
        SettingDataManger::Instance().GlobalSaveData = nullptr;
        platform::Screen::SetSize(1080, 1920);
        PackedUiFixture::TearDown();
    }

    static void ResetState() {
        SceneObjectPool::ResetForTests();
        CardHelper::ResetForTests();
        Utils::TW::ClearAllTween();
        Utils::GObjectTweenTarget::ResetForTests();
        platform::UITween::ResetForTests();
        platform::Transition::ResetForTests();
        platform::TweenManager::Instance().ResetForTests();
        SAudioManager::ResetForTests();
        platform::Audio::ResetForTests();
        LanguageMgr::Instance().ResetForTests();
        LevelManager::Instance().ResetForTests();
        Managers::UI::Utils::DialogManager::instance().ResetForTests();
        Managers::UI::Pages::PlayPage::needRefreshAb = true;
    }

    void Advance(float seconds) { Step(static_cast<int>(seconds * 60 + 0.5f)); }

    // Turns the screen; the root follows and the checker reports the change in the next frame.
    void SetOrientation(Orientation orientation) {
        if (orientation == Orientation::Portrait) platform::Screen::SetSize(1080, 1920);
        else platform::Screen::SetSize(1920, 1080);
        Step();
    }

    template <class T = platform::GComponent>
    static std::shared_ptr<T> CreateItem(const std::string& item) {
        return std::dynamic_pointer_cast<T>(platform::UIPackage::CreateObject("Main", item));
    }

    // The play page as the start-up builds it, without a running game.
    static std::shared_ptr<Managers::UI::Pages::PlayPage> EnterPage() {
        Managers::UI::UIManager::EnterPage();
        auto& root = platform::GRoot::Instance();
        for (const auto& child : root.Children())
            if (auto page = std::dynamic_pointer_cast<Managers::UI::Pages::PlayPage>(child)) return page;
        return nullptr;
    }

    static std::string Page(const platform::Controller* controller) {
        return controller ? controller->SelectedPage() : "<no controller>";
    }

    GlobalSaveData settings;
};
