#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine/Screen.h"
#include "platform/gui/GRoot.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Renderer.h"
#include "support/ReferenceImage.h"

namespace Screenshot {

// Draws the UI root as the app does with the software renderer over the background, writes it as a
// PNG under the build tree's screenshots folder and compares it with its reference (see
// ReferenceImage.h, which also tells how to renew the references); the frame drawn, or nothing (a
// test failure says why).
inline std::shared_ptr<platform::Bitmap> Shoot(const std::string& file, platform::Color background = {0, 0, 0, 255}) {
    std::string error;
    auto renderer = platform::Renderer::Headless(platform::Screen::Width(), platform::Screen::Height(), &error);
    EXPECT_NE(renderer, nullptr) << error;
    if (!renderer) return nullptr;
    renderer->Clear(background);
    platform::GRoot::Instance().Render(*renderer);
    const auto folder = std::filesystem::path(KLONDIKE_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(renderer->SavePng((folder / file).string(), &error)) << error;
    auto frame = renderer->ReadBitmap();
    EXPECT_NE(frame, nullptr);
    if (frame) ReferenceImage::ExpectMatches(*frame, file);
    return frame;
}

}  // namespace Screenshot
