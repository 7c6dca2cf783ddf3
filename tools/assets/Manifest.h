#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// assets/manifest.json: every engine asset by group, bundle, folder and name, and every UI
// package. An asset's bytes are an authored file or one the build generates; an asset or package
// description without either is addressed but not packed yet.
struct Manifest {
    struct Asset {
        std::string Folder;  // "Journey" or "ActorSkin/BaseTexture"; empty at the bundle's top
        std::string Name;
        std::string Type;
        std::string File;       // relative to the assets folder; empty when not authored yet
        std::string Generated;  // relative to the build's generated folder; empty when not generated
        bool Mapped = true;     // looked up by its name in Gen::AssetMap
        std::string RecordName;
    };
    struct Bundle {
        std::string Group;
        std::string Name;
        std::string FileName;  // 32 hexadecimal digits
        std::vector<Asset> Assets;
    };
    struct Package {
        std::string Name;
        std::string RecordName;
        std::string Desc;  // the package description file; empty when not authored yet
        std::string DescFileName;
        bool HasRes = false;
        std::string ResFileName;
        std::vector<Asset> Res;
    };

    std::vector<Bundle> Bundles;
    std::vector<Package> Packages;

    // Nothing, with the reason, when the manifest is not valid: unknown or missing members, a
    // record name or map key twice, the same name and type twice in one bundle.
    static std::optional<Manifest> Read(const std::filesystem::path& path, std::string& error);
};
