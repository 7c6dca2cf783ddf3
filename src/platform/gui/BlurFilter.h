#pragma once

namespace platform {

// Blurs a component: it is drawn into a texture reduced by 1 + 16 x blurSize in each direction
// (by way of half size) and that texture is drawn smoothly stretched back over the component,
// again by way of half size.
struct BlurFilter {
    float blurSize = 1;
};

}  // namespace platform
