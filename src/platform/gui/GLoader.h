#pragma once

#include <memory>
#include <string>

#include "platform/gui/FillType.h"
#include "platform/gui/GObject.h"
#include "platform/gui/PackageItem.h"

namespace platform {

class GComponent;

// Shows what a URL names: an image item, drawn fitted by the fill mode and alignment, or a
// component-kind item, built and hosted inside the loader (Component() gives it). The hosted
// component has no parent; the loader is its display parent.
class GLoader : public GObject {
public:
    const std::string& Url() const { return desc_.url; }
    // An unknown URL shows nothing and is logged.
    void SetUrl(const std::string& url);
    std::string Icon() const override { return desc_.url; }
    void SetIcon(const std::string& url) override { SetUrl(url); }

    FillType Fill() const { return desc_.fill; }
    void SetFill(FillType fill);
    AlignType Align() const { return desc_.align; }
    void SetAlign(AlignType align);
    VertAlignType VerticalAlign() const { return desc_.verticalAlign; }
    void SetVerticalAlign(VertAlignType align);
    // Multiplies an image's colours.
    Color GetColor() const { return color_; }
    void SetColor(Color color);

    const std::shared_ptr<GComponent>& Component() const { return content_; }

    GLoader() = default;
    ~GLoader() override;

protected:
    GObject* HitTestLocal(Vec2 local) override;
    void DrawContent(Renderer& renderer, const Affine& toPixels, float alpha, bool grayed) override;
    void OnSizeChanged() override { UpdateLayout(); }
    void ForEachDisplayChild(const std::function<void(GObject&)>& visit) override;
    void DisposeContent() override { ClearContent(); }
    void ConstructFromItem() override;
    void SetupFromChild(const ChildDesc& desc) override;

private:
    void LoadContent();
    void ClearContent();
    void UpdateLayout();

    LoaderDesc desc_;
    Color color_{255, 255, 255, 255};
    std::shared_ptr<const PackageItem> image_;
    std::shared_ptr<GComponent> content_;
    Vec2 imageOffset_{0, 0}, imageSize_{0, 0};
};

}  // namespace platform
