#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine/Screen.h"
#include "platform/gui/GRoot.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Renderer.h"

// Draws the UI root with the software renderer as the app does and writes it under the build
// tree's screenshots folder; the frame drawn, or nothing.
inline std::shared_ptr<platform::Bitmap> Shoot(const std::string& file) {
    std::string error;
    auto renderer = platform::Renderer::Headless(platform::Screen::Width(), platform::Screen::Height(), &error);
    EXPECT_NE(renderer, nullptr) << error;
    if (!renderer) return nullptr;
    renderer->Clear({0, 0, 0, 255});
    platform::GRoot::Instance().Render(*renderer);
    const auto folder = std::filesystem::path(KLONDIKE_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(renderer->SavePng((folder / file).string(), &error)) << error;
    return renderer->ReadBitmap();
}
