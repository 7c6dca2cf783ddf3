#pragma once

#include "platform/gui/GObject.h"

namespace platform {

// Shows an image item of a package, a PNG or a drawn shape, stretched to the object's size and
// multiplied by its colour. A shape is drawn afresh for each size it is shown at.
class GImage : public GObject {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color);

protected:
    GObject* HitTestLocal(Vec2 local) override;
    void DrawContent(Renderer& renderer, const Affine& toPixels, float alpha, bool grayed) override;
    void ConstructFromItem() override;
    void SetupFromChild(const ChildDesc& desc) override;

private:
    Color color_{255, 255, 255, 255};
};

}  // namespace platform
