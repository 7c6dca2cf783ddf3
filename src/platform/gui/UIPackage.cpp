/*
 * Keeps the loaded packages in one process-wide list, finds their items by name, id or URL, and
 * turns an item into a tree of objects. The public creation calls look an item up and hand it to
 * Build, which makes the object, attaches the item and lets the object construct itself. Nested
 * items pass through Build again, and inline children through NewInlineObject, so both draw on the
 * same depth and object counters. The list and the counters have no lock, so calls from several
 * threads need ordering from outside.
 */
#include "platform/gui/UIPackage.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/gui/GComponent.h"
#include "platform/gui/PackageReader.h"
#include "platform/gui/UIConfig.h"

namespace platform {
namespace {

constexpr std::string_view kScheme = "ui://";
constexpr size_t kPackageIdLength = 8;
// Items nested deeper than this are taken for an item that contains itself.
constexpr int kMaxDepth = 32;
// The most objects one creation (an item with all it holds, through references, lists and loaders)
// may make: items that each hold another item twice would otherwise double the count per level.
constexpr int kMaxObjects = 10000;

// The creation under way: how deep it is, how many objects it has made, and whether it ran out.
struct Creation {
    int depth = 0;
    int made = 0;
    bool exhausted = false;

    // Counts one more object; false once the creation has made as many as it may.
    bool Admit() {
        // An item of exactly 10000 objects still passes; the request after that sets the flag,
        // which stays set so that the outermost Build learns of the refusal.
        if (made >= kMaxObjects) exhausted = true;
        if (exhausted) return false;
        ++made;
        return true;
    }
};
Creation creation;

// The packages are held by pointer, so the addresses given out stay valid while the vector grows
// and end only when the package is removed.
std::vector<std::unique_ptr<UIPackage>>& Packages() {
    static std::vector<std::unique_ptr<UIPackage>> packages;
    return packages;
}

}  // namespace

UIPackage* UIPackage::AddPackage(std::string_view description, ImageResolver resolver, std::string* error) {
    std::string reason;
    auto read = PackageReader::Read(description, &reason);
    if (!read) {
        Log::Error("UI package cannot be loaded: " + reason);
        if (error) *error = reason;
        return nullptr;
    }
    // The name and id are known only after reading, so a faulty description fails even when its
    // package is loaded already. For a package found here the new contents and resolver are
    // dropped.
    if (UIPackage* loaded = GetByName(read->name)) return loaded;
    if (UIPackage* loaded = GetById(read->id)) return loaded;
    auto package = std::make_unique<UIPackage>();
    package->name_ = read->name;
    package->id_ = read->id;
    // One resolver is shared by all items of the package, so an item that outlives the package in
    // some object still has it.
    auto shared = std::make_shared<const ImageResolver>(std::move(resolver));
    // The resolver has to be set before the move, since the package holds its items as const.
    for (auto& item : read->items) {
        item->resolver = shared;
        package->items_.push_back(std::move(item));
    }
    Packages().push_back(std::move(package));
    return Packages().back().get();
}

UIPackage* UIPackage::GetByName(std::string_view name) {
    for (const auto& package : Packages())
        if (package->name_ == name) return package.get();
    return nullptr;
}

UIPackage* UIPackage::GetById(std::string_view id) {
    for (const auto& package : Packages())
        if (package->id_ == id) return package.get();
    return nullptr;
}

bool UIPackage::RemovePackage(std::string_view nameOrId) {
    // A copy: the view may be the name or id of a package this removes.
    const std::string key(nameOrId);
    // The key is compared with both fields, so a package named like another's id goes together
    // with that other one.
    return std::erase_if(Packages(), [&](const auto& p) { return p->name_ == key || p->id_ == key; }) > 0;
}

void UIPackage::RemoveAllPackages() { Packages().clear(); }

std::shared_ptr<const PackageItem> UIPackage::GetItem(std::string_view name) const {
    for (const auto& item : items_)
        if (item->name == name) return item;
    return nullptr;
}

std::shared_ptr<const PackageItem> UIPackage::GetItemById(std::string_view id) const {
    for (const auto& item : items_)
        if (item->id == id) return item;
    return nullptr;
}

std::shared_ptr<const PackageItem> UIPackage::GetItemByURL(std::string_view url) {
    if (!url.starts_with(kScheme)) return nullptr;
    url.remove_prefix(kScheme.size());
    if (const size_t slash = url.find('/'); slash != std::string_view::npos) {
        UIPackage* package = GetByName(url.substr(0, slash));
        return package ? package->GetItem(url.substr(slash + 1)) : nullptr;
    }
    if (url.size() <= kPackageIdLength) return nullptr;
    UIPackage* package = GetById(url.substr(0, kPackageIdLength));
    return package ? package->GetItemById(url.substr(kPackageIdLength)) : nullptr;
}

std::shared_ptr<const PackageItem> UIPackage::ResolveItem(const PackageItem& from, std::string_view reference) {
    if (reference.starts_with(kScheme)) return GetItemByURL(reference);
    // A plain name is looked up through the loaded packages, so it resolves to nothing once the
    // package of `from` is removed, even if `from` itself is still held.
    UIPackage* package = GetById(from.packageId);
    return package ? package->GetItem(reference) : nullptr;
}

std::shared_ptr<GObject> UIPackage::CreateObject(std::string_view packageName, std::string_view itemName) {
    UIPackage* package = GetByName(packageName);
    auto item = package ? package->GetItem(itemName) : nullptr;
    if (!item) {
        Log::Warning("UI package: no item ui://" + std::string(packageName) + "/" + std::string(itemName));
        return nullptr;
    }
    return Build(item, nullptr);
}

std::shared_ptr<GObject> UIPackage::CreateObjectFromURL(std::string_view url) {
    auto item = GetItemByURL(url);
    if (!item) {
        Log::Warning("UI package: no item " + std::string(url));
        return nullptr;
    }
    return Build(item, nullptr);
}

std::shared_ptr<GComponent> UIPackage::CreateObjectFromURL(std::string_view url,
                                                           const UIObjectFactory::ComponentCreator& creator) {
    auto item = GetItemByURL(url);
    if (!item || !IsComponentKind(item->type)) {
        Log::Warning("UI package: no component item " + std::string(url));
        return nullptr;
    }
    return std::static_pointer_cast<GComponent>(Build(item, &creator));
}

std::shared_ptr<GObject> UIPackage::Build(const std::shared_ptr<const PackageItem>& item,
                                          const UIObjectFactory::ComponentCreator* creator) {
    // Only an outermost call starts with fresh counters; a nested one goes on with those of the
    // creation it belongs to.
    if (creation.depth == 0) creation = Creation();
    // The outermost item is checked at depth 0, so 32 levels can be built and the 33rd is refused.
    if (creation.depth >= kMaxDepth) {
        Log::Error("UI package: " + item->URL() + " is nested too deep (does it contain itself?)");
        return nullptr;
    }
    // Refused without a message here; the outermost call reports it once for the whole creation.
    if (!creation.Admit()) return nullptr;
    // The destructor lowers the depth on every way out, exceptions included. A depth left above 0
    // would keep the counters from ever starting afresh.
    struct Nesting {
        Nesting() { ++creation.depth; }
        ~Nesting() { --creation.depth; }
    } nesting;
    std::shared_ptr<GObject> object;
    // A creator that gives null falls back to the factory.
    if (creator && *creator) object = (*creator)();
    if (!object) object = UIObjectFactory::NewObject(*item);
    // ConstructFromItem takes no argument, so the item has to be attached first.
    object->item_ = item;
    object->ConstructFromItem();
    // Inside `nesting` the outermost call has depth 1. A tree that ran out lacks some of its
    // objects, so it is disposed of whole.
    if (creation.depth == 1 && creation.exhausted) {
        Log::Error("UI package: " + item->URL() + " makes more than " + std::to_string(kMaxObjects) +
                   " objects; it is not created");
        object->Dispose();
        return nullptr;
    }
    // The depth is still 1 here, so an object the callback itself creates counts as nested: it
    // adds to this creation's total and gets no callback of its own.
    if (creation.depth == 1 && UIConfig::objectBuilt) UIConfig::objectBuilt(*object);
    return object;
}

// Does not reset the counters or raise the depth, so it relies on a Build being under way.
std::shared_ptr<GObject> UIPackage::NewInlineObject(ObjectType type) {
    return creation.Admit() ? UIObjectFactory::NewObject(type) : nullptr;
}

}  // namespace platform
