#pragma once

#include <string_view>

namespace Base::Logging {

// The framework's error log: save files and configuration tables report their failures here.
class Log {
public:
    static void Error(std::string_view message);
};

}  // namespace Base::Logging
