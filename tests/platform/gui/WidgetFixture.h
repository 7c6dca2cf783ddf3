#pragma once

#include <memory>
#include <string>

#include "GuiFixture.h"
#include "platform/gui/FontManager.h"
#include "platform/render/Renderer.h"

// The UI fixture with four DejaVu faces registered ("Sans", "Bold", "Serif", "Mono") and the
// widget package loaded, and a headless renderer of the screen's size (one pixel a design unit).
class WidgetFixture : public GuiFixture {
protected:
    static constexpr const char* kFontDir = "/usr/share/fonts/truetype/dejavu/";

    void SetUp() override {
        GuiFixture::SetUp();
        for (auto [name, file] : {std::pair{"Sans", "DejaVuSans.ttf"}, std::pair{"Bold", "DejaVuSans-Bold.ttf"},
                                  std::pair{"Serif", "DejaVuSerif.ttf"}, std::pair{"Mono", "DejaVuSansMono.ttf"}})
            ASSERT_TRUE(platform::FontManager::RegisterFontFile(name, std::string(kFontDir) + file)) << file;
        auto text = platform::ReadFile(std::string(KLONDIKE_SOURCE_DIR) + "/tests/platform/gui/WidgetPackage.json");
        ASSERT_TRUE(text);
        std::string error;
        ASSERT_NE(platform::UIPackage::AddPackage(*text, nullptr, &error), nullptr) << error;
        renderer = platform::Renderer::Headless(1080, 1920, &error);
        ASSERT_NE(renderer, nullptr) << error;
    }

    template <class T = platform::GComponent>
    std::shared_ptr<T> Make(const std::string& item) {
        return std::dynamic_pointer_cast<T>(platform::UIPackage::CreateObject("Widgets", item));
    }

    // Puts the object on the root at a place.
    template <class T>
    std::shared_ptr<T> Stage(std::shared_ptr<T> object, float x, float y) {
        object->SetXY(x, y);
        platform::GRoot::Instance().AddChild(object);
        return object;
    }

    std::shared_ptr<platform::Bitmap> Draw(platform::Color back = {0, 0, 0, 255}) {
        renderer->Clear(back);
        platform::GRoot::Instance().Render(*renderer);
        return renderer->ReadBitmap();
    }

    static bool Near(platform::Color a, platform::Color b, int tolerance = 8) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
    }

    // How many pixels of a rectangle are near a colour.
    static int Count(const platform::Bitmap& shot, int x, int y, int w, int h, platform::Color color,
                     int tolerance = 40) {
        int n = 0;
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i) n += Near(shot.PixelAt(i, j), color, tolerance);
        return n;
    }

    std::unique_ptr<platform::Renderer> renderer;
};
