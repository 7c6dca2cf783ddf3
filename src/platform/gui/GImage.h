#pragma once

#include "platform/gui/FillMethod.h"
#include "platform/gui/GObject.h"
#include "platform/gui/PackageItem.h"

namespace platform {

// Shows an image item of a package, a PNG or a drawn shape, stretched to the object's size and
// multiplied by its colour. A shape is drawn afresh for each size it is shown at. With a fill
// method the image shows only its fill amount, from the fill origin on.
class GImage : public GObject {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color);

    FillMethod GetFillMethod() const { return fill_.method; }
    void SetFillMethod(FillMethod method);
    FillOrigin GetFillOrigin() const { return fill_.origin; }
    // An origin across the method (Top for Horizontal) is taken as its counterpart (Left).
    void SetFillOrigin(FillOrigin origin);
    float FillAmount() const { return fill_.amount; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);

protected:
    GObject* HitTestLocal(Vec2 local) override;
    void DrawContent(Renderer& renderer, const Affine& toPixels, float alpha, bool grayed) override;
    void ConstructFromItem() override;
    void SetupFromChild(const ChildDesc& desc) override;

private:
    Color color_{255, 255, 255, 255};
    ImageFill fill_;
};

}  // namespace platform
