#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/gui/PackageItem.h"

namespace platform {

class GComponent;
class GObject;

// Makes the objects that package items become. An item extension binds the URL (either form) of
// a component, button, label or progress bar item to a program class, so every later creation of
// the item builds that class; an item created before its extension is registered is the plain kind.
class UIObjectFactory {
public:
    using ComponentCreator = std::function<std::shared_ptr<GComponent>()>;

    static void SetPackageItemExtension(const std::string& url, ComponentCreator creator);
    template <class T>
    static void SetPackageItemExtension(const std::string& url) {
        SetPackageItemExtension(url, [] { return std::make_shared<T>(); });
    }
    static void ClearExtensions();

    // Unbuilt: the extension's class for a component-kind item that has one, else the item's kind.
    static std::shared_ptr<GObject> NewObject(const PackageItem& item);
    static std::shared_ptr<GObject> NewObject(ObjectType type);
};

}  // namespace platform
