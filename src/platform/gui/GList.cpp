/*
 * Lays out a list's children in a column, a row or wrapping lines, scrolls them, and recycles item
 * objects through a pool. Most changes only set dirty_, and EnsureBoundsCorrect does the layout
 * later, before a frame update, a hit test, drawing or a position query. A plain list has one
 * child per item, while a virtual one keeps only a count and a size per item and binds objects to
 * the items in view. The scroll pane feeds back through Scrolled, which shifts the children and,
 * in a virtual list, binds again. layingOut_ is shared by both layouts and keeps them from being
 * entered while one is running.
 */
#include "platform/gui/GList.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ExceptionBoundary.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/gui/PackageItem.h"
#include "platform/gui/UIPackage.h"

namespace platform {

// The touch and wheel handlers look up scrollPane_ at each event, because SetScrollType may
// replace or remove the pane after they are registered.
GList::GList() {
    SetOpaque(true);
    SetClipChildren(true);
    SetScrollType(ScrollType::Vertical);
    OnClick().Add([this](EventContext& context) { ClickedInside(context); });
    OnTouchBegin().Add([this](EventContext& context) {
        if (scrollPane_) scrollPane_->TouchBegin(context);
    });
    OnTouchMove().Add([this](EventContext& context) {
        if (scrollPane_) scrollPane_->TouchMove(context);
    });
    OnTouchEnd().Add([this](EventContext& context) {
        if (scrollPane_) scrollPane_->TouchEnd(context);
    });
    OnMouseWheel().Add([this](EventContext& context) {
        if (scrollPane_) scrollPane_->MouseWheel(context);
    });
}

GList::~GList() = default;

// In a plain list, children already made stay until the next SetNumItems. A virtual list compares
// bound objects with their item's current URL at its next layout and exchanges those that differ.
void GList::SetDefaultItem(const std::string& url) {
    if (IsDisposed()) return;
    defaultItem_ = url;
    dirty_ = true;
}

void GList::SetLayout(ListLayoutType layout) {
    if (IsDisposed()) return;
    layout_ = layout;
    dirty_ = true;
}

void GList::SetLineGap(float gap) {
    if (IsDisposed()) return;
    lineGap_ = gap;
    dirty_ = true;
}

void GList::SetColumnGap(float gap) {
    if (IsDisposed()) return;
    columnGap_ = gap;
    dirty_ = true;
}

void GList::SetAutoResizeItem(bool resize) {
    if (IsDisposed()) return;
    autoResizeItem_ = resize;
    dirty_ = true;
}

void GList::SetScrollType(ScrollType type) {
    if (type == ScrollType::None) {
        scrollPane_.reset();
        // Without a pane, Scrolled no longer runs, so an offset left from earlier scrolling would
        // keep the children shifted.
        SetChildOffset({0, 0});
        return;
    }
    scrollPane_ = std::make_unique<ScrollPane>(
        *this, type, [this] { EnsureBoundsCorrect(); }, [this] { Scrolled(); });
    // A new pane learns its content size from a layout, so one has to follow.
    dirty_ = true;
}

std::shared_ptr<GObject> GList::AddItemFromPool(const std::string& url) {
    auto object = GetFromPool(url);
    if (object) AddChild(object);
    return object;
}

std::shared_ptr<GObject> GList::GetFromPool(const std::string& url) {
    return pool_.GetObject(url.empty() ? defaultItem_ : url);
}

void GList::ReturnToPool(const std::shared_ptr<GObject>& object) { pool_.ReturnObject(object); }

// A child of another parent is ignored, so it cannot end up in this list's pool.
void GList::RemoveChildToPool(GObject* child) {
    if (!child || child->Parent() != this) return;
    // RemoveChild may drop the parent's reference, so this one keeps the object alive until the
    // pool has it.
    auto keep = child->shared_from_this();
    RemoveChild(child);
    ReturnToPool(keep);
}

void GList::RemoveChildrenToPool() {
    // Removing children changes the list's own vector, so the loop walks a copy.
    const auto snapshot = Children();
    for (const auto& child : snapshot) RemoveChildToPool(child.get());
}

// The provider may answer with an empty URL for an index, which then takes the default item.
std::string GList::UrlOf(int index) const {
    std::string url = provider_ ? provider_(index) : std::string();
    return url.empty() ? defaultItem_ : url;
}

// The item's design size along the scroll direction, used as an estimate until the object has been
// rendered and measured. It is 0 when the URL names no package item.
float GList::DefaultSize(int index) const {
    auto item = UIPackage::GetItemByURL(UrlOf(index));
    if (!item) return 0;
    return Vertical() ? item->height : item->width;
}

int GList::NumItems() const { return virtual_ ? numItems_ : NumChildren(); }

void GList::SetNumItems(int count) {
    if (IsDisposed()) return;
    count = std::max(count, 0);
    if (virtual_) {
        const int old = numItems_;
        numItems_ = count;
        itemSizes_.resize(count);
        // Only new indices get an estimate; sizes measured earlier stay. Going from 3 to 5 items
        // fills in entries 3 and 4.
        for (int i = old; i < count; ++i) itemSizes_[i] = DefaultSize(i);
        LayoutVirtual(true);
        return;
    }
    while (NumChildren() > count) RemoveChildToPool(Children().back().get());
    for (int i = 0; i < count; ++i) {
        const std::string url = UrlOf(i);
        auto item = UIPackage::GetItemByURL(url);
        auto child = GetChildAt(i);
        // The provider may now name another item for this index, so an object of the wrong kind
        // goes back to the pool and is replaced at the same place.
        if (child && item && child->GetPackageItem() != item) {
            RemoveChildToPool(child.get());
            child = nullptr;
        }
        if (!child) {
            child = GetFromPool(url);
            if (!child) continue;
            AddChildAt(child, i);
        }
    }
    // Rendering starts once the children are in place and covers those that were there before too.
    // The bound is read on each pass, so a renderer that removes children shortens the loop.
    for (int i = 0; i < NumChildren(); ++i) Render(i, GetChildAt(i));
}

// The existing children go to the pool and the count returns to 0, so SetNumItems has to be called
// afterwards to fill the list.
void GList::SetVirtual() {
    if (IsDisposed() || virtual_) return;
    if (!scrollPane_ || layout_ == ListLayoutType::FlowHorizontal) {
        Log::Error("List " + DescribeSource() + " cannot be virtual: only a scrolling column or row can");
        return;
    }
    RemoveChildrenToPool();
    virtual_ = true;
    numItems_ = 0;
    itemSizes_.clear();
    bound_.clear();
    dirty_ = true;
}

// Renders the items in view again, for data that changed while the count did not. A plain list is
// left alone.
void GList::RefreshVirtualList() {
    if (virtual_) LayoutVirtual(true);
}

// In a virtual list the children are just the bound objects: with items 2 and 3 in view, child 1
// is item 3. A child that is not bound to an item gives -1.
int GList::ChildIndexToItemIndex(int childIndex) const {
    if (childIndex < 0 || childIndex >= NumChildren()) return -1;
    if (!virtual_) return childIndex;
    const GObject* child = GetChildAt(childIndex).get();
    for (const Bound& b : bound_)
        if (b.object.get() == child) return b.index;
    return -1;
}

int GList::ItemIndexToChildIndex(int itemIndex) const {
    if (!virtual_) return itemIndex >= 0 && itemIndex < NumChildren() ? itemIndex : -1;
    for (const Bound& b : bound_)
        if (b.index == itemIndex) return GetChildIndex(b.object.get());
    return -1;
}

// Returns a child index, which ChildIndexToItemIndex turns into an item index for a virtual list.
// Touching an edge does not count: at position 120, a child from 60 to 120 is out of view.
int GList::GetFirstChildInView() {
    EnsureBoundsCorrect();
    const float pos = scrollPane_ ? (Vertical() ? scrollPane_->PosY() : scrollPane_->PosX()) : 0;
    const float view = Vertical() ? Height() : Width();
    for (int i = 0; i < NumChildren(); ++i) {
        const GObject& child = *GetChildAt(i);
        const float start = Vertical() ? child.Y() : child.X();
        if (start + MainSize(child) > pos && start < pos + view) return i;
    }
    return -1;
}

void GList::ScrollToView(int index, bool animated, bool setFirst) {
    if (IsDisposed() || !scrollPane_) return;
    EnsureBoundsCorrect();
    if (virtual_) {
        if (index < 0 || index >= numItems_) return;
        float content = 0;
        // The target may have no object yet, so its place comes from the stored sizes, which are
        // estimates for items not yet rendered.
        const float start = VirtualStarts(&content)[index], size = itemSizes_[index];
        if (Vertical())
            scrollPane_->ScrollToView(0, start, Width(), size, animated, setFirst);
        else
            scrollPane_->ScrollToView(start, 0, size, Height(), animated, setFirst);
        return;
    }
    auto child = GetChildAt(index);
    if (child) scrollPane_->ScrollToView(child->X(), child->Y(), child->Width(), child->Height(), animated, setFirst);
}

// Takes the far edge of the first itemCount items, without a gap after the last: three items of 50
// with a gap of 10 give 170. A count of zero or less leaves minSize.
void GList::ResizeToFit(int itemCount, float minSize) {
    if (IsDisposed()) return;
    EnsureBoundsCorrect();
    const int count = std::min(itemCount, NumItems());
    float size = 0;
    if (count > 0 && virtual_) {
        float content = 0;
        size = VirtualStarts(&content)[count - 1] + itemSizes_[count - 1];
    } else {
        for (int i = 0; i < count; ++i) {
            const GObject& child = *GetChildAt(i);
            size = std::max(size, Vertical() ? child.Y() + child.Height() : child.X() + child.Width());
        }
    }
    size = std::max(size, minSize);
    if (Vertical())
        SetHeight(size);
    else
        SetWidth(size);
}

// The layout comes first, so the pane moves over an up-to-date content size.
void GList::OnUpdate() {
    EnsureBoundsCorrect();
    if (scrollPane_) scrollPane_->Update(Time::DeltaTime());
}

GObject* GList::HitTestLocal(Vec2 local) {
    // A touch can arrive after a change and before the next drawing, so the children must be in
    // their new places before they are tested.
    EnsureBoundsCorrect();
    return GComponent::HitTestLocal(local);
}

void GList::DrawContent(Renderer& renderer, const Affine& toPixels, float alpha, bool grayed) {
    EnsureBoundsCorrect();
    GComponent::DrawContent(renderer, toPixels, alpha, grayed);
}

void GList::OnSizeChanged() { dirty_ = true; }

void GList::OnChildrenChanged() {
    // The layouts add, move and resize children themselves; those changes must not ask for another
    // layout.
    if (!layingOut_) dirty_ = true;
}

void GList::DisposeContent() {
    GComponent::DisposeContent();
    bound_.clear();
    pool_.Clear();
    onClickItem_.Clear();
    if (scrollPane_) scrollPane_->OnScroll().Clear();
}

// Several changes in a row cost one layout here. The layingOut_ test matters because resizing a
// child or calling the renderer can lead back to this method.
void GList::EnsureBoundsCorrect() {
    if (!dirty_ || layingOut_ || IsDisposed()) return;
    if (virtual_)
        LayoutVirtual(false);
    else
        LayoutChildren();
    dirty_ = false;
}

// The size is set before the renderer runs, so the renderer sees the final width or height. An
// exception escaping from here during LayoutVirtual would leave layingOut_ set, and every later
// layout would return at once.
void GList::Render(int index, const std::shared_ptr<GObject>& object) {
    if (!object) return;
    if (autoResizeItem_ && layout_ == ListLayoutType::SingleColumn) object->SetWidth(Width());
    if (autoResizeItem_ && layout_ == ListLayoutType::SingleRow) object->SetHeight(Height());
    if (renderer_) ExceptionBoundary::Guard("UI list item", [&] { renderer_(index, object); });
}

void GList::LayoutChildren() {
    layingOut_ = true;
    float x = 0, y = 0, lineSize = 0, contentWidth = 0, contentHeight = 0;
    // The copy keeps the loop valid and the children alive if a resize leads to a change of the
    // child list.
    const auto children = Children();
    for (const auto& child : children) {
        switch (layout_) {
        case ListLayoutType::SingleColumn:
            if (autoResizeItem_) child->SetWidth(Width());
            child->SetXY(0, y);
            contentWidth = std::max(contentWidth, child->Width());
            // The gap goes into y but not into the content height: heights 30 and 20 with a gap of
            // 5 put the second child at 35 and give a height of 55.
            contentHeight = y + child->Height();
            y = contentHeight + lineGap_;
            break;
        case ListLayoutType::SingleRow:
            if (autoResizeItem_) child->SetHeight(Height());
            child->SetXY(x, 0);
            contentHeight = std::max(contentHeight, child->Height());
            contentWidth = x + child->Width();
            x = contentWidth + columnGap_;
            break;
        case ListLayoutType::FlowHorizontal:
            // With a width of 100, a gap of 10 and children 40 wide, the first two go at 0 and 50,
            // and the third would end at 140, so it wraps. The test x > 0 keeps a child wider than
            // the list from leaving an empty line before it.
            if (x > 0 && x + child->Width() > Width()) {
                y += lineSize + lineGap_;
                x = 0;
                lineSize = 0;
            }
            child->SetXY(x, y);
            lineSize = std::max(lineSize, child->Height());
            contentWidth = std::max(contentWidth, x + child->Width());
            contentHeight = y + lineSize;
            x += child->Width() + columnGap_;
            break;
        }
    }
    if (scrollPane_) scrollPane_->SetContentSize(contentWidth, contentHeight);
    layingOut_ = false;
}

// Relies on itemSizes_ having numItems_ entries. Gaps lie only between items: three sizes of 50
// with a gap of 10 give starts 0, 60 and 120 and a length of 170.
std::vector<float> GList::VirtualStarts(float* contentLength) const {
    std::vector<float> starts(numItems_);
    const float gap = Vertical() ? lineGap_ : columnGap_;
    float at = 0;
    for (int i = 0; i < numItems_; ++i) {
        starts[i] = at;
        at += itemSizes_[i] + (i + 1 < numItems_ ? gap : 0);
    }
    *contentLength = at;
    return starts;
}

// With renderAll, objects that keep their item are rendered again; otherwise only newly bound ones
// are. Scrolling passes false, so the items that stay in view cost no renderer call.
void GList::LayoutVirtual(bool renderAll) {
    if (!virtual_ || layingOut_ || !scrollPane_ || IsDisposed()) return;
    layingOut_ = true;
    // Rendered items may take sizes of their own, which moves the ones after them: a few rounds
    // settle that.
    for (int round = 0; round < 3; ++round) {
        float content = 0;
        std::vector<float> starts = VirtualStarts(&content);
        if (Vertical())
            scrollPane_->SetContentSize(Width(), content);
        else
            scrollPane_->SetContentSize(content, Height());
        const float pos = Vertical() ? scrollPane_->PosY() : scrollPane_->PosX();
        const float view = Vertical() ? Height() : Width();
        // With sizes of 50, a gap of 10, position 120 and a view of 100, items 0 and 1 end at 50
        // and 110 and are skipped, so first is 2. Item 3 starts at 180, before 220, and item 4 at
        // 240, so last is 3.
        int first = 0;
        while (first < numItems_ && starts[first] + itemSizes_[first] <= pos) ++first;
        // Starting at first - 1 makes the range empty when nothing is in view, and then every
        // bound object becomes spare.
        int last = first - 1;
        while (last + 1 < numItems_ && starts[last + 1] < pos + view) ++last;

        // Objects that keep their item, and spare ones for the items that come into view.
        std::vector<Bound> kept;
        std::vector<std::shared_ptr<GObject>> spare;
        for (Bound& b : bound_) {
            const bool inView = b.index >= first && b.index <= last;
            // Being in view is not enough: the provider may have changed the item's URL, and then
            // the object is of the wrong kind.
            if (inView && b.object->GetPackageItem() == UIPackage::GetItemByURL(UrlOf(b.index)))
                kept.push_back(std::move(b));
            else
                spare.push_back(std::move(b.object));
        }
        bound_.clear();
        for (int i = first; i <= last; ++i) {
            auto it = std::find_if(kept.begin(), kept.end(), [i](const Bound& b) { return b.index == i; });
            if (it != kept.end()) {
                if (renderAll) Render(i, it->object);
                bound_.push_back(std::move(*it));
                continue;
            }
            const std::string url = UrlOf(i);
            const auto item = UIPackage::GetItemByURL(url);
            std::shared_ptr<GObject> object;
            auto reuse =
                std::find_if(spare.begin(), spare.end(), [&](const auto& o) { return o->GetPackageItem() == item; });
            // Without the test on item, a URL that names no item would match a spare object that
            // has no package item either. A reused object is still a child, so only pooled ones
            // need AddChild.
            if (item && reuse != spare.end()) {
                object = std::move(*reuse);
                spare.erase(reuse);
            } else {
                object = pool_.GetObject(url);
                // An item without an object is left out of bound_, so a child's index cannot be
                // worked out as the item's index minus first.
                if (!object) continue;
                AddChild(object);
            }
            Render(i, object);
            bound_.push_back({i, std::move(object)});
        }
        // What no item took leaves the list only now, after every item in view had its chance to
        // reuse it.
        for (const auto& object : spare) {
            RemoveChild(object.get());
            pool_.ReturnObject(object);
        }
        // Reused and added objects stand in any order among the children. Sorting them by item
        // makes GetFirstChildInView find the first item first.
        for (size_t k = 0; k < bound_.size(); ++k) SetChildIndex(bound_[k].object.get(), static_cast<int>(k));

        bool resized = false;
        for (const Bound& b : bound_) {
            const float size = MainSize(*b.object);
            // The tolerance keeps rounding differences from counting as a new size and costing
            // another round.
            if (std::fabs(size - itemSizes_[b.index]) > 0.01f) {
                itemSizes_[b.index] = size;
                resized = true;
            }
        }
        // The places follow the measured sizes at once: if item 0 grows from 50 to 70 with a gap
        // of 10, item 1 moves from 60 to 80.
        if (resized) starts = VirtualStarts(&content);
        for (const Bound& b : bound_) {
            if (Vertical())
                b.object->SetXY(0, starts[b.index]);
            else
                b.object->SetXY(starts[b.index], 0);
        }
        // Later rounds render only objects that are newly bound, so a full refresh does not call
        // the renderer again for items that stay.
        renderAll = false;
        if (!resized) break;
    }
    // Sizes found in the last round change the content's length: when that moves the position
    // (clamped to the content), the next frame lays the items out again.
    float content = 0;
    VirtualStarts(&content);
    const float pos = Vertical() ? scrollPane_->PosY() : scrollPane_->PosX();
    if (Vertical())
        scrollPane_->SetContentSize(Width(), content);
    else
        scrollPane_->SetContentSize(content, Height());
    layingOut_ = false;
    dirty_ = pos != (Vertical() ? scrollPane_->PosY() : scrollPane_->PosX());
}

void GList::Scrolled() {
    // The offset is the negative position: at position 120, a child at y 120 appears at the list's
    // top edge. It is updated even during a layout, when LayoutVirtual returns at once.
    SetChildOffset({-scrollPane_->PosX(), -scrollPane_->PosY()});
    if (virtual_) LayoutVirtual(false);
}

// Climbs from the object that was hit to the direct child holding it, so a click on an icon inside
// a row reports the row. A click on the list's empty area finds no such child and reports nothing.
void GList::ClickedInside(EventContext& context) {
    GObject* item = context.Initiator();
    while (item && item->Parent() != this) item = item->DisplayParent();
    if (!item) return;
    EventContext clicked(item, context.Position());
    clicked.SetItem(item, ChildIndexToItemIndex(GetChildIndex(item)));
    onClickItem_.Call(clicked);
}

void GList::ApplyDesc(const ListDesc& desc) {
    layout_ = desc.layout;
    lineGap_ = desc.lineGap;
    columnGap_ = desc.columnGap;
    autoResizeItem_ = desc.autoResizeItem;
    defaultItem_ = desc.defaultItem;
    SetScrollType(desc.scroll);
    for (const ChildDesc& entry : desc.items) {
        // An entry without an item URL describes an object inline by its type; the others come
        // from the pool.
        auto object = entry.item.empty() ? UIPackage::NewInlineObject(entry.type) : pool_.GetObject(entry.item);
        if (!object) continue;
        object->SetupFromChild(entry);
        AddChild(object);
    }
    // Needed even though AddChild marks the list too: there may be no entries, and SetScrollType
    // returns without marking when the type is None.
    dirty_ = true;
}

// Calls GObject's version and passes over GComponent's, since the list takes its children from the
// item's list description.
void GList::ConstructFromItem() {
    GObject::ConstructFromItem();
    ApplyDesc(GetPackageItem()->list);
}

// A list placed in a component can carry its own description, which is applied after the common
// child settings.
void GList::SetupFromChild(const ChildDesc& desc) {
    GComponent::SetupFromChild(desc);
    if (desc.list) ApplyDesc(*desc.list);
}

}  // namespace platform
