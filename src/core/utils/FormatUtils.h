#pragma once

#include <any>
#include <span>
#include <string>

#include "platform/engine/Log.h"

namespace Utils::UITool {

class FormatUtils {
public:
    // Minutes and seconds, each at least two digits: 3725 gives "62:05" (minutes are not capped).
    static std::string ConvertSecondsToTimeFormat(int seconds);

    // The element at `index` as a T, or the default when there is none. An element of another type
    // (an empty one included) logs the failed cast as an error and gives the default.
    template <class T>
    static T TryGetArgs(std::span<const std::any> args, int index, T defaultValue) {
        if (index < 0 || static_cast<std::size_t>(index) >= args.size()) return defaultValue;
        try {
            return std::any_cast<T>(args[static_cast<std::size_t>(index)]);
        } catch (const std::bad_any_cast& e) {
            platform::Log::Error(e.what());
            return defaultValue;
        }
    }
};

}  // namespace Utils::UITool
