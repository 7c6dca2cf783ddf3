#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/DeviceOrientationChecker.h"
#include "core/audio/SAudioManager.h"
#include "core/data/GameDataManager.h"
#include "core/data/GlobalSaveData.h"
#include "core/data/SaveManager.h"
#include "core/data/SettingDataManger.h"
#include "core/lang/LanguageMgr.h"
#include "core/tween/GObjectTweenTarget.h"
#include "core/tween/TW.h"
#include "game/control/LevelManager.h"
#include "journey/JourneyManager.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Screen.h"
#include "platform/gui/Controller.h"
#include "platform/gui/GRoot.h"
#include "platform/gui/Transition.h"
#include "platform/gui/UIPackage.h"
#include "platform/gui/UITween.h"
#include "platform/tween/TweenManager.h"
#include "services/ab/GameAbManager.h"
#include "ui/UIManager.h"
#include "core/assets/AssetAddresses.h"
#include "ui/pages/GamePanelHub.h"
#include "ui/pages/PlayPage.h"
#include "ui/utils/DialogManager.h"
#include "view/ViewFixture.h"
#include "view/card/CardHelper.h"
#include "view/card/SceneObjectPool.h"

// The play page's UI, headless: the table's fixture with the orientation checker in the scene and
// the page's managers fresh.
class PageFixture : public ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        // As the loading leaves it when no host answers: the Journey off, no activity.
        Modules::Journey::JourneyManager::AbTest();
        // The banner's gates read the player record, as after loading.
        GameDataManager::Instance().Init(SaveManager::Instance().PlayerSaveData);
        platform::Scene::Instance().CreateObject("Orientation").AddComponent<Utils::DeviceOrientationChecker>();
    }
    void TearDown() override {
        platform::GRoot::Instance().RemoveChildren(true);
        ViewFixture::TearDown();
    }

    // Turns the screen; the root follows and the checker reports the change in the next frame.
    void SetOrientation(Orientation orientation) {
        if (orientation == Orientation::Portrait)
            platform::Screen::SetSize(1080, 1920);
        else
            platform::Screen::SetSize(1920, 1080);
        Step();
    }

    using ViewFixture::CreateItem;
    template <class T = platform::GComponent>
    static std::shared_ptr<T> CreateItem(const std::string& item) {
        return CreateItem<T>("Main", item);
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
};
