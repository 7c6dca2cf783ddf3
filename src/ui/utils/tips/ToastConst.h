#pragma once

#include <string>

namespace Managers::UI::Utils::Tips {

struct ToastConst {
    // The tip label's item.
    static inline const std::string TipsPath = "ui://Common/新通用提示";
    // Where a new tip appears, as a share of the UI root's height.
    static constexpr float TipsHeightPercent = 0.5f;
};

}  // namespace Managers::UI::Utils::Tips
