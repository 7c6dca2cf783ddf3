#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/PackageItem.h"
#include "platform/gui/UIObjectFactory.h"

namespace platform {

class GComponent;
class GObject;

// A loaded UI package: items read from a JSON description (format in README.md beside this
// file), with the images' bytes asked of a resolver by file name when first drawn, so the
// toolkit knows nothing of where packages are stored. Items are addressed as
// "ui://Package/Item" and as "ui://" + package id + item id.
class UIPackage {
public:
    // Loads a package; a package of the same name or id that is loaded already is returned as
    // it is. Nothing, logged and with the reason in `error`, for a faulty description. The
    // resolver is kept and called on first use of each image.
    static UIPackage* AddPackage(std::string_view description, ImageResolver resolver, std::string* error = nullptr);
    static UIPackage* GetByName(std::string_view name);
    static UIPackage* GetById(std::string_view id);
    // By name or id. Objects already made keep their items.
    static bool RemovePackage(std::string_view nameOrId);
    static void RemoveAllPackages();

    // Nothing when the URL names no loaded item.
    static std::shared_ptr<const PackageItem> GetItemByURL(std::string_view url);
    // Built objects, or nothing (logged) for an unknown item.
    static std::shared_ptr<GObject> CreateObject(std::string_view packageName, std::string_view itemName);
    static std::shared_ptr<GObject> CreateObjectFromURL(std::string_view url);
    // A component-kind item (component, button, label, progress bar) built as the creator's class,
    // whatever extension is registered.
    static std::shared_ptr<GComponent> CreateObjectFromURL(std::string_view url,
                                                           const UIObjectFactory::ComponentCreator& creator);
    template <class T>
    static std::shared_ptr<T> CreateObjectFromURL(std::string_view url) {
        return std::static_pointer_cast<T>(CreateObjectFromURL(url, [] { return std::make_shared<T>(); }));
    }

    const std::string& Name() const { return name_; }
    const std::string& Id() const { return id_; }
    std::shared_ptr<const PackageItem> GetItem(std::string_view name) const;
    std::shared_ptr<const PackageItem> GetItemById(std::string_view id) const;
    const std::vector<std::shared_ptr<const PackageItem>>& Items() const { return items_; }

private:
    friend class GComponent;
    friend class GList;
    friend class GLoader;

    // A reference from a child entry of `from`: an item name of its package or a URL.
    static std::shared_ptr<const PackageItem> ResolveItem(const PackageItem& from, std::string_view reference);
    // Guards against an item that contains itself, directly or through loaders, and against one
    // that makes too many objects: either gives nothing, logged.
    static std::shared_ptr<GObject> Build(const std::shared_ptr<const PackageItem>& item,
                                          const UIObjectFactory::ComponentCreator* creator);
    // An inline child of the item being built, counted with the creation's objects; nothing once the
    // creation has made as many as it may.
    static std::shared_ptr<GObject> NewInlineObject(ObjectType type);

    std::string name_, id_;
    std::vector<std::shared_ptr<const PackageItem>> items_;
};

}  // namespace platform
