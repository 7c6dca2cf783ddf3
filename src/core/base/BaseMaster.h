#pragma once

#include <memory>
#include <string_view>

#include "core/base/AssetLoader.h"
#include "core/base/ProjectInfo.h"
#include "core/session/SessionInfo.h"

// The base framework's facade, set up first at start-up: debug flag, project information, the
// asset loader and this launch's session.
class BaseMaster {
public:
    // This build's version.
    static constexpr std::string_view AppVersion = "1.0.0";

    // InitDebug, LoadProjectConfig, InitAssetLoader, CreateSessionInfo, in this order.
    static void Init();
    // Keeps the flag the command line set; without it, says how to turn it on.
    static void InitDebug();
    static void LoadProjectConfig();
    static void InitAssetLoader();
    // Loads the session record, marks a new user, day or version, stores the record when it
    // changed and publishes the launch as Session.
    static void CreateSessionInfo();

    static inline bool IsDebug = false;
    static inline ProjectInfo Project;
    static inline std::shared_ptr<::AssetLoader> AssetLoader;
    static inline SessionInfo Session;
};
