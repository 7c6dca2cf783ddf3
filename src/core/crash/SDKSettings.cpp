/*
 * Reads the two build configurations from a JSON resource into plain records. Instance loads and
 * parses the text, then passes the debug and release sub-objects through Read, and
 * GetCurrentConfiguration picks one of the two by the debug flag. Each failure along the way
 * leaves strings empty instead of raising an error.
 */
#include "core/crash/SDKSettings.h"

#include <nlohmann/json.hpp>

#include "core/base/BaseMaster.h"
#include "platform/engine/Resources.h"

namespace {

SDKConfiguration Read(const nlohmann::json& record) {
    SDKConfiguration out;
    if (!record.is_object()) return out;
    auto text = [&](const char* name, std::string& field) {
        if (auto found = record.find(name); found != record.end() && found->is_string())
            field = found->get<std::string>();
    };
    text("PackageName", out.PackageName);
    text("AdNetworkSdkKey", out.AdNetworkSdkKey);
    text("IOSManualProvisioningProfileID", out.IOSManualProvisioningProfileID);
    text("AdNetworkAppId", out.AdNetworkAppId);
    text("CrashReporterConfigFile", out.CrashReporterConfigFile);
    text("AttributionAppId", out.AttributionAppId);
    text("AttributionDevKey", out.AttributionDevKey);
    text("InterstitialAdUnitId", out.InterstitialAdUnitId);
    return out;
}

}  // namespace

SDKSettings SDKSettings::Instance() {
    SDKSettings settings;
    auto text = platform::Resources::LoadText("SdkSettings.json");
    if (!text) return settings;
    // With exceptions turned off, malformed text yields a discarded value, which is not an object.
    // The check below must come before value(), which throws on anything but an object.
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) return settings;
    settings.DebugConfiguration = Read(json.value("DebugConfiguration", nlohmann::json()));
    settings.ReleaseConfiguration = Read(json.value("ReleaseConfiguration", nlohmann::json()));
    return settings;
}

// The reference points into this object, so the SDKSettings must outlive its use.
const SDKConfiguration& SDKSettings::GetCurrentConfiguration() const {
    return BaseMaster::IsDebug ? DebugConfiguration : ReleaseConfiguration;
}
