#pragma once

#include "core/DeviceOrientationChecker.h"
#include "platform/gui/GObject.h"
#include "services/ad/AdHandler.h"

namespace Managers::UI::Utils {

// A screen's room for the top banner: the banner's margin in portrait, nothing in landscape.
inline void FitBannerTarget(platform::GObject* bannerTarget) {
    if (!bannerTarget) return;
    bannerTarget->SetHeight(::Utils::DeviceOrientationChecker::IsVertical() ? Handlers::AdHandler::GetBannerMarginTop()
                                                                            : 0);
}

}  // namespace Managers::UI::Utils
