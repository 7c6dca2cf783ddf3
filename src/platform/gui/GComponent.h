#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/BlurFilter.h"
#include "platform/gui/GObject.h"

namespace platform {

class Controller;
class Transition;
struct ComponentDesc;

// An object with children, controllers and transitions. A component made from a package item
// builds its children, relations, per-page values, controllers and transitions, and then runs
// OnConstruct, where a program class bound to the item finds its children.
class GComponent : public GObject {
public:
    GComponent();
    ~GComponent() override;

    // Takes the child out of any other parent first; returns it, or nothing when refused (a
    // disposed child, or this component or one of its ancestors).
    std::shared_ptr<GObject> AddChild(std::shared_ptr<GObject> child);
    // Plain children go at the index (clamped); children with a sorting order go by their order.
    std::shared_ptr<GObject> AddChildAt(std::shared_ptr<GObject> child, int index);
    void RemoveChild(GObject* child, bool dispose = false);
    void RemoveChildAt(int index, bool dispose = false);
    void RemoveChildren(bool dispose = false);

    int NumChildren() const { return static_cast<int>(children_.size()); }
    const std::vector<std::shared_ptr<GObject>>& Children() const { return children_; }
    std::shared_ptr<GObject> GetChildAt(int index) const;
    // The first child of the class T that is not disposed (a page or dialog on the UI root).
    template <class T>
    std::shared_ptr<T> FirstChildOf() const {
        for (const auto& child : children_)
            if (auto typed = std::dynamic_pointer_cast<T>(child); typed && !typed->IsDisposed()) return typed;
        return nullptr;
    }
    // The first child of that name.
    std::shared_ptr<GObject> GetChild(std::string_view name) const;
    // Names joined by dots, through nested components ("frame.closeButton").
    std::shared_ptr<GObject> GetChildByPath(std::string_view path) const;
    // The child at the path as a T; nothing, with an error naming the path and this component's
    // item URL, when it is missing or of another class.
    template <class T>
    std::shared_ptr<T> FindChild(std::string_view path) const;
    int GetChildIndex(const GObject* child) const;
    // Moves a plain child among the plain children (index clamped); ordered children keep their place.
    void SetChildIndex(GObject* child, int index);

    Controller* GetController(std::string_view name) const;
    Controller* GetControllerAt(int index) const;
    int ControllerCount() const { return static_cast<int>(controllers_.size()); }
    Transition* GetTransition(std::string_view name) const;
    Transition* GetTransitionAt(int index) const;
    int TransitionCount() const { return static_cast<int>(transitions_.size()); }

    // Opaque: touches on empty areas inside the component stop at it; otherwise they pass through.
    bool Opaque() const { return opaque_; }
    void SetOpaque(bool opaque);
    // Children are cut at the component's bounds, for drawing and for touches.
    bool ClipChildren() const { return clip_; }
    void SetClipChildren(bool clip);

    // A filter over everything the component draws; none by default.
    const std::optional<BlurFilter>& Filter() const { return filter_; }
    void SetFilter(std::optional<BlurFilter> filter);

    // Runs once a frame while the component is on stage, after the engine's components.
    virtual void OnUpdate() {}

protected:
    // After the children of the package item are built.
    virtual void OnConstruct() {}
    // After the children of the package item are built and before OnConstruct: the kind's own
    // setup (a label finds its title and icon).
    virtual void SetupKind() {}
    // A child was added, removed, moved among the children or resized.
    virtual void OnChildrenChanged() {}
    // Where the children's origin lies in the component (a scrolled list moves it); drawing,
    // touches and global coordinates of the children take it in.
    Vec2 ChildOffset() const;
    void SetChildOffset(Vec2 offset);

    void ConstructFromItem() override;
    GObject* HitTestLocal(Vec2 local) override;
    void DrawContent(Renderer& renderer, const Affine& toPixels, float alpha, bool grayed) override;
    void ForEachDisplayChild(const std::function<void(GObject&)>& visit) override;
    void DisposeContent() override;

private:
    friend class GObject;
    friend class UIPackage;

    void ReportMissingChild(std::string_view path) const;
    void DrawChildren(Renderer& renderer, const Affine& toPixels, float alpha, bool grayed);
    void DrawBlurred(Renderer& renderer, const Affine& toPixels, float alpha, bool grayed);
    void InsertChild(std::shared_ptr<GObject> child, int index);
    void DetachChild(GObject* child);
    void SortingOrderChanged(GObject* child);
    int PlainCount() const;
    void BuildChildren(const ComponentDesc& desc);

    std::vector<std::shared_ptr<GObject>> children_;
    std::vector<std::unique_ptr<Controller>> controllers_;
    std::vector<std::shared_ptr<Transition>> transitions_;
    bool opaque_ = false;
    bool clip_ = false;
    std::optional<BlurFilter> filter_;
};

template <class T>
std::shared_ptr<T> GComponent::FindChild(std::string_view path) const {
    auto found = std::dynamic_pointer_cast<T>(GetChildByPath(path));
    if (!found) ReportMissingChild(path);
    return found;
}

}  // namespace platform
