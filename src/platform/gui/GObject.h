#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Vec.h"
#include "platform/gui/EventListener.h"
#include "platform/gui/RelationType.h"
#include "platform/render/Affine.h"
#include "platform/render/Renderer.h"

namespace platform {

class Controller;
class GComponent;
class Gear;
class PackageItem;
class UITween;
struct ChildDesc;

// A node of the UI tree. Objects are made with std::make_shared and owned by their parent (or a
// pool, or whoever holds them); everything else keeps weak references or checks IsDisposed().
// Coordinates are the parent's; "global" means the UI root's design space.
//
// Position (x, y) is the top-left corner, or the pivot point when the pivot is the anchor;
// scale and rotation turn about the pivot. Once disposed an object ignores every change.
class GObject : public std::enable_shared_from_this<GObject> {
public:
    GObject();
    virtual ~GObject();
    GObject(const GObject&) = delete;
    GObject& operator=(const GObject&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name);
    // The name of the object as the engine's scene would show it; separate from the UI name.
    const std::string& SceneName() const { return sceneName_; }
    void SetSceneName(std::string name);

    GComponent* Parent() const { return parent_; }
    // What this object is drawn in: its parent, or the loader that hosts it.
    GObject* DisplayParent() const { return displayParent_; }
    const std::shared_ptr<const PackageItem>& GetPackageItem() const { return item_; }
    // "ui://" + package id + item id; empty for an object not made from a package.
    std::string ResourceURL() const;
    // "ui://Package/Item" for reports; the object's name when not made from a package.
    std::string DescribeSource() const;

    float X() const { return x_; }
    float Y() const { return y_; }
    Vec2 XY() const { return {x_, y_}; }
    void SetX(float x) { SetXY(x, y_); }
    void SetY(float y) { SetXY(x_, y); }
    void SetXY(float x, float y);

    float Width() const { return width_; }
    float Height() const { return height_; }
    Vec2 Size() const { return {width_, height_}; }
    void SetWidth(float width) { SetSize(width, height_); }
    void SetHeight(float height) { SetSize(width_, height); }
    void SetSize(float width, float height);

    Vec2 Pivot() const { return pivot_; }
    bool PivotAsAnchor() const { return pivotAsAnchor_; }
    void SetPivot(float x, float y, bool asAnchor = false);

    float ScaleX() const { return scale_.x; }
    float ScaleY() const { return scale_.y; }
    Vec2 Scale() const { return scale_; }
    void SetScale(float x, float y);
    float Rotation() const { return rotation_; }
    void SetRotation(float degrees);

    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    // An untouchable object takes no touches, and neither does anything inside it.
    bool Touchable() const { return touchable_; }
    void SetTouchable(bool touchable);
    // Drawn grey, with everything inside it.
    bool Grayed() const { return grayed_; }
    void SetGrayed(bool grayed);
    // A child with a positive order stays above its plain siblings, however they are added,
    // and above siblings of a lower order.
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);

    // Text and icon of the kinds that show them; others keep nothing.
    virtual std::string Text() const { return {}; }
    virtual void SetText(const std::string& text) { (void)text; }
    virtual std::string Icon() const { return {}; }
    virtual void SetIcon(const std::string& url) { (void)url; }

    // In the tree of the UI root.
    bool OnStage() const;
    bool IsDisposed() const { return disposed_; }
    void RemoveFromParent();
    // Marks the object, takes it out of its parent (raising removed-from-stage when it was on
    // stage), stops its transitions and UI tweens without their callbacks and disposes what it
    // holds. The object itself is kept alive until the frame's disposal step.
    void Dispose();

    Affine LocalTransform() const;
    Affine GlobalTransform() const;
    Vec2 LocalToGlobal(Vec2 point) const;
    // The origin for an object whose transform collapses the plane (a zero scale).
    Vec2 GlobalToLocal(Vec2 point) const;

    // The target is the parent or a sibling; the owner follows its later moves and size changes.
    void AddRelation(GObject* target, RelationType type);
    void RemoveRelation(GObject* target, RelationType type);
    bool HasRelation(const GObject* target, RelationType type) const;

    // Touch events carry the point in root coordinates. Begin, end and click bubble to the
    // ancestors; move and end go to the capturer alone while the touch is captured.
    EventListener& OnClick() { return onClick_; }
    EventListener& OnTouchBegin() { return onTouchBegin_; }
    EventListener& OnTouchMove() { return onTouchMove_; }
    EventListener& OnTouchEnd() { return onTouchEnd_; }
    // A wheel turn over the object, bubbling up from the innermost object under the pointer.
    EventListener& OnMouseWheel() { return onMouseWheel_; }
    EventListener& OnAddedToStage() { return onAddedToStage_; }
    EventListener& OnRemovedFromStage() { return onRemovedFromStage_; }

    // UI tweens, advanced after the tween engine each frame and stopped when the object is disposed.
    std::shared_ptr<UITween> TweenMove(Vec2 end, float duration);
    std::shared_ptr<UITween> TweenMoveX(float end, float duration);
    std::shared_ptr<UITween> TweenMoveY(float end, float duration);
    std::shared_ptr<UITween> TweenFade(float end, float duration);
    std::shared_ptr<UITween> TweenScale(Vec2 end, float duration);

    template <class T>
    std::shared_ptr<T> As() {
        return std::dynamic_pointer_cast<T>(shared_from_this());
    }

    // Grows whenever anything that is drawn changes anywhere in the UI, so a window can skip
    // redrawing a screen that stands still.
    static std::uint64_t DrawStamp() { return drawStamp_; }
    // Something this object draws changes: the screen must be drawn again where it was drawn
    // (now, into the damage) and where it is drawn next (found when the next frame is measured).
    void MarkChanged() {
        ++drawStamp_;
        changed_ = true;
        damage_ = damage_.United(drawnExtent_);
    }
    // The output pixels that changed since the last call, once the tree was drawn measuring.
    static PixelRect TakeDamage() { return std::exchange(damage_, {}); }

    // The topmost visible, touchable object at a point in the display parent's coordinates.
    GObject* HitTest(Vec2 parentPoint);
    void Draw(Renderer& renderer, const Affine& parentToPixels, float parentAlpha, bool parentGrayed);

protected:
    // The hit test in local coordinates, once visibility and touchability are checked.
    virtual GObject* HitTestLocal(Vec2 local);
    virtual void DrawContent(Renderer& renderer, const Affine& toPixels, float alpha, bool grayed);
    virtual void OnSizeChanged() {}
    virtual void OnVisibleChanged() {}
    virtual void OnGrayedChanged() {}
    // The objects drawn inside this one, in drawing order.
    virtual void ForEachDisplayChild(const std::function<void(GObject&)>& visit) { (void)visit; }
    // Part of Dispose: releases what the kind holds.
    virtual void DisposeContent() {}
    // Builds the object from its package item, which is set before.
    virtual void ConstructFromItem();
    // Takes the authored properties of a child entry, after the item (if any) is built.
    virtual void SetupFromChild(const ChildDesc& desc);

    bool InRect(Vec2 local) const { return local.x >= 0 && local.y >= 0 && local.x < width_ && local.y < height_; }
    static Quad RectQuad(const Affine& toPixels, float width, float height);
    // The item's image for drawing over the quad, at the quad's size in output pixels.
    static std::shared_ptr<Bitmap> ImageForQuad(const PackageItem& item, const Quad& quad);
    static Color Tinted(Color color, float alpha, bool grayed);

private:
    friend class Controller;
    friend class GComponent;
    friend class GList;
    friend class GLoader;
    friend class GRoot;
    friend class UIPackage;

    struct RelationEntry {
        std::weak_ptr<GObject> target;
        const GObject* targetId;
        std::vector<RelationType> types;
    };

    void SetParents(GComponent* parent, GObject* displayParent);
    void NotifyDependents(float dx, float dy, float dw, float dh, float shiftX, float shiftY);
    void FollowTarget(const GObject& target, float dx, float dy, float dw, float dh, float shiftX, float shiftY);
    void ClearRelations();
    // Raises added- or removed-from-stage on this object and everything inside it.
    void NotifyStage(bool added);
    void CollectTree(std::vector<std::shared_ptr<GObject>>& out);
    void ApplyGears(const Controller& controller);

    static inline std::uint64_t drawStamp_ = 0;
    static inline PixelRect damage_;
    PixelRect drawnExtent_;  // in output pixels, as last measured
    bool changed_ = true;    // since last measured
    std::string name_, sceneName_;
    GComponent* parent_ = nullptr;
    GObject* displayParent_ = nullptr;
    std::shared_ptr<const PackageItem> item_;
    float x_ = 0, y_ = 0, width_ = 0, height_ = 0;
    Vec2 pivot_{0, 0};
    bool pivotAsAnchor_ = false;
    Vec2 scale_{1, 1};
    float rotation_ = 0, alpha_ = 1;
    bool visible_ = true, touchable_ = true, grayed_ = false;
    int sortingOrder_ = 0;
    bool disposed_ = false;
    bool isRoot_ = false;
    bool notifying_ = false;  // a change of this object is being passed to its followers
    Vec2 childOffset_{0, 0};  // of a component's children

    std::vector<RelationEntry> relations_;
    std::vector<std::weak_ptr<GObject>> dependents_;
    std::vector<std::unique_ptr<Gear>> gears_;

    EventListener onClick_{this}, onTouchBegin_{this}, onTouchMove_{this}, onTouchEnd_{this}, onMouseWheel_{this};
    EventListener onAddedToStage_{this}, onRemovedFromStage_{this};
};

}  // namespace platform
