#pragma once

#include <string>

// The platform services' build settings. Their values live only in the "SdkSettings" resource; none are
// authored in code. Nothing in the game reads them at run time.
struct SDKConfiguration {
    std::string PackageName;
    std::string AdNetworkSdkKey;
    std::string IOSManualProvisioningProfileID;
    std::string AdNetworkAppId;
    std::string CrashReporterConfigFile;
    std::string AttributionAppId;
    std::string AttributionDevKey;
    std::string InterstitialAdUnitId;
};

struct SDKSettings {
    SDKConfiguration DebugConfiguration;
    SDKConfiguration ReleaseConfiguration;

    // Loaded from the resources on every access; a missing or broken resource gives empty records.
    static SDKSettings Instance();
    // The debug record under the framework's debug flag, else the release record.
    const SDKConfiguration& GetCurrentConfiguration() const;
};
