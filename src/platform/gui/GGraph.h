#pragma once

#include <memory>

#include "platform/gui/GObject.h"
#include "platform/gui/PackageItem.h"
#include "platform/gui/UINativeObject.h"

namespace platform {

// A filled rectangle with an optional border (also what modal layers are made of), or an empty
// placeholder; either can host an object the program draws itself. A rectangle takes touches,
// a placeholder lets them through.
class GGraph : public GObject {
public:
    // Becomes a rectangle of that size.
    void DrawRect(float width, float height, float lineSize, Color lineColor, Color fillColor);
    Color FillColor() const { return graph_.fill; }
    void SetColor(Color fill);
    bool IsRect() const { return graph_.rect; }

    // Drawn above the graph's own shape; told when the graph is shown or hidden.
    void SetNativeObject(std::shared_ptr<UINativeObject> native);
    const std::shared_ptr<UINativeObject>& NativeObject() const { return native_; }

protected:
    GObject* HitTestLocal(Vec2 local) override;
    void DrawContent(Renderer& renderer, const Affine& toPixels, float alpha, bool grayed) override;
    void OnVisibleChanged() override;
    void DisposeContent() override;
    void ConstructFromItem() override;
    void SetupFromChild(const ChildDesc& desc) override;

private:
    GraphDesc graph_{false};
    std::shared_ptr<UINativeObject> native_;
};

}  // namespace platform
