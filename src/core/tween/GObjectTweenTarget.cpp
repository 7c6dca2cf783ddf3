/*
 * Hands out one tween adapter per UI object from a registry keyed by the object's address. Of
 * looks the adapter up, or creates, subscribes and stores it; the object's stage-removal event
 * later finds it there again and is passed on to the tween side. The registry owns the adapters
 * but not the objects, so the entry of a dead object stays until Sweep runs or a new object at the
 * same address replaces it.
 */
#include "core/tween/GObjectTweenTarget.h"

#include <algorithm>
#include <cstddef>
#include <unordered_map>

#include "platform/gui/GLabel.h"
#include "platform/gui/GObject.h"
#include "platform/gui/GTextField.h"

namespace Utils {
namespace {

struct Registry {
    std::unordered_map<const platform::GObject*, std::shared_ptr<GObjectTweenTarget>> adapters;
    // Adapters of objects that are gone are swept out when the registry has doubled since the last sweep.
    std::size_t sweepAt = 64;
};

Registry& Adapters() {
    static Registry registry;
    return registry;
}

// With 100 adapters left the next sweep comes at 200; with 10 left the floor of 64 applies.
void Sweep(Registry& registry) {
    std::erase_if(registry.adapters, [](const auto& entry) { return entry.second->IsDisposed(); });
    registry.sweepAt = std::max<std::size_t>(64, registry.adapters.size() * 2);
}

}  // namespace

std::shared_ptr<ITweenUIObject> GObjectTweenTarget::Of(const std::shared_ptr<platform::GObject>& object) {
    if (!object) return nullptr;
    auto& registry = Adapters();
    auto found = registry.adapters.find(object.get());
    // An address may be reused by a new object once the old one is gone.
    if (found != registry.adapters.end() && found->second->_object.lock() == object) return found->second;
    // Sweeping may erase the entry `found` points to, so the iterator is not used again below.
    if (registry.adapters.size() >= registry.sweepAt) Sweep(registry);
    auto adapter = std::make_shared<GObjectTweenTarget>(object);
    adapter->Subscribe();
    // Assigning through the index also replaces a stale adapter under a reused address, which a
    // plain insert would keep.
    registry.adapters[object.get()] = adapter;
    return adapter;
}

void GObjectTweenTarget::ResetForTests() {
    Adapters().adapters.clear();
    Adapters().sweepAt = 64;
}

GObjectTweenTarget::GObjectTweenTarget(const std::shared_ptr<platform::GObject>& object) : _object(object) {}

GObjectTweenTarget::~GObjectTweenTarget() {
    // The handler is registered with the object, so once the object is gone there is nothing left
    // to remove.
    if (auto object = _object.lock()) object->OnRemovedFromStage().Remove(_removedToken);
}

void GObjectTweenTarget::Subscribe() {
    auto object = _object.lock();
    if (!object) return;
    // Found again through the registry: the object's handler must not keep its adapter alive.
    const platform::GObject* key = object.get();
    _removedToken = object->OnRemovedFromStage().Add([key] {
        auto& adapters = Adapters().adapters;
        if (auto found = adapters.find(key); found != adapters.end()) {
            // The copy keeps the adapter alive if a handler changes the registry during the call.
            const auto adapter = found->second;
            adapter->OnRemovedFromStage.Invoke(*adapter);
        }
    });
}

std::shared_ptr<platform::GObject> GObjectTweenTarget::Live() const {
    auto object = _object.lock();
    // A disposed object may still be held by someone, so a successful lock alone does not mean it
    // may be written to.
    return object && !object->IsDisposed() ? object : nullptr;
}

platform::Vec3 GObjectTweenTarget::Position() const {
    // Reads ask only that the object still exists, while writes go through Live.
    auto object = _object.lock();
    return object ? platform::Vec3{object->X(), object->Y(), 0} : platform::Vec3{};
}

void GObjectTweenTarget::SetPosition(platform::Vec3 position) {
    if (auto object = Live()) object->SetXY(position.x, position.y);
}

platform::Vec2 GObjectTweenTarget::Scale() const {
    auto object = _object.lock();
    return object ? object->Scale() : platform::Vec2{};
}

void GObjectTweenTarget::SetScale(platform::Vec2 scale) {
    if (auto object = Live()) object->SetScale(scale.x, scale.y);
}

float GObjectTweenTarget::Rotation() const {
    auto object = _object.lock();
    return object ? object->Rotation() : 0.0f;
}

void GObjectTweenTarget::SetRotation(float degrees) {
    if (auto object = Live()) object->SetRotation(degrees);
}

float GObjectTweenTarget::Alpha() const {
    auto object = _object.lock();
    return object ? object->Alpha() : 0.0f;
}

void GObjectTweenTarget::SetAlpha(float alpha) {
    if (auto object = Live()) object->SetAlpha(alpha);
}

void GObjectTweenTarget::SetText(const std::string& text) {
    if (auto object = Live()) object->SetText(text);
}

void GObjectTweenTarget::SetTemplateVar(const std::string& key, const std::string& value) {
    auto object = Live();
    std::shared_ptr<platform::GTextField> field = std::dynamic_pointer_cast<platform::GTextField>(object);
    // For a dead object both casts yield null, so it ends at the check below just like an object
    // without text.
    if (auto label = std::dynamic_pointer_cast<platform::GLabel>(object)) field = label->GetTextField();
    if (!field) return;
    field->SetVar(key, value);
    field->FlushVars();
}

bool GObjectTweenTarget::IsDisposed() const { return !Live(); }

void GObjectTweenTarget::Dispose() {
    if (auto object = Live()) object->Dispose();
}

}  // namespace Utils
