/*
 * Forwards the bridge layer's error messages unchanged to the platform log.
 */
#include "core/bridge/BridgeLog.h"

#include "platform/engine/Log.h"

namespace MobileApp::Log {

void Error(std::string_view message) { platform::Log::Error(message); }

}  // namespace MobileApp::Log
