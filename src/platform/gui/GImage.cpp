/*
 * Turns an image item and the colour and fill settings into a single bitmap draw. The setters mark
 * the object changed and store the value unless it is disposed; no geometry is kept, so the next
 * DrawContent works from the current values. Starting values come from the package item, and a
 * child description then overrides just the ones it carries.
 */
#include "platform/gui/GImage.h"

#include <algorithm>
#include <cmath>

#include "platform/gui/PackageItem.h"

namespace platform {

void GImage::SetColor(Color color) {
    MarkChanged();
    if (!IsDisposed()) color_ = color;
}

void GImage::SetFillMethod(FillMethod method) {
    MarkChanged();
    if (!IsDisposed()) fill_.method = method;
}

void GImage::SetFillOrigin(FillOrigin origin) {
    MarkChanged();
    if (!IsDisposed()) fill_.origin = origin;
}

void GImage::SetFillAmount(float amount) {
    MarkChanged();
    if (!IsDisposed()) fill_.amount = std::clamp(amount, 0.0f, 1.0f);
}

GObject* GImage::HitTestLocal(Vec2 local) { return InRect(local) ? this : nullptr; }

void GImage::DrawContent(Renderer& renderer, const Affine& toPixels, float alpha, bool grayed) {
    const auto& item = GetPackageItem();
    if (!item || Width() <= 0 || Height() <= 0) return;
    const Quad whole = RectQuad(toPixels, Width(), Height());
    auto bitmap = item->shape ? item->ShapeImage(Width(), Height()) : ImageForQuad(*item, whole);
    const Color tint = Tinted(color_, alpha, grayed);
    if (fill_.method == FillMethod::None) {
        renderer.DrawBitmap(bitmap, whole, tint, grayed);
        return;
    }
    if (fill_.amount <= 0) return;
    // The part shown, in fractions of the image: from the origin, the fill amount across.
    const float a = fill_.amount;
    const bool fromEnd = fill_.origin == FillOrigin::Right || fill_.origin == FillOrigin::Bottom;
    // Only the filled axis is set; the other keeps UvRect's defaults. An amount of 0.25 from Right
    // gives left 0.75 and right 1, so an image shown 200 wide is drawn from x 150, 50 wide, and is
    // cut rather than squeezed.
    UvRect part;
    if (fill_.method == FillMethod::Horizontal) {
        part.left = fromEnd ? 1 - a : 0;
        part.right = fromEnd ? 1 : a;
    } else {
        part.top = fromEnd ? 1 - a : 0;
        part.bottom = fromEnd ? 1 : a;
    }
    const Affine m = toPixels * Affine::Translate(part.left * Width(), part.top * Height());
    renderer.DrawBitmap(bitmap, RectQuad(m, (part.right - part.left) * Width(), (part.bottom - part.top) * Height()),
                        part, tint, grayed);
}

void GImage::ConstructFromItem() {
    GObject::ConstructFromItem();
    const auto& item = GetPackageItem();
    if (item->color) color_ = *item->color;
    // An authored size wins. Otherwise the image's own size is taken, and a width of 0 leaves the
    // object's size as it was.
    if (!item->sizeGiven)
        if (const Vec2 size = item->ImageSize(); size.x > 0) SetSize(size.x, size.y);
}

void GImage::SetupFromChild(const ChildDesc& desc) {
    GObject::SetupFromChild(desc);
    if (desc.color) color_ = *desc.color;
    if (desc.fill) fill_ = *desc.fill;
}

}  // namespace platform
