/*
 * Keeps the state shared by every UI node: its place, look, relations, stage membership and drawn
 * extent. A setter returns early when disposed, and most also do so when nothing differs; a
 * visible change then goes through MarkChanged, which feeds the damage that Draw completes on a
 * measuring pass. Moves and resizes also run through NotifyDependents to each follower's
 * FollowTarget, which calls the same setters and so carries the change along a chain. Drawing, hit
 * testing and coordinate conversion all build on LocalTransform and walk display parents, not
 * parents, so content hosted in a loader is covered too.
 */
#include "platform/gui/GObject.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Scene.h"
#include "platform/gui/Controller.h"
#include "platform/gui/GComponent.h"
#include "platform/gui/Gear.h"
#include "platform/gui/PackageItem.h"
#include "platform/gui/UITween.h"

namespace platform {

GObject::GObject() = default;

GObject::~GObject() = default;

void GObject::SetName(std::string name) {
    if (!disposed_) name_ = std::move(name);
}

void GObject::SetSceneName(std::string name) {
    if (!disposed_) sceneName_ = std::move(name);
}

std::string GObject::ResourceURL() const { return item_ ? item_->IdURL() : std::string(); }

std::string GObject::DescribeSource() const {
    if (item_) return item_->URL();
    return name_.empty() ? std::string("an object made in code") : "\"" + name_ + "\"";
}

void GObject::SetXY(float x, float y) {
    if (disposed_ || (x == x_ && y == y_)) return;
    const float dx = x - x_, dy = y - y_;
    x_ = x;
    y_ = y;
    MarkChanged();
    NotifyDependents(dx, dy, 0, 0, 0, 0);
}

// Negative sizes become 0 before the comparison, so asking for -5 on an object already 0 wide is
// no change. The fields and the object's own content are updated first, then followers, then the
// parent's layout, so each of them reads the new size.
void GObject::SetSize(float width, float height) {
    width = std::max(width, 0.0f);
    height = std::max(height, 0.0f);
    if (disposed_ || (width == width_ && height == height_)) return;
    const float dw = width - width_, dh = height - height_;
    // With the pivot as anchor the anchor stays put, so the top-left corner moves.
    const float shiftX = pivotAsAnchor_ ? -pivot_.x * dw : 0, shiftY = pivotAsAnchor_ ? -pivot_.y * dh : 0;
    width_ = width;
    height_ = height;
    MarkChanged();
    OnSizeChanged();
    NotifyDependents(0, 0, dw, dh, shiftX, shiftY);
    if (parent_) parent_->OnChildrenChanged();
}

// x_ and y_ keep their values, so turning the anchor on or off moves where the object is drawn.
void GObject::SetPivot(float x, float y, bool asAnchor) {
    if (disposed_) return;
    pivot_ = {x, y};
    pivotAsAnchor_ = asAnchor;
    MarkChanged();
}

void GObject::SetScale(float x, float y) {
    if (disposed_ || (scale_.x == x && scale_.y == y)) return;
    scale_ = {x, y};
    MarkChanged();
}

void GObject::SetRotation(float degrees) {
    if (disposed_ || rotation_ == degrees) return;
    rotation_ = degrees;
    MarkChanged();
}

void GObject::SetAlpha(float alpha) {
    // Clamped before the comparison: 1.5 on an opaque object counts as no change.
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    if (disposed_ || alpha_ == alpha) return;
    alpha_ = alpha;
    MarkChanged();
}

void GObject::SetVisible(bool visible) {
    if (disposed_ || visible == visible_) return;
    visible_ = visible;
    MarkChanged();
    OnVisibleChanged();
}

void GObject::SetTouchable(bool touchable) {
    if (!disposed_) touchable_ = touchable;
}

void GObject::SetGrayed(bool grayed) {
    if (disposed_ || grayed_ == grayed) return;
    grayed_ = grayed;
    MarkChanged();
    OnGrayedChanged();
}

void GObject::SetSortingOrder(int order) {
    if (disposed_ || order == sortingOrder_) return;
    sortingOrder_ = order;
    // The order is stored before the parent is told, since the parent gets only the object and has
    // to read the order from it.
    if (parent_) parent_->SortingOrderChanged(this);
}

// A detached subtree ends at a top that is not the root, so nothing in it is on stage however deep
// it sits.
bool GObject::OnStage() const {
    const GObject* top = this;
    while (top->displayParent_) top = top->displayParent_;
    return top->isRoot_ && !top->disposed_;
}

void GObject::RemoveFromParent() {
    if (parent_) parent_->RemoveChild(this);
}

void GObject::Dispose() {
    if (disposed_) return;
    // Kept alive until the disposal step, so a handler that disposes its own object can return.
    if (auto self = weak_from_this().lock()) Scene::Instance().DeferDisposal([self]() mutable { self.reset(); });
    // Read before detaching, because OnStage is false once the flag is set or the parent link is
    // gone.
    const bool wasOnStage = OnStage();
    // Set before any handler or parent code runs: a nested Dispose returns at once and setters do
    // nothing from here on.
    disposed_ = true;
    if (parent_) parent_->DetachChild(this);
    // Must come before DisposeContent and the clearing of listeners: the tree is collected through
    // the children still held, and the handlers must still be there to be called.
    if (wasOnStage) NotifyStage(false);
    UITween::KillTweensOf(this);
    DisposeContent();
    ClearRelations();
    gears_.clear();
    for (EventListener* listener :
         {&onClick_, &onTouchBegin_, &onTouchMove_, &onTouchEnd_, &onAddedToStage_, &onRemovedFromStage_})
        listener->Clear();
}

// The rightmost factor applies first: the pivot goes to the origin, then scale, rotation and the
// move into place. A 100 by 40 object at (10, 20) with pivot (0.5, 0.5) turns about (60, 40); with
// the pivot as anchor it turns about (10, 20) and its unturned corner is at (-40, 0).
Affine GObject::LocalTransform() const {
    const float px = pivot_.x * width_, py = pivot_.y * height_;
    if (rotation_ == 0 && scale_.x == 1 && scale_.y == 1)
        return Affine::Translate(pivotAsAnchor_ ? x_ - px : x_, pivotAsAnchor_ ? y_ - py : y_);
    const Affine toPivot = Affine::Translate(pivotAsAnchor_ ? x_ : x_ + px, pivotAsAnchor_ ? y_ : y_ + py);
    return toPivot * Affine::Rotate(rotation_) * Affine::Scale(scale_.x, scale_.y) * Affine::Translate(-px, -py);
}

Affine GObject::GlobalTransform() const {
    Affine m = LocalTransform();
    for (const GObject* p = displayParent_; p; p = p->displayParent_) {
        // The offset shifts the children inside p, so it applies before p's own scale and
        // rotation.
        if (p->childOffset_ != Vec2{0, 0}) m = Affine::Translate(p->childOffset_.x, p->childOffset_.y) * m;
        m = p->LocalTransform() * m;
    }
    return m;
}

Vec2 GObject::LocalToGlobal(Vec2 point) const { return GlobalTransform().Apply(point); }

Vec2 GObject::GlobalToLocal(Vec2 point) const {
    Affine inverse;
    if (!GlobalTransform().Invert(&inverse)) return {};
    return inverse.Apply(point);
}

void GObject::AddRelation(GObject* target, RelationType type) {
    if (disposed_ || !target || target == this || target->disposed_) return;
    // There is one entry per target, holding all its types. targetId is only compared, never
    // followed; reaching the target goes through the weak pointer.
    auto it = std::find_if(relations_.begin(), relations_.end(), [&](const auto& e) { return e.targetId == target; });
    if (it == relations_.end()) {
        relations_.push_back({target->weak_from_this(), target, {}});
        target->dependents_.push_back(weak_from_this());
        // push_back may have moved the entries, so the iterator is taken again.
        it = relations_.end() - 1;
    }
    if (std::find(it->types.begin(), it->types.end(), type) == it->types.end()) it->types.push_back(type);
}

void GObject::RemoveRelation(GObject* target, RelationType type) {
    auto it = std::find_if(relations_.begin(), relations_.end(), [&](const auto& e) { return e.targetId == target; });
    if (it == relations_.end()) return;
    std::erase(it->types, type);
    // The target lists this object once however many types link them, so the back link goes only
    // with the last type.
    if (!it->types.empty()) return;
    if (auto alive = it->target.lock())
        std::erase_if(alive->dependents_, [this](const auto& w) { return w.expired() || w.lock().get() == this; });
    relations_.erase(it);
}

bool GObject::HasRelation(const GObject* target, RelationType type) const {
    for (const auto& entry : relations_)
        if (entry.targetId == target)
            return std::find(entry.types.begin(), entry.types.end(), type) != entry.types.end();
    return false;
}

void GObject::ClearRelations() {
    for (const auto& entry : relations_) {
        if (auto alive = entry.target.lock())
            std::erase_if(alive->dependents_, [this](const auto& w) { return w.expired() || w.lock().get() == this; });
    }
    relations_.clear();
    dependents_.clear();
}

void GObject::NotifyDependents(float dx, float dy, float dw, float dh, float shiftX, float shiftY) {
    if (dependents_.empty()) return;
    std::erase_if(dependents_, [](const auto& w) { return w.expired(); });
    notifying_ = true;
    // Followers may add or drop relations while they react, so the loop runs over a copy. With A
    // and B following each other, A's move shifts B, and B's own notice skips A because A is still
    // notifying.
    const auto snapshot = dependents_;
    for (const auto& weak : snapshot) {
        auto follower = weak.lock();
        // A follower that is passing on a change of its own is where this change came from.
        if (follower && !follower->disposed_ && !follower->notifying_)
            follower->FollowTarget(*this, dx, dy, dw, dh, shiftX, shiftY);
    }
    notifying_ = false;
}

void GObject::FollowTarget(const GObject& target, float dx, float dy, float dw, float dh, float shiftX, float shiftY) {
    auto it = std::find_if(relations_.begin(), relations_.end(), [&](const auto& e) { return e.targetId == &target; });
    if (it == relations_.end()) return;
    // A parent's edges are 0 and its size in the follower's own coordinates; it moving moves nothing.
    const bool parent = &target == displayParent_;
    // A parent 40 wider gives left 0, center 20 and right 40. A sibling anchored at its middle
    // that grows by 40 has shiftX -20, giving -20, 0 and 20.
    const float left = parent ? 0 : dx + shiftX, top = parent ? 0 : dy + shiftY;
    const float center = left + dw / 2, right = left + dw, middle = top + dh / 2, bottom = top + dh;
    float x = x_, y = y_, width = width_, height = height_;
    // Which of the follower's own edges is tied makes no difference, as moving any edge without
    // resizing shifts x by the same amount. Several types on one target add up.
    for (RelationType type : it->types) {
        switch (type) {
        case RelationType::Left_Left:
        case RelationType::Right_Left: x += left; break;
        case RelationType::Left_Center:
        case RelationType::Center_Center:
        case RelationType::Right_Center: x += center; break;
        case RelationType::Left_Right:
        case RelationType::Right_Right: x += right; break;
        case RelationType::Top_Top:
        case RelationType::Bottom_Top: y += top; break;
        case RelationType::Top_Middle:
        case RelationType::Middle_Middle:
        case RelationType::Bottom_Middle: y += middle; break;
        case RelationType::Top_Bottom:
        case RelationType::Bottom_Bottom: y += bottom; break;
        case RelationType::Width: width += dw; break;
        case RelationType::Height: height += dh; break;
        case RelationType::Size:
            width += dw;
            height += dh;
            break;
        }
    }
    // Both calls use values worked out from the old state, so a layout run by SetSize cannot skew
    // the position. Each passes the change on to this object's own followers.
    SetSize(width, height);
    SetXY(x, y);
}

void GObject::SetParents(GComponent* parent, GObject* displayParent) {
    parent_ = parent;
    displayParent_ = displayParent;
}

void GObject::CollectTree(std::vector<std::shared_ptr<GObject>>& out) {
    if (auto self = weak_from_this().lock()) out.push_back(std::move(self));
    ForEachDisplayChild([&](GObject& child) { child.CollectTree(out); });
}

// The tree is gathered first, holding every object alive, because handlers may remove or dispose
// parts of it. An earlier handler may have taken an object off stage again, hence the check when
// adding.
void GObject::NotifyStage(bool added) {
    std::vector<std::shared_ptr<GObject>> tree;
    CollectTree(tree);
    for (const auto& object : tree) {
        if (added) {
            if (object->OnStage()) object->onAddedToStage_.Call();
        } else {
            object->onRemovedFromStage_.Call();
        }
    }
}

void GObject::ApplyGears(const Controller& controller) {
    for (const auto& gear : gears_)
        if (gear->Follows(controller)) gear->Apply(*this, controller.SelectedPage());
}

GObject* GObject::HitTest(Vec2 parentPoint) {
    if (!visible_ || !touchable_ || disposed_) return nullptr;
    Affine inverse;
    // A zero scale cannot be inverted, so such an object is never hit.
    if (!LocalTransform().Invert(&inverse)) return nullptr;
    return HitTestLocal(inverse.Apply(parentPoint));
}

GObject* GObject::HitTestLocal(Vec2) { return nullptr; }

void GObject::Draw(Renderer& renderer, const Affine& parentToPixels, float parentAlpha, bool parentGrayed) {
    const float alpha = parentAlpha * alpha_;
    const bool shown = visible_ && !disposed_ && alpha > 0;
    if (!renderer.Measuring()) {
        if (shown) DrawContent(renderer, parentToPixels * LocalTransform(), alpha, parentGrayed || grayed_);
        return;
    }
    // What this object and everything in it cover; where that moved or its look changed is damage.
    const PixelRect outer = renderer.ExchangeExtent({});
    if (shown) DrawContent(renderer, parentToPixels * LocalTransform(), alpha, parentGrayed || grayed_);
    const PixelRect extent = renderer.ExchangeExtent({});
    if (changed_ || extent != drawnExtent_) damage_ = damage_.United(drawnExtent_).United(extent);
    changed_ = false;
    drawnExtent_ = extent;
    renderer.ExchangeExtent(outer.United(extent));
}

void GObject::DrawContent(Renderer&, const Affine&, float, bool) {}

void GObject::ConstructFromItem() {
    if (item_) SetSize(item_->width, item_->height);
}

void GObject::SetupFromChild(const ChildDesc& desc) {
    SetName(desc.name);
    SetXY(desc.x, desc.y);
    // A size given on one axis leaves the other as the item built it.
    if (desc.width || desc.height) SetSize(desc.width.value_or(width_), desc.height.value_or(height_));
    SetPivot(desc.pivot.x, desc.pivot.y, desc.pivotAsAnchor);
    SetScale(desc.scale.x, desc.scale.y);
    SetRotation(desc.rotation);
    SetAlpha(desc.alpha);
    SetVisible(desc.visible);
    SetTouchable(desc.touchable);
    SetGrayed(desc.grayed);
    SetSortingOrder(desc.sortingOrder);
    if (desc.text) SetText(*desc.text);
    if (desc.icon) SetIcon(*desc.icon);
}

Quad GObject::RectQuad(const Affine& m, float width, float height) {
    return {m.Apply({0, 0}), m.Apply({width, 0}), m.Apply({width, height}), m.Apply({0, height})};
}

// The sides run from corner 0 to corners 1 and 3, so a rotated quad gets its true lengths: an edge
// of 3 by 4 pixels asks for 5. An upright edge from 10.6 to 20.4 spans 11 to 20 and asks for 9,
// where the unrounded length would give 10.
std::shared_ptr<Bitmap> GObject::ImageForQuad(const PackageItem& item, const Quad& quad) {
    // Measured between rounded corners, as the renderer places an upright rectangle.
    auto pixels = [](Vec2 a, Vec2 b) {
        const auto dx = static_cast<float>(std::lround(b.x) - std::lround(a.x));
        const auto dy = static_cast<float>(std::lround(b.y) - std::lround(a.y));
        return static_cast<int>(std::ceil(std::hypot(dx, dy)));
    };
    return item.ImageAt(pixels(quad[0], quad[1]), pixels(quad[0], quad[3]));
}

Color GObject::Tinted(Color color, float alpha, bool grayed) {
    if (grayed) {
        // The weights sum to 1, so the result fits a byte; pure red at 255 becomes 76.
        const auto l = static_cast<uint8_t>(std::lround(0.299f * color.r + 0.587f * color.g + 0.114f * color.b));
        color.r = color.g = color.b = l;
    }
    color.a = static_cast<uint8_t>(std::lround(color.a * std::clamp(alpha, 0.0f, 1.0f)));
    return color;
}

}  // namespace platform
