/*
 * Stages the UI for one test at a time and serves the package's images from an in-memory map
 * instead of from disk. SetUp fills that map and then loads the package, whose resolver reads the
 * map back through the fixture. Press, Drag and Release push pointer events without advancing the
 * app, so a test calls Step to have them handled; Tap does both. Derived fixtures that override
 * SetUp must run this one first.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <unistd.h>

#include "platform/engine/EngineFixture.h"
#include "platform/engine/FileIO.h"
#include "platform/engine/Screen.h"
#include "platform/gui/GComponent.h"
#include "platform/gui/GRoot.h"
#include "platform/gui/UIPackage.h"
#include "platform/gui/UIRuntime.h"
#include "platform/render/Bitmap.h"
#include "platform/tween/TweenManager.h"

// A headless app with the UI installed on a 1080x1920 screen (one pixel a design unit) and the
// test package loaded. Its image "photo.png" is 2x2: red, green / blue, white.
class GuiFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        platform::Screen::SetSize(1080, 1920);
        platform::TweenManager::Install();
        platform::UIRuntime::Install();
        files["photo.png"] = PhotoPng();
        std::string error;
        ASSERT_NE(LoadTestPackage(&error), nullptr) << error;
    }
    void TearDown() override { EngineFixture::TearDown(); }

    platform::UIPackage* LoadTestPackage(std::string* error) {
        // A missing description file gives null without touching the error string, so the
        // assertion in SetUp may then print an empty message.
        auto text = platform::ReadFile(std::string(KLONDIKE_SOURCE_DIR) + "/tests/platform/gui/TestPackage.json");
        if (!text) return nullptr;
        return platform::UIPackage::AddPackage(*text, Resolver(), error);
    }

    platform::ImageResolver Resolver() {
        // The lambda holds the fixture itself and searches the map on each call, so it must not be
        // used after the fixture is gone, and entries added later are found too.
        return [this](const std::string& file) -> std::optional<std::string> {
            auto it = files.find(file);
            if (it == files.end()) return std::nullopt;
            return it->second;
        };
    }

    static std::string PhotoPng() {
        auto bitmap = platform::Bitmap::Create(2, 2);
        bitmap->SetPixel(0, 0, {255, 0, 0, 255});
        bitmap->SetPixel(1, 0, {0, 255, 0, 255});
        bitmap->SetPixel(0, 1, {0, 0, 255, 255});
        bitmap->SetPixel(1, 1, {255, 255, 255, 255});
        // The process id in the name keeps test processes that run at the same time from writing
        // over each other's file.
        const std::string path = ::testing::TempDir() + "gui_photo-" + std::to_string(::getpid()) + ".png";
        bitmap->SavePng(path, nullptr);
        std::string bytes = platform::ReadFile(path).value_or("");
        std::remove(path.c_str());
        return bytes;
    }

    template <class T = platform::GComponent>
    std::shared_ptr<T> Create(const std::string& item) {
        // The cast gives null both when the item cannot be made and when its object is not a T.
        return std::dynamic_pointer_cast<T>(platform::UIPackage::CreateObject("Test", item));
    }

    // A panel on the root, as the game's pages are.
    std::shared_ptr<platform::GComponent> StagePanel() {
        auto panel = Create("Panel");
        platform::GRoot::Instance().AddChild(panel);
        return panel;
    }

    static void Press(float x, float y) { platform::Input::Push({platform::PointerPhase::Down, x, y}); }
    static void Drag(float x, float y) { platform::Input::Push({platform::PointerPhase::Move, x, y}); }
    static void Release(float x, float y) { platform::Input::Push({platform::PointerPhase::Up, x, y}); }
    void Tap(float x, float y) {
        // Both events are pushed before the single Step, so press and release fall into the same
        // frame.
        Press(x, y);
        Release(x, y);
        Step();
    }

    bool Logged(const std::string& part) const {
        return std::any_of(logs.begin(), logs.end(),
                           [&](const Line& l) { return l.text.find(part) != std::string::npos; });
    }

    std::map<std::string, std::string> files;
};
