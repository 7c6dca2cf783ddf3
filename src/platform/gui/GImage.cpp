#include "platform/gui/GImage.h"

#include <cmath>

#include "platform/gui/PackageItem.h"

namespace platform {

void GImage::SetColor(Color color) {
    if (!IsDisposed()) color_ = color;
}

GObject* GImage::HitTestLocal(Vec2 local) { return InRect(local) ? this : nullptr; }

void GImage::DrawContent(Renderer& renderer, const Affine& toPixels, float alpha, bool grayed) {
    const auto& item = GetPackageItem();
    if (!item || Width() <= 0 || Height() <= 0) return;
    auto bitmap = item->shape ? item->ShapeImage(static_cast<int>(std::lround(Width())),
                                                 static_cast<int>(std::lround(Height())))
                              : item->Image();
    renderer.DrawBitmap(bitmap, RectQuad(toPixels, Width(), Height()), Tinted(color_, alpha, grayed), grayed);
}

void GImage::ConstructFromItem() {
    GObject::ConstructFromItem();
    const auto& item = GetPackageItem();
    if (item->color) color_ = *item->color;
    if (!item->sizeGiven)
        if (auto bitmap = item->Image()) SetSize(static_cast<float>(bitmap->Width()), static_cast<float>(bitmap->Height()));
}

void GImage::SetupFromChild(const ChildDesc& desc) {
    GObject::SetupFromChild(desc);
    if (desc.color) color_ = *desc.color;
}

}  // namespace platform
