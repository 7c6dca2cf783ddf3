#pragma once

#include "platform/render/Affine.h"
#include "platform/render/Renderer.h"

namespace platform {

// Something the program draws itself inside the UI tree (particles, the win figure), hosted by
// a graph at the graph's place, size and alpha.
class UINativeObject {
public:
    virtual ~UINativeObject() = default;
    // `toPixels` maps the graph's local coordinates to output pixels.
    virtual void Draw(Renderer& renderer, const Affine& toPixels, float alpha) = 0;
    // The hosting graph was shown or hidden.
    virtual void SetActive(bool active) { (void)active; }
    // Still moving: what it draws changes from frame to frame.
    virtual bool Animating() const { return false; }
};

}  // namespace platform
