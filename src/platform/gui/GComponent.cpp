/*
 * Holds an ordered list of children and builds, draws, hit-tests and disposes them as a tree. List
 * order is drawing order, back to front: children without a sorting order come first, then the
 * others by rising order, and every insertion or move keeps that split. Changes to the list set
 * the child's parents, mark the component changed and call OnChildrenChanged; AddChildAt and
 * RemoveChild also tell the child about the stage. A component made from a package item builds
 * controllers, children, relations, gears and transitions in that order, since later ones look up
 * earlier ones.
 */
#include "platform/gui/GComponent.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ExceptionBoundary.h"
#include "platform/engine/Log.h"
#include "platform/gui/Controller.h"
#include "platform/gui/Gear.h"
#include "platform/gui/PackageItem.h"
#include "platform/gui/Transition.h"
#include "platform/gui/UIPackage.h"

namespace platform {

GComponent::GComponent() = default;

// Children that outlive their component (held elsewhere) must not point back at it.
GComponent::~GComponent() {
    // A child that has since gone to another parent keeps that link.
    for (const auto& child : children_)
        if (child->parent_ == this) child->SetParents(nullptr, nullptr);
}

std::shared_ptr<GObject> GComponent::AddChild(std::shared_ptr<GObject> child) {
    return AddChildAt(std::move(child), NumChildren());
}

// Returns the child when it is in place, also when it already was a child here and only moved;
// nullptr when it is refused. A child of another component is taken out of that one first.
std::shared_ptr<GObject> GComponent::AddChildAt(std::shared_ptr<GObject> child, int index) {
    if (IsDisposed() || !child || child->IsDisposed()) return nullptr;
    // Starts at this component itself: adding it or one of its ancestors would close a loop in the
    // tree, and drawing or hit-testing would never end.
    for (const GObject* p = this; p; p = p->displayParent_)
        if (p == child.get()) return nullptr;
    if (child->parent_ == this) {
        SetChildIndex(child.get(), index);
        return child;
    }
    if (child->parent_) {
        child->parent_->RemoveChild(child.get());
    } else if (child->displayParent_) {
        return nullptr;  // the content of a loader stays there
    }
    InsertChild(child, index);
    // Sent after the insertion, so stage listeners find the child already in its place.
    if (OnStage()) child->NotifyStage(true);
    return child;
}

// Places the child without checks or stage notice, which are the caller's part. For sorting orders
// [0, 0, 5], a new child of order 3 lands at 2, a second one of order 5 at 3, behind its equal,
// and one of order 0 with index 9 is clamped to 2.
void GComponent::InsertChild(std::shared_ptr<GObject> child, int index) {
    child->SetParents(this, this);
    const int plain = PlainCount();
    auto position = children_.begin();
    if (child->sortingOrder_ > 0) {
        position = std::find_if(children_.begin() + plain, children_.end(),
                                [&](const auto& c) { return c->sortingOrder_ > child->sortingOrder_; });
    } else {
        position += std::clamp(index, 0, plain);
    }
    children_.insert(position, std::move(child));
    MarkChanged();
    OnChildrenChanged();
}

// Counts the children without a sorting order by finding the first that has one, which works only
// while the list keeps its two parts.
int GComponent::PlainCount() const {
    return static_cast<int>(
        std::find_if(children_.begin(), children_.end(), [](const auto& c) { return c->sortingOrder_ > 0; }) -
        children_.begin());
}

void GComponent::RemoveChild(GObject* child, bool dispose) {
    if (!child || child->parent_ != this) return;
    // The list may hold the last reference; without this one the child could be freed by
    // DetachChild, before the stage notice and Dispose below.
    auto keep = child->weak_from_this().lock();
    const bool onStage = OnStage();
    DetachChild(child);
    if (onStage) child->NotifyStage(false);
    if (dispose) child->Dispose();
}

void GComponent::DetachChild(GObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == child; });
    if (it == children_.end()) return;
    // Keeps the child alive past the erase, for SetParents.
    auto keep = std::move(*it);
    children_.erase(it);
    child->SetParents(nullptr, nullptr);
    MarkChanged();
    OnChildrenChanged();
}

void GComponent::RemoveChildAt(int index, bool dispose) {
    if (index < 0 || index >= NumChildren()) return;
    RemoveChild(children_[index].get(), dispose);
}

void GComponent::RemoveChildren(bool dispose) {
    // RemoveChild erases from children_, so the loop walks a copy. A child that a listener has
    // meanwhile moved elsewhere fails RemoveChild's parent check and is left alone.
    const auto snapshot = children_;
    for (const auto& child : snapshot) RemoveChild(child.get(), dispose);
}

std::shared_ptr<GObject> GComponent::GetChildAt(int index) const {
    if (index < 0 || index >= NumChildren()) return nullptr;
    return children_[index];
}

// With duplicate names the first in list order wins, that is, the one drawn furthest back.
std::shared_ptr<GObject> GComponent::GetChild(std::string_view name) const {
    for (const auto& child : children_)
        if (child->Name() == name) return child;
    return nullptr;
}

// For "a.b.c", finds "a" here, "b" in it and "c" in that one. The last part may be any object, but
// each earlier one must be a component, else the result is nullptr. A child whose own name
// contains a dot cannot be reached this way.
std::shared_ptr<GObject> GComponent::GetChildByPath(std::string_view path) const {
    const GComponent* current = this;
    while (true) {
        const size_t dot = path.find('.');
        auto child = current->GetChild(path.substr(0, dot));
        if (!child || dot == std::string_view::npos) return child;
        current = dynamic_cast<const GComponent*>(child.get());
        if (!current) return nullptr;
        path.remove_prefix(dot + 1);
    }
}

void GComponent::ReportMissingChild(std::string_view path) const {
    Log::Error("Missing child \"" + std::string(path) + "\" in " + DescribeSource());
}

int GComponent::GetChildIndex(const GObject* child) const {
    for (int i = 0; i < NumChildren(); ++i)
        if (children_[i].get() == child) return i;
    return -1;
}

void GComponent::SetChildIndex(GObject* child, int index) {
    const int current = GetChildIndex(child);
    // A child with a sorting order is placed by that order alone, so an index asked for it is
    // ignored.
    if (IsDisposed() || current < 0 || child->sortingOrder_ > 0) return;
    // The child itself is one of the plain ones, so the upper bound is at least 0.
    const int target = std::clamp(index, 0, PlainCount() - 1);
    if (target == current) return;
    auto keep = std::move(children_[current]);
    children_.erase(children_.begin() + current);
    // The target counts positions after the removal: moving the first of [a, b, c] to 2 gives [b,
    // c, a].
    children_.insert(children_.begin() + target, std::move(keep));
    MarkChanged();
    OnChildrenChanged();
}

void GComponent::SortingOrderChanged(GObject* child) {
    const int current = GetChildIndex(child);
    if (current < 0) return;
    // Taken out first, because InsertChild relies on a list that is in order and this child's new
    // value may not fit its old place. A child whose order drops to 0 goes to the end of the plain
    // ones, or stays at its index if it was among them. It never leaves the stage, so no stage
    // notice is sent.
    auto keep = std::move(children_[current]);
    children_.erase(children_.begin() + current);
    InsertChild(std::move(keep), current);
}

Controller* GComponent::GetController(std::string_view name) const {
    for (const auto& controller : controllers_)
        if (controller->Name() == name) return controller.get();
    return nullptr;
}

Controller* GComponent::GetControllerAt(int index) const {
    if (index < 0 || index >= ControllerCount()) return nullptr;
    return controllers_[index].get();
}

Transition* GComponent::GetTransition(std::string_view name) const {
    for (const auto& transition : transitions_)
        if (transition->Name() == name) return transition.get();
    return nullptr;
}

Transition* GComponent::GetTransitionAt(int index) const {
    if (index < 0 || index >= TransitionCount()) return nullptr;
    return transitions_[index].get();
}

void GComponent::SetOpaque(bool opaque) {
    // Only hit-testing here reads this flag, so nothing is marked for redrawing.
    if (!IsDisposed()) opaque_ = opaque;
}

void GComponent::SetClipChildren(bool clip) {
    if (IsDisposed()) return;
    clip_ = clip;
    MarkChanged();
}

void GComponent::SetFilter(std::optional<BlurFilter> filter) {
    if (IsDisposed()) return;
    filter_ = filter;
    MarkChanged();
}

Vec2 GComponent::ChildOffset() const { return childOffset_; }

void GComponent::SetChildOffset(Vec2 offset) {
    if (IsDisposed() || childOffset_ == offset) return;
    childOffset_ = offset;
    MarkChanged();
}

// Goes from the last child to the first, so the one drawn on top wins. Without clipping, children
// that stick out of the component's box can still be hit; the component itself answers only inside
// its box and only when opaque.
GObject* GComponent::HitTestLocal(Vec2 local) {
    const bool inside = InRect(local);
    if (clip_ && !inside) return nullptr;
    // Undoes the shift that DrawChildren applies, so touches meet the children where they are
    // drawn.
    const Vec2 inner = local - childOffset_;
    for (int i = NumChildren() - 1; i >= 0; --i)
        if (GObject* hit = children_[i]->HitTest(inner)) return hit;
    return opaque_ && inside ? this : nullptr;
}

void GComponent::DrawContent(Renderer& renderer, const Affine& toPixels, float alpha, bool grayed) {
    if (filter_ && filter_->blurSize > 0)
        DrawBlurred(renderer, toPixels, alpha, grayed);
    else
        DrawChildren(renderer, toPixels, alpha, grayed);
}

void GComponent::DrawBlurred(Renderer& renderer, const Affine& toPixels, float alpha, bool grayed) {
    // The component's box on the output, cut to what can be seen of it.
    const PixelRect box = PixelBounds(RectQuad(toPixels, Width(), Height()));
    const PixelRect clip = renderer.CurrentClip();
    const int x0 = std::max(box.x, clip.x), y0 = std::max(box.y, clip.y);
    const int x1 = std::min(box.x + box.width, clip.x + clip.width);
    const int y1 = std::min(box.y + box.height, clip.y + clip.height);
    if (x1 <= x0 || y1 <= y0) return;
    // With blurSize 1 the reduction is 17: a visible box of 340 x 300 gives a half layer of 170 x
    // 150 and a small one of 20 x 18, rounded up. A blurSize under 1/16 reduces by less than 2,
    // and then both layers have the same size.
    const float reduction = 1 + 16 * filter_->blurSize;
    const auto reduced = [&](float by) {
        return PixelRect{0, 0, std::max(1, static_cast<int>(std::ceil((x1 - x0) / by))),
                         std::max(1, static_cast<int>(std::ceil((y1 - y0) / by)))};
    };
    // Drawn at half size, shrunk to the reduced size and averaged there over its neighbours, then
    // stretched back through half size: every stretch at most halves or doubles, so each smooths
    // what the last left and the result shows no blocks. The layers are pushed in the order they
    // are popped into each other, last first.
    const PixelRect half = reduced(std::min(2.0f, reduction)), small = reduced(reduction);
    const PixelRect steps[] = {half, small, half};
    int pushed = 0;
    while (pushed < 3 && renderer.PushLayer(steps[pushed].width, steps[pushed].height)) ++pushed;
    // When a layer cannot be had, those already pushed are popped again to keep the renderer's
    // stack balanced, and the children are drawn without blur.
    if (pushed < 3) {
        while (pushed-- > 0) renderer.PopLayer({}, {});
        DrawChildren(renderer, toPixels, alpha, grayed);
        return;
    }
    // Read from right to left: to output pixels, then relative to the visible box, then scaled to
    // the layer. With x0 = 100 and a width of 340 halved to 170, output x 270 becomes 85.
    const Affine toLayer =
        Affine::Scale(static_cast<float>(half.width) / (x1 - x0), static_cast<float>(half.height) / (y1 - y0)) *
        Affine::Translate(static_cast<float>(-x0), static_cast<float>(-y0)) * toPixels;
    // Drawn at full alpha, with the component's alpha applied once when the last layer reaches the
    // output; applying it to each child would let overlapping children show through one another.
    // Graying is done here already, so the last tint leaves it out.
    DrawChildren(renderer, toLayer, 1, grayed);
    const Color opaque{255, 255, 255, 255};
    renderer.PopLayer(small, opaque, 1);
    renderer.PopLayer(half, opaque);
    renderer.PopLayer({x0, y0, x1 - x0, y1 - y0}, Tinted(opaque, alpha, false));
}

void GComponent::DrawChildren(Renderer& renderer, const Affine& toPixels, float alpha, bool grayed) {
    if (clip_) {
        renderer.PushClip(PixelBounds(RectQuad(toPixels, Width(), Height())));
        // Nothing inside can be seen, so the children are skipped; the clip is still popped, as
        // each push needs its pop.
        if (renderer.CurrentClip().Empty()) {
            renderer.PopClip();
            return;
        }
    }
    const Affine toChildren =
        childOffset_ == Vec2{0, 0} ? toPixels : toPixels * Affine::Translate(childOffset_.x, childOffset_.y);
    // Goes by index, reads the size anew each time and holds a reference to the child, so a change
    // to the list during a draw neither breaks the loop nor frees the child being drawn.
    for (size_t i = 0; i < children_.size(); ++i) {
        auto child = children_[i];
        child->Draw(renderer, toChildren, alpha, grayed);
    }
    if (clip_) renderer.PopClip();
}

void GComponent::ForEachDisplayChild(const std::function<void(GObject&)>& visit) {
    // The copy lets `visit` add or remove children; one removed on the way is still visited.
    const auto snapshot = children_;
    for (const auto& child : snapshot) visit(*child);
}

void GComponent::DisposeContent() {
    for (const auto& transition : transitions_) transition->Stop(false, false);
    // The copy keeps the loop valid and the children alive whatever their disposal does to
    // children_.
    const auto snapshot = children_;
    for (const auto& child : snapshot) child->Dispose();
}

void GComponent::ConstructFromItem() {
    GObject::ConstructFromItem();
    const ComponentDesc& desc = GetPackageItem()->component;
    opaque_ = desc.opaque;
    clip_ = desc.clip;
    BuildChildren(desc);
    SetupKind();
    // Comes last, so that OnConstruct finds the children, controllers and transitions in place.
    ExceptionBoundary::Guard("UI construct", [&] { OnConstruct(); });
}

void GComponent::BuildChildren(const ComponentDesc& desc) {
    const std::string source = DescribeSource();
    for (const ControllerDesc& controller : desc.controllers)
        controllers_.push_back(std::make_unique<Controller>(*this, controller));

    // Relations and gears wait for a second pass, because a relation may name a sibling that comes
    // later in the description. Each built child is paired with its entry, as skipped entries make
    // the indexes of the two lists differ.
    std::vector<std::pair<const ChildDesc*, std::shared_ptr<GObject>>> built;
    for (const ChildDesc& entry : desc.children) {
        std::shared_ptr<GObject> child;
        if (entry.item.empty()) {
            child = UIPackage::NewInlineObject(entry.type);
        } else if (auto item = UIPackage::ResolveItem(*GetPackageItem(), entry.item)) {
            child = UIPackage::Build(item, nullptr);
        } else {
            Log::Error(source + ": child \"" + entry.name + "\" refers to a missing item \"" + entry.item + "\"");
        }
        // An entry that yields no object is left out and the rest of the component is still built.
        if (!child) continue;
        child->SetupFromChild(entry);
        InsertChild(child, NumChildren());
        built.emplace_back(&entry, std::move(child));
    }

    for (const auto& [entry, child] : built) {
        for (const RelationDesc& relation : entry->relations) {
            // An empty target means the component itself. The raw pointer outlives the temporary
            // reference because children_ holds the child.
            GObject* target = relation.target.empty() ? this : GetChild(relation.target).get();
            if (!target) {
                Log::Error(source + ": relation of \"" + entry->name + "\" to a missing child \"" + relation.target +
                           "\"");
                continue;
            }
            for (RelationType type : relation.types) child->AddRelation(target, type);
        }
        for (const GearDesc& gear : entry->gears) {
            Controller* controller = GetController(gear.controller);
            if (!controller) {
                Log::Error(source + ": child \"" + entry->name + "\" follows a missing controller \"" +
                           gear.controller + "\"");
                continue;
            }
            child->gears_.push_back(std::make_unique<Gear>(*controller, gear, *child));
        }
    }
    // Applied once all gears are attached, so the children start with the values of the selected
    // pages.
    for (const auto& controller : controllers_) controller->Apply();
    for (const TransitionDesc& transition : desc.transitions)
        transitions_.push_back(std::make_shared<Transition>(*this, transition));
}

}  // namespace platform
