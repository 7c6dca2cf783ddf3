#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/base/AssetLoader.h"
#include "core/base/ProjectInfo.h"
#include "core/res/ResManager.h"
#include "platform/engine/Paths.h"
#include "platform/gui/FontManager.h"
#include "platform/gui/GuiFixture.h"
#include "platform/render/Renderer.h"
#include "ui/UIKitBinding.h"

// The headless UI on the bundles this build packed, read the way the game reads them: the
// resource manager with the project's loader and the toolkit binding installed.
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
