#pragma once

#include <memory>

#include "platform/gui/GComponent.h"

namespace Utils {

// The top-most layer of the UI root, for toasts and debug widgets. As large as the root and
// following its size; touches outside its children pass through.
class OverlayUILayer : public platform::GComponent {
public:
    // Made on first use and kept; made again once the kept one has been disposed with its root.
    static std::shared_ptr<OverlayUILayer> instance();
};

}  // namespace Utils
