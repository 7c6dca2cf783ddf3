#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/base/AssetLoader.h"
#include "core/base/ProjectInfo.h"
#include "core/config/ConfigManager.h"
#include "core/lang/LanguageMgr.h"
#include "core/res/ResManager.h"
#include "platform/engine/Paths.h"
#include "platform/gui/FontManager.h"
#include "platform/gui/GuiFixture.h"
#include "platform/render/Renderer.h"
#include "ui/UIKitBinding.h"
#include "core/assets/AssetAddresses.h"

// The headless UI on the bundles this build packed, read the way the game reads them: the
// resource manager with the project's loader, the toolkit binding installed and the language
// table the packages' text keys come from (in English: no device names a language).
class PackedUiFixture : public GuiFixture {
protected:
    void SetUp() override {
        GuiFixture::SetUp();
        platform::FontManager::ResetForTests();
        platform::Paths::SetStreamingDirectory(KLONDIKE_BINARY_DIR "/streaming");
        platform::Paths::SetResourceDirectory(KLONDIKE_BINARY_DIR "/resources");
        res.ResetForTests();
        res._loader = std::make_shared<AssetLoader>(ProjectInfo::Load().EncryptedKey);
        Managers::UI::UIKitBinding::Install();
        LanguageMgr::Instance().InitConfigDict(
            ConfigManager::Load<std::vector<LanguageRow>>(Gen::AssetAddresses::Config_Config_language_config));
    }
    void TearDown() override {
        platform::Paths::SetStreamingDirectory({});
        platform::Paths::SetResourceDirectory({});
        GuiFixture::TearDown();
    }

    // No error was logged since the fixture started.
    bool NoErrors() const {
        for (const auto& line : logs) {
            if (line.type == platform::LogType::Error) {
                ADD_FAILURE() << line.text;
                return false;
            }
        }
        return true;
    }

    ResManager& res = ResManager::Instance();
};
