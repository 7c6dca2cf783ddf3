// The UI package reader and the objects its items become: the input is a package description. A
// package that loads has every item built, added to the stage, stepped a frame and disposed; one
// that does not gives an error and nothing else.
#include <optional>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "platform/engine/App.h"
#include "platform/engine/FileIO.h"
#include "platform/engine/Screen.h"
#include "platform/gui/GComponent.h"
#include "platform/gui/GRoot.h"
#include "platform/gui/UIPackage.h"
#include "platform/gui/UIRuntime.h"
#include "platform/render/Bitmap.h"

namespace {

// Every file the package names is the same small picture.
std::optional<std::string> Picture(const std::string&) {
    static const std::optional<std::string> png = [] {
        auto bitmap = platform::Bitmap::Create(2, 2);
        bitmap->SetPixel(1, 1, {255, 0, 0, 255});
        const auto path = fuzz::DataDir::Fresh() / "picture.png";
        bitmap->SavePng(path.string(), nullptr);
        return platform::ReadFile(path);
    }();
    return png;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool installed = [] {
        platform::Screen::SetSize(1080, 1920);
        platform::UIRuntime::Install();
        return true;
    }();
    (void)installed;

    platform::UIPackage* package = platform::UIPackage::AddPackage(fuzz::Text(data, size), Picture);
    if (!package) return 0;
    for (const auto& item : package->Items()) {
        auto object = platform::UIPackage::CreateObject(package->Name(), item->name);
        if (!object) continue;
        platform::GRoot::Instance().AddChild(object);
        platform::App::Instance().Frame(1.0f / 60.0f);
        object->Dispose();
    }
    platform::App::Instance().Frame(1.0f / 60.0f);
    platform::UIPackage::RemoveAllPackages();
    return 0;
}
