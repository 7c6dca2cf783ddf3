#include "core/utils/FormatUtils.h"

#include <cstdlib>

namespace Utils::UITool {
namespace {

// At least two digits after any sign.
std::string TwoDigits(int value) {
    const std::string digits = std::to_string(std::abs(static_cast<long long>(value)));
    return (value < 0 ? "-" : "") + (digits.size() < 2 ? "0" + digits : digits);
}

}  // namespace

std::string FormatUtils::ConvertSecondsToTimeFormat(int seconds) {
    return TwoDigits(seconds / 60) + ":" + TwoDigits(seconds % 60);
}

}  // namespace Utils::UITool
