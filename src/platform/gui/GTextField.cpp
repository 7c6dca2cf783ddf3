/*
 * Lays out a text and draws it from a cached bitmap, with inline images on top. Setters that
 * affect the measures go through UpdateLayout, which rebuilds the layout, fits the field's size
 * and drops the bitmap; DrawContent renders a new bitmap when it next needs one. A bitmapScale_ of
 * 0 marks the bitmap as stale, since no drawing scale is 0. Layout and bitmap coordinates are in
 * design units with the origin at the layout's top left, and the vertical alignment is added only
 * while drawing.
 */
#include "platform/gui/GTextField.h"

#include <cmath>

#include "platform/gui/FontManager.h"
#include "platform/gui/PackageItem.h"
#include "platform/gui/UIConfig.h"

namespace platform {
namespace {

// Texts are drawn at one of these scales (the first at or above the one they are shown at), so
// that a tween of scale or a slightly scaled parent does not draw them again every frame.
float ScaleStep(float scale) {
    static constexpr float kSteps[] = {0.25f, 0.5f, 0.75f, 1.0f, 1.25f, 1.5f, 2.0f, 2.5f, 3.0f, 4.0f};
    // The 1% slack keeps tiny overshoots on the lower step: 1.005 still uses 1.0, while 1.02 goes
    // to 1.25. Beyond the last step the bitmap is simply enlarged.
    for (float step : kSteps)
        if (step >= scale * 0.99f) return step;
    return kSteps[std::size(kSteps) - 1];
}

// Corners on whole pixels when nothing turns the text, so that its pixels are not smeared.
Quad Snapped(const Affine& m, Quad quad) {
    if (std::fabs(m.b) > 1e-4f || std::fabs(m.c) > 1e-4f) return quad;
    for (Vec2& corner : quad) corner = {std::round(corner.x), std::round(corner.y)};
    return quad;
}

}  // namespace

void GTextField::SetText(const std::string& text) {
    MarkChanged();
    if (IsDisposed() || text == text_) return;
    text_ = text;
    UpdateLayout();
}

void GTextField::SetTextFormat(const TextFormat& format) {
    MarkChanged();
    if (IsDisposed()) return;
    format_ = format;
    UpdateLayout();
}

void GTextField::ApplyFormat() { UpdateLayout(); }

void GTextField::SetAlign(AlignType align) {
    MarkChanged();
    if (IsDisposed() || align == format_.align) return;
    format_.align = align;
    UpdateLayout();
}

void GTextField::SetVerticalAlign(VertAlignType align) {
    MarkChanged();
    // Needs no new layout or bitmap, because LayoutTop reads the alignment at each draw.
    if (!IsDisposed()) format_.verticalAlign = align;
}

void GTextField::SetColor(Color color) {
    MarkChanged();
    if (IsDisposed() || color == format_.color) return;
    format_.color = color;
    // The colour is part of the pixels but not of the measures, so the layout stays and only the
    // bitmap goes.
    bitmap_.reset();
    bitmapScale_ = 0;
}

void GTextField::SetFontSize(float size) {
    MarkChanged();
    if (IsDisposed() || size <= 0 || size == format_.size) return;
    format_.size = size;
    UpdateLayout();
}

void GTextField::SetAutoSize(AutoSizeType autoSize) {
    MarkChanged();
    if (IsDisposed() || autoSize == autoSize_) return;
    autoSize_ = autoSize;
    UpdateLayout();
}

void GTextField::SetUbbEnabled(bool enabled) {
    MarkChanged();
    if (IsDisposed() || enabled == ubb_) return;
    ubb_ = enabled;
    UpdateLayout();
}

// Does not lay out, so several variables can be chained and shown by one FlushVars.
GTextField& GTextField::SetVar(const std::string& name, const std::string& value) {
    if (IsDisposed()) return *this;
    if (!vars_) vars_.emplace();
    (*vars_)[name] = value;
    return *this;
}

void GTextField::FlushVars() {
    MarkChanged();
    UpdateLayout();
}

// Turning the variables off discards their values; turning them on again starts with none.
void GTextField::SetTemplateVarsEnabled(bool enabled) {
    MarkChanged();
    if (IsDisposed() || enabled == vars_.has_value()) return;
    if (enabled)
        vars_.emplace();
    else
        vars_.reset();
    UpdateLayout();
}

std::string GTextField::ShownText() const { return vars_ ? RichText::ApplyTemplate(text_, *vars_) : text_; }

void GTextField::UpdateLayout() {
    if (IsDisposed()) return;
    fontGeneration_ = FontManager::Generation();
    layout_ = TextLayout::Build(RichText::Parse(LayoutSource(), MarkupOf()), format_,
                                autoSize_ == AutoSizeType::Both ? 0 : Width());
    if (autoSize_ != AutoSizeType::None) {
        // SetSize can come back through OnSizeChanged, which would lay out again without end; the
        // flag stops that.
        fitting_ = true;
        SetSize(autoSize_ == AutoSizeType::Both ? layout_.Width() : Width(), layout_.Height());
        fitting_ = false;
    }
    // Aligned last, because the fitting above may have changed the width the lines are aligned in.
    layout_.Align(Width(), format_.align);
    bitmap_.reset();
    bitmapScale_ = 0;
}

// A layout taller than the field gives a negative top when centred or at the bottom: a height of
// 40 with a 100 high text, centred, starts at -30 and spills equally both ways.
float GTextField::LayoutTop() const {
    switch (format_.verticalAlign) {
    case VertAlignType::Top: return 0;
    case VertAlignType::Middle: return (Height() - layout_.Height()) / 2;
    case VertAlignType::Bottom: return Height() - layout_.Height();
    }
    return 0;
}

void GTextField::OnSizeChanged() {
    if (!fitting_) UpdateLayout();
}

GObject* GTextField::HitTestLocal(Vec2 local) { return InRect(local) ? this : nullptr; }

void GTextField::DrawContent(Renderer& renderer, const Affine& toPixels, float alpha, bool grayed) {
    if (fontGeneration_ != FontManager::Generation()) UpdateLayout();
    // The root of the determinant is the mean scale whatever the rotation: 2 across and 0.5 down
    // gives 1.
    const float scale = ScaleStep(std::sqrt(std::fabs(toPixels.a * toPixels.d - toPixels.b * toPixels.c)));
    if (bitmapScale_ != scale) {
        bitmap_ = layout_.Render(scale, format_, UIConfig::enhancedTextOutline, &bitmapOrigin_);
        // Recorded even when Render gave no bitmap, so a text without pixels is not rendered again
        // each frame.
        bitmapScale_ = scale;
    }
    // White, as the text's own colours are already in the pixels; only alpha and graying are
    // added.
    const Color tint = Tinted({255, 255, 255, 255}, alpha, grayed);
    const float top = LayoutTop();
    if (bitmap_) {
        const Affine m = toPixels * Affine::Translate(bitmapOrigin_.x, top + bitmapOrigin_.y);
        // Dividing by the step brings pixels back to design units: 250 pixels rendered at 1.25
        // cover 200 units.
        const Quad quad = RectQuad(m, bitmap_->Width() / scale, bitmap_->Height() / scale);
        renderer.DrawBitmap(bitmap_, Snapped(m, quad), tint, grayed);
    }
    DrawImages(renderer, toPixels * Affine::Translate(0, top), tint, grayed);
}

void GTextField::DrawImages(Renderer& renderer, const Affine& toPixels, Color tint, bool grayed) {
    for (const TextLayout::Line& line : layout_.Lines()) {
        for (const TextLayout::Image& image : line.images) {
            const auto& item = image.item;
            auto bitmap = item->shape ? item->ShapeImage(image.width, image.height) : item->Image();
            // Stands the image on the baseline: with line.y 10, ascent 20 and height 16 it spans
            // 14 to 30.
            const Affine m = toPixels * Affine::Translate(line.x + image.x, line.y + line.ascent - image.height);
            const Color color = item->color ? Tinted(*item->color, tint.a / 255.0f, grayed) : tint;
            renderer.DrawBitmap(bitmap, RectQuad(m, image.width, image.height), color, grayed);
        }
    }
}

// The authored settings come first, so that the authored size is taken with them.
void GTextField::ConstructFromItem() {
    TakeDesc(GetPackageItem()->text);
    GObject::ConstructFromItem();
    UpdateLayout();
}

void GTextField::SetupFromChild(const ChildDesc& desc) {
    if (desc.textField) TakeDesc(*desc.textField);
    GObject::SetupFromChild(desc);
    // Comes after TakeDesc, which replaces the whole format and would overwrite the child's
    // colour.
    if (desc.color) SetColor(*desc.color);
    UpdateLayout();
}

// Only stores the settings, so callers must lay out afterwards. Variables already on stay on even
// if the description does not ask for them.
void GTextField::TakeDesc(const TextDesc& desc) {
    text_ = desc.text;
    format_ = desc.format;
    autoSize_ = desc.autoSize;
    ubb_ = desc.ubb;
    if (desc.vars && !vars_) vars_.emplace();
}

}  // namespace platform
