/*
 * Passes the address to the platform's opener and returns its answer unchanged.
 */
#include "core/utils/WebPageHelper.h"

#include "platform/engine/UrlOpener.h"

namespace Utils {

bool WebPageHelper::ShowWebPage(const std::string& url) { return platform::UrlOpener::Open(url); }

}  // namespace Utils
