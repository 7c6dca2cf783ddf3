/*
 * Keeps one shared layer on the UI root in a function-local static and builds it on demand.
 */
#include "core/utils/OverlayUILayer.h"

#include "platform/gui/GRoot.h"

namespace Utils {

std::shared_ptr<OverlayUILayer> OverlayUILayer::instance() {
    static std::shared_ptr<OverlayUILayer> layer;
    // A disposed layer is replaced by a new object, so a pointer held from an earlier call can be
    // out of date.
    if (layer && !layer->IsDisposed()) return layer;
    auto& root = platform::GRoot::Instance();
    layer = std::make_shared<OverlayUILayer>();
    layer->SetSize(root.Width(), root.Height());
    layer->SetName("UITopLayer");
    layer->SetSceneName("UITopLayer");
    layer->SetSortingOrder(1000);
    layer->SetOpaque(false);
    root.AddChild(layer);
    layer->AddRelation(&root, platform::RelationType::Size);
    return layer;
}

}  // namespace Utils
