#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/config/LanguageRow.h"
#include "core/lang/LanguageMgr.h"
#include "core/tween/GObjectTweenTarget.h"
#include "core/tween/TW.h"
#include "platform/gui/FontManager.h"
#include "platform/gui/GuiFixture.h"
#include "ui/utils/DialogManager.h"
#include "ui/utils/tips/Toast.h"

// The headless UI with a font, the game's Common package (the tip label), the dialog test
// package, and fresh dialog, language, tween and tip state.
class UiFixture : public GuiFixture {
protected:
    void SetUp() override {
        GuiFixture::SetUp();
        platform::FontManager::RegisterFontFile("Sans", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
        ASSERT_TRUE(AddPackage(std::string(KLONDIKE_SOURCE_DIR) + "/assets/ui/Common.json"));
        ASSERT_TRUE(AddPackage(std::string(KLONDIKE_SOURCE_DIR) + "/tests/ui/UiTestPackage.json"));
    }

    bool AddPackage(const std::string& path) {
        auto text = platform::ReadFile(path);
        std::string error;
        EXPECT_TRUE(text) << path;
        const bool added = text && platform::UIPackage::AddPackage(*text, Resolver(), &error) != nullptr;
        EXPECT_TRUE(added) << path << ": " << error;
        return added;
    }

    // Steps whole frames until `seconds` have passed.
    void Advance(float seconds) { Step(static_cast<int>(seconds * 60 + 0.5f)); }

    // Taps the object's centre.
    void TapOn(const platform::GObject& object) {
        const auto centre = object.LocalToGlobal({object.Width() / 2, object.Height() / 2});
        Tap(centre.x, centre.y);
    }

    // Root children's names, bottom first.
    static std::vector<std::string> RootNames() {
        std::vector<std::string> names;
        for (const auto& child : platform::GRoot::Instance().Children()) names.push_back(child->Name());
        return names;
    }

    int Count(const std::string& part) const {
        return static_cast<int>(std::count_if(logs.begin(), logs.end(),
                                              [&](const Line& l) { return l.text.find(part) != std::string::npos; }));
    }

    static LanguageRow Row(std::vector<std::pair<std::string, std::string>> cells) {
        return LanguageRow{std::move(cells)};
    }
};
