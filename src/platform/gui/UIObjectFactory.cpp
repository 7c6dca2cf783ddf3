/*
 * Chooses the class for a new object, from a package item or from a bare type. Creators registered
 * by the program sit in one static map keyed by URL and are asked first, but only for
 * component-kind items. Everything else, and an item whose creators yield nothing, goes through
 * the switch on the type.
 */
#include "platform/gui/UIObjectFactory.h"

#include <map>

#include "platform/gui/GButton.h"
#include "platform/gui/GComponent.h"
#include "platform/gui/GGraph.h"
#include "platform/gui/GImage.h"
#include "platform/gui/GLabel.h"
#include "platform/gui/GList.h"
#include "platform/gui/GLoader.h"
#include "platform/gui/GProgressBar.h"
#include "platform/gui/GRichTextField.h"
#include "platform/gui/GTextField.h"
#include "platform/gui/GTextInput.h"

namespace platform {
namespace {

std::map<std::string, UIObjectFactory::ComponentCreator, std::less<>>& Extensions() {
    static std::map<std::string, UIObjectFactory::ComponentCreator, std::less<>> extensions;
    return extensions;
}

}  // namespace

// An empty creator removes the binding, so the map holds only callable ones and NewObject can call
// what it finds unchecked. Registering a URL again replaces its creator.
void UIObjectFactory::SetPackageItemExtension(const std::string& url, ComponentCreator creator) {
    if (creator)
        Extensions()[url] = std::move(creator);
    else
        Extensions().erase(url);
}

void UIObjectFactory::ClearExtensions() { Extensions().clear(); }

std::shared_ptr<GObject> UIObjectFactory::NewObject(const PackageItem& item) {
    if (IsComponentKind(item.type)) {
        // When both forms of the URL are bound, the one from URL() wins. A creator that returns
        // null passes the turn to the other form and then to the plain kind.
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
    case ObjectType::Text: return std::make_shared<GTextField>();
    case ObjectType::RichText: return std::make_shared<GRichTextField>();
    case ObjectType::Input: return std::make_shared<GTextInput>();
    case ObjectType::Button: return std::make_shared<GButton>();
    case ObjectType::Label: return std::make_shared<GLabel>();
    case ObjectType::ProgressBar: return std::make_shared<GProgressBar>();
    case ObjectType::List: return std::make_shared<GList>();
    }
    // Reached only by a value that matches none of the cases.
    return nullptr;
}

}  // namespace platform
