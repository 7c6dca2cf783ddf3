/*
 * Shows what its URL names: an image item is drawn directly, while a component is built and has
 * draws and hit tests handed on to it. LoadContent drops the old content, looks the URL up and
 * ends in UpdateLayout, which scales and places the result; the fill and alignment setters repeat
 * only that last step. A built component has the loader as its display parent but no parent, and
 * the loader tells it itself when loading or clearing changes whether it is on the stage.
 */
#include "platform/gui/GLoader.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Log.h"
#include "platform/gui/GComponent.h"
#include "platform/gui/UIPackage.h"

namespace platform {

GLoader::~GLoader() {
    // Content may outlive the loader if something else holds it, and must not keep pointing at it.
    // Content that has since gone to another display parent is left alone.
    if (content_ && content_->DisplayParent() == this) content_->SetParents(nullptr, nullptr);
}

void GLoader::SetUrl(const std::string& url) {
    MarkChanged();
    // Setting the same URL again keeps the built component and its state.
    if (IsDisposed() || url == desc_.url) return;
    desc_.url = url;
    LoadContent();
}

void GLoader::SetFill(FillType fill) {
    MarkChanged();
    if (IsDisposed()) return;
    desc_.fill = fill;
    UpdateLayout();
}

void GLoader::SetAlign(AlignType align) {
    MarkChanged();
    if (IsDisposed()) return;
    desc_.align = align;
    UpdateLayout();
}

void GLoader::SetVerticalAlign(VertAlignType align) {
    MarkChanged();
    if (IsDisposed()) return;
    desc_.verticalAlign = align;
    UpdateLayout();
}

void GLoader::SetColor(Color color) {
    MarkChanged();
    if (!IsDisposed()) color_ = color;
}

void GLoader::LoadContent() {
    ClearContent();
    if (desc_.url.empty()) return;
    auto item = UIPackage::GetItemByURL(desc_.url);
    if (item && item->type == ObjectType::Image) {
        image_ = item;
    } else if (item && IsComponentKind(item->type)) {
        content_ = std::static_pointer_cast<GComponent>(UIPackage::Build(item, nullptr));
        if (content_) {
            content_->SetParents(nullptr, this);
            // A loader already on the stage has had its own notice, so content built now would
            // otherwise miss it.
            if (OnStage()) content_->NotifyStage(true);
        }
    } else {
        Log::Warning("Loader " + DescribeSource() + ": no image or component at " + desc_.url);
    }
    UpdateLayout();
}

void GLoader::ClearContent() {
    image_.reset();
    if (!content_) return;
    // Taken out of the member first, so that code run by the notice or by Dispose finds the loader
    // already empty.
    auto content = std::move(content_);
    content_.reset();
    // Read before detaching, which may change the answer.
    const bool onStage = content->OnStage();
    content->SetParents(nullptr, nullptr);
    if (onStage) content->NotifyStage(false);
    content->Dispose();
}

void GLoader::UpdateLayout() {
    float w = 0, h = 0;
    if (content_) {
        w = content_->Width();
        h = content_->Height();
    } else if (image_) {
        w = image_->width;
        h = image_->height;
        // An authored size wins over the bitmap's own.
        if (!image_->sizeGiven)
            if (const Vec2 size = image_->ImageSize(); size.x > 0) {
                w = size.x;
                h = size.y;
            }
    }
    // Guards the divisions below.
    if (w <= 0 || h <= 0) return;
    float sx = 1, sy = 1;
    switch (desc_.fill) {
    case FillType::None: break;
    // Content of 100 by 50 in a loader of 200 by 200 has ratios 2 and 4. Scale takes 2 and shows
    // it whole at 200 by 100; ScaleNoBorder takes 4 and covers the loader at 400 by 200, which
    // Center places at x -100.
    case FillType::Scale: sx = sy = std::min(Width() / w, Height() / h); break;
    case FillType::ScaleMatchHeight: sx = sy = Height() / h; break;
    case FillType::ScaleMatchWidth: sx = sy = Width() / w; break;
    case FillType::ScaleFree:
        sx = Width() / w;
        sy = Height() / h;
        break;
    case FillType::ScaleNoBorder: sx = sy = std::max(Width() / w, Height() / h); break;
    }
    const float dw = w * sx, dh = h * sy;
    const float x = desc_.align == AlignType::Left     ? 0
                    : desc_.align == AlignType::Center ? (Width() - dw) / 2
                                                       : Width() - dw;
    const float y = desc_.verticalAlign == VertAlignType::Top      ? 0
                    : desc_.verticalAlign == VertAlignType::Middle ? (Height() - dh) / 2
                                                                   : Height() - dh;
    if (content_) {
        content_->SetScale(sx, sy);
        content_->SetXY(x, y);
    } else {
        imageOffset_ = {x, y};
        imageSize_ = {dw, dh};
    }
}

GObject* GLoader::HitTestLocal(Vec2 local) {
    // With a component inside, a point that misses it misses the loader too, even within the
    // loader's bounds.
    if (content_) return content_->HitTest(local);
    return image_ && InRect(local) ? this : nullptr;
}

void GLoader::DrawContent(Renderer& renderer, const Affine& toPixels, float alpha, bool grayed) {
    if (content_) {
        content_->Draw(renderer, toPixels, alpha, grayed);
        return;
    }
    if (!image_ || imageSize_.x <= 0 || imageSize_.y <= 0) return;
    const Quad quad =
        RectQuad(toPixels * Affine::Translate(imageOffset_.x, imageOffset_.y), imageSize_.x, imageSize_.y);
    auto bitmap = image_->shape ? image_->ShapeImage(imageSize_.x, imageSize_.y) : ImageForQuad(*image_, quad);
    renderer.DrawBitmap(bitmap, quad, Tinted(color_, alpha, grayed), grayed);
}

void GLoader::ForEachDisplayChild(const std::function<void(GObject&)>& visit) {
    // The copy keeps the content alive if the visitor makes the loader replace it.
    if (auto content = content_) visit(*content);
}

void GLoader::ConstructFromItem() {
    GObject::ConstructFromItem();
    desc_ = GetPackageItem()->loader;
    LoadContent();
}

void GLoader::SetupFromChild(const ChildDesc& desc) {
    GObject::SetupFromChild(desc);
    if (desc.color) color_ = *desc.color;
    if (desc.loader) {
        // Replaces the whole description, fill and alignment included, so content loaded from the
        // package item is dropped and loaded anew.
        desc_ = *desc.loader;
        LoadContent();
    }
}

}  // namespace platform
