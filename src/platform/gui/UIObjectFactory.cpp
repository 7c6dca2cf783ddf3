#include "platform/gui/UIObjectFactory.h"

#include <map>

#include "platform/gui/GComponent.h"
#include "platform/gui/GGraph.h"
#include "platform/gui/GImage.h"
#include "platform/gui/GLoader.h"

namespace platform {
namespace {

std::map<std::string, UIObjectFactory::ComponentCreator, std::less<>>& Extensions() {
    static std::map<std::string, UIObjectFactory::ComponentCreator, std::less<>> extensions;
    return extensions;
}

}  // namespace

void UIObjectFactory::SetPackageItemExtension(const std::string& url, ComponentCreator creator) {
    if (creator) Extensions()[url] = std::move(creator);
    else Extensions().erase(url);
}

void UIObjectFactory::ClearExtensions() { Extensions().clear(); }

std::shared_ptr<GObject> UIObjectFactory::NewObject(const PackageItem& item) {
    if (item.type == ObjectType::Component) {
        for (const std::string& url : {item.URL(), item.IdURL()}) {
            auto it = Extensions().find(url);
            if (it == Extensions().end()) continue;
            if (auto object = it->second()) return object;
        }
    }
    return NewObject(item.type);
}

std::shared_ptr<GObject> UIObjectFactory::NewObject(ObjectType type) {
    switch (type) {
        case ObjectType::Component: return std::make_shared<GComponent>();
        case ObjectType::Image: return std::make_shared<GImage>();
        case ObjectType::Graph: return std::make_shared<GGraph>();
        case ObjectType::Loader: return std::make_shared<GLoader>();
    }
    return nullptr;
}

}  // namespace platform
