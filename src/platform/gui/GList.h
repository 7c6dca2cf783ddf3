#pragma once

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/GComponent.h"
#include "platform/gui/GObjectPool.h"
#include "platform/gui/ListLayoutType.h"
#include "platform/gui/ScrollPane.h"

namespace platform {

struct ListDesc;

// A component whose children are items, laid out by the list in a column, a row or rows that
// wrap, with gaps between them; a column's items take its width (a row's its height) unless
// that is turned off. The content scrolls in a scroll pane and is cut at the list's bounds.
// Items come from the list's pool, by URL. A click inside an item raises OnClickItem with the
// item and its index.
//
// A list given an item count and a renderer makes the items itself: the item provider (or the
// default item) names each index's URL and the renderer fills the object. A virtual list (a
// column or a row) keeps objects only for the items in view: scrolled, it hands the objects of
// items that leave the view to the items that come into it, by URL, and renders those again.
// Item sizes are the items' authored sizes until an item is rendered; then its own.
class GList : public GComponent {
public:
    using ItemRenderer = std::function<void(int index, const std::shared_ptr<GObject>& item)>;
    using ItemProvider = std::function<std::string(int index)>;

    GList();
    ~GList() override;

    const std::string& DefaultItem() const { return defaultItem_; }
    void SetDefaultItem(const std::string& url);
    ListLayoutType Layout() const { return layout_; }
    void SetLayout(ListLayoutType layout);
    float LineGap() const { return lineGap_; }
    void SetLineGap(float gap);
    float ColumnGap() const { return columnGap_; }
    void SetColumnGap(float gap);
    bool AutoResizeItem() const { return autoResizeItem_; }
    void SetAutoResizeItem(bool resize);
    void SetItemRenderer(ItemRenderer renderer) { renderer_ = std::move(renderer); }
    void SetItemProvider(ItemProvider provider) { provider_ = std::move(provider); }

    // An object of the URL (the default item when empty) from the pool, added as the last item.
    std::shared_ptr<GObject> AddItemFromPool(const std::string& url = "");
    std::shared_ptr<GObject> GetFromPool(const std::string& url = "");
    void ReturnToPool(const std::shared_ptr<GObject>& object);
    void RemoveChildToPool(GObject* child);
    void RemoveChildrenToPool();

    int NumItems() const;
    // Makes (or drops) items to that count and renders every item in view (every item of a
    // list that is not virtual).
    void SetNumItems(int count);
    // Only a column or a row with a scroll pane becomes virtual; the children there are dropped.
    void SetVirtual();
    bool IsVirtual() const { return virtual_; }
    // Renders every item in view again.
    void RefreshVirtualList();

    int ChildIndexToItemIndex(int childIndex) const;
    int ItemIndexToChildIndex(int itemIndex) const;
    // The index of the first child that is at least partly in view; -1 when none is.
    int GetFirstChildInView();
    // Scrolls the item into view (the scroll pane's ScrollToView).
    void ScrollToView(int index, bool animated = false, bool setFirst = false);
    // Sizes the list along its layout to hold its first `itemCount` items, and at least `minSize`.
    void ResizeToFit(int itemCount = INT_MAX, float minSize = 0);
    ScrollPane* GetScrollPane() const { return scrollPane_.get(); }

    EventListener& OnClickItem() { return onClickItem_; }

    void OnUpdate() override;

protected:
    GObject* HitTestLocal(Vec2 local) override;
    void DrawContent(Renderer& renderer, const Affine& toPixels, float alpha, bool grayed) override;
    void OnSizeChanged() override;
    void OnChildrenChanged() override;
    void DisposeContent() override;
    void ConstructFromItem() override;
    void SetupFromChild(const ChildDesc& desc) override;

private:
    struct Bound {
        int index;
        std::shared_ptr<GObject> object;
    };

    void ApplyDesc(const ListDesc& desc);
    void SetScrollType(ScrollType type);
    bool Vertical() const { return layout_ != ListLayoutType::SingleRow; }
    std::string UrlOf(int index) const;
    float DefaultSize(int index) const;
    float MainSize(const GObject& object) const { return Vertical() ? object.Height() : object.Width(); }
    // Brings the layout up to date when something changed since it was last made.
    void EnsureBoundsCorrect();
    void LayoutChildren();
    void LayoutVirtual(bool renderAll);
    // Where each virtual item starts along the layout, and the content's length.
    std::vector<float> VirtualStarts(float* contentLength) const;
    void Render(int index, const std::shared_ptr<GObject>& object);
    void Scrolled();
    void ClickedInside(EventContext& context);

    std::string defaultItem_;
    ListLayoutType layout_ = ListLayoutType::SingleColumn;
    float lineGap_ = 0, columnGap_ = 0;
    bool autoResizeItem_ = true;
    ItemRenderer renderer_;
    ItemProvider provider_;
    GObjectPool pool_;
    std::unique_ptr<ScrollPane> scrollPane_;
    EventListener onClickItem_{this};

    bool virtual_ = false;
    int numItems_ = 0;              // of a virtual list
    std::vector<float> itemSizes_;  // of a virtual list, along the layout
    std::vector<Bound> bound_;      // a virtual list's objects, by item index
    bool dirty_ = true;
    bool layingOut_ = false;
};

}  // namespace platform
