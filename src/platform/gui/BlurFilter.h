#pragma once

namespace platform {

// Blurs a component: it is drawn into a texture reduced by 1 + 16 x blurSize in each direction
// and that texture is drawn smoothly stretched back over the component.
struct BlurFilter {
    float blurSize = 1;
};

}  // namespace platform
