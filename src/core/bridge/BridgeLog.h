#pragma once

#include <string_view>

namespace MobileApp::Log {

// The bridge layer's own error log (the engine's error log, not the framework log).
void Error(std::string_view message);

}  // namespace MobileApp::Log
