/*
 * Draws an optional bordered rectangle and, over it, an optional native object. The rectangle
 * comes from the package item, from the child entry or from DrawRect, the latest one winning. The
 * native object is switched active along with the graph's visibility and is let go on disposal.
 */
#include "platform/gui/GGraph.h"

#include <algorithm>

namespace platform {

void GGraph::DrawRect(float width, float height, float lineSize, Color lineColor, Color fillColor) {
    if (IsDisposed()) return;
    SetSize(width, height);
    // A negative line size becomes 0, which draws no border.
    graph_ = {true, fillColor, std::max(lineSize, 0.0f), lineColor};
}

void GGraph::SetColor(Color fill) {
    MarkChanged();
    if (!IsDisposed()) graph_.fill = fill;
}

void GGraph::SetNativeObject(std::shared_ptr<UINativeObject> native) {
    MarkChanged();
    if (IsDisposed()) return;
    native_ = std::move(native);
    if (native_) native_->SetActive(Visible());
}

// Only the rectangle takes touches; a graph that shows just a native object lets them through.
GObject* GGraph::HitTestLocal(Vec2 local) { return graph_.rect && InRect(local) ? this : nullptr; }

void GGraph::DrawContent(Renderer& renderer, const Affine& toPixels, float alpha, bool grayed) {
    const float w = Width(), h = Height();
    if (graph_.rect && w > 0 && h > 0) {
        // At most half of either side, so opposite bands never overlap: a 10 by 4 rectangle with a
        // line of 3 gets bands of 2 and a fill of height 0.
        const float line = std::min({graph_.lineSize, w / 2, h / 2});
        if (line > 0) {
            const Color border = Tinted(graph_.lineColor, alpha, grayed);
            auto band = [&](float x, float y, float bw, float bh) {
                renderer.FillQuad(RectQuad(toPixels * Affine::Translate(x, y), bw, bh), border);
            };
            // Top and bottom take the full width and the sides only the height between them, so a
            // translucent border is not drawn twice at the corners.
            band(0, 0, w, line);
            band(0, h - line, w, line);
            band(0, line, line, h - 2 * line);
            band(w - line, line, line, h - 2 * line);
        }
        renderer.FillQuad(RectQuad(toPixels * Affine::Translate(line, line), w - 2 * line, h - 2 * line),
                          Tinted(graph_.fill, alpha, grayed));
    }
    if (native_) {
        native_->Draw(renderer, toPixels, alpha);
        // A moving native object needs the next frame drawn too.
        if (native_->Animating()) MarkChanged();
    }
}

void GGraph::OnVisibleChanged() {
    if (native_) native_->SetActive(Visible());
}

void GGraph::DisposeContent() {
    // Switched off before release, since others may still hold the object.
    if (native_) native_->SetActive(false);
    native_.reset();
}

void GGraph::ConstructFromItem() {
    GObject::ConstructFromItem();
    graph_ = GetPackageItem()->graph;
}

void GGraph::SetupFromChild(const ChildDesc& desc) {
    GObject::SetupFromChild(desc);
    // An entry without a graph of its own keeps the one from the item.
    if (desc.graph) graph_ = *desc.graph;
}

}  // namespace platform
