/*
 * Passes the framework's error messages on unchanged to the platform's log.
 */
#include "core/base/Log.h"

#include "platform/engine/Log.h"

namespace Base::Logging {

void Log::Error(std::string_view message) { platform::Log::Error(message); }

}  // namespace Base::Logging
