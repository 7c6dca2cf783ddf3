#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/gui/GObject.h"
#include "platform/gui/RichText.h"
#include "platform/gui/TextFormat.h"
#include "platform/gui/TextLayout.h"

namespace platform {

struct TextDesc;

// A text in one format, drawn with the registered fonts. The text is laid out when it or its
// format changes (and when fonts are registered) and drawn into pixels, kept for its texture,
// only when it changes or is shown at a new scale. With template variables on, "{name}" and
// "{name=default}" show the variables' values; SetVar changes a value and FlushVars shows it.
class GTextField : public GObject {
public:
    std::string Text() const override { return text_; }
    void SetText(const std::string& text) override;

    const TextFormat& GetTextFormat() const { return format_; }
    void SetTextFormat(const TextFormat& format);
    // Lays the text out and draws it again with its format as it stands, for a format that names
    // a font whose meaning changed (the default font).
    void ApplyFormat();

    AlignType Align() const { return format_.align; }
    void SetAlign(AlignType align);
    VertAlignType VerticalAlign() const { return format_.verticalAlign; }
    void SetVerticalAlign(VertAlignType align);
    Color GetColor() const { return format_.color; }
    void SetColor(Color color);
    float FontSize() const { return format_.size; }
    void SetFontSize(float size);

    AutoSizeType AutoSize() const { return autoSize_; }
    void SetAutoSize(AutoSizeType autoSize);
    // Colour markup in the text ([color=#RRGGBB]...[/color]).
    bool UbbEnabled() const { return ubb_; }
    void SetUbbEnabled(bool enabled);

    // Turns template variables on (when they were off) and sets one; shown by FlushVars.
    GTextField& SetVar(const std::string& name, const std::string& value);
    void FlushVars();
    bool TemplateVarsEnabled() const { return vars_.has_value(); }
    // Turned on with no values (the defaults show) or off (the text shows as written).
    void SetTemplateVarsEnabled(bool enabled);

    // The text as shown: template variables applied, markup still in it.
    std::string ShownText() const;
    // The size of the laid-out text, in design units.
    float TextWidth() const { return layout_.Width(); }
    float TextHeight() const { return layout_.Height(); }
    const TextLayout& Layout() const { return layout_; }
    // The pixels last drawn for the text; kept until the text, its format or its scale changes.
    const std::shared_ptr<Bitmap>& CachedBitmap() const { return bitmap_; }

protected:
    // The markup the shown text is read with.
    virtual Markup MarkupOf() const { return ubb_ ? Markup::Color : Markup::None; }
    // What is laid out: the shown text (an input shows its prompt when empty).
    virtual std::string LayoutSource() const { return ShownText(); }
    // Lays the text out again, fits the size to it as the auto-size says and drops the pixels.
    void UpdateLayout();
    // The layout's box: where the laid-out text lies in the field (vertical alignment).
    float LayoutTop() const;

    GObject* HitTestLocal(Vec2 local) override;
    void DrawContent(Renderer& renderer, const Affine& toPixels, float alpha, bool grayed) override;
    void OnSizeChanged() override;
    void ConstructFromItem() override;
    void SetupFromChild(const ChildDesc& desc) override;

private:
    void TakeDesc(const TextDesc& desc);
    void DrawImages(Renderer& renderer, const Affine& toPixels, Color tint, bool grayed);

    std::string text_;
    TextFormat format_;
    AutoSizeType autoSize_ = AutoSizeType::Both;
    bool ubb_ = false;
    std::optional<std::map<std::string, std::string>> vars_;
    TextLayout layout_;
    uint64_t fontGeneration_ = 0;
    bool fitting_ = false;  // the size is being fitted to the text
    std::shared_ptr<Bitmap> bitmap_;
    float bitmapScale_ = 0;
    Vec2 bitmapOrigin_{0, 0};
};

}  // namespace platform
