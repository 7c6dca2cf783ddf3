/*
 * Builds the bundle files that the manifest names: it reads the bytes of each asset, packs them,
 * enciphers the result when there is a key and writes it under the hashed file name. Engine
 * bundles come first, then the description and resources of each package, and the names written
 * are collected on the way. Stale bundles are removed and the project information is replaced only
 * after all of that has succeeded, so a failure while packing deletes nothing.
 */
#include "BundlePacker.h"

#include <cctype>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "BundleName.h"
#include "core/base/AssetBundle.h"
#include "core/base/Caesar.h"
#include "core/base/EncryptKey.h"
#include "core/base/ProjectInfo.h"
#include "core/base/Yaxx.h"

namespace fs = std::filesystem;

namespace {

// Sets `out` only on success. A file that cannot be opened fails the test, while an empty file is
// no error and gives empty data.
bool ReadAll(const fs::path& path, std::string& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) {
        error = "cannot read " + path.string();
        return false;
    }
    out = text.str();
    return true;
}

bool WriteAll(const fs::path& path, const std::string& data, std::string& error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << data;
    // Closed before the test, since buffered data may fail to reach the disk only when it is
    // flushed.
    out.close();
    if (!out) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

bool Collect(const std::vector<Manifest::Asset>& assets, const PackOptions& options,
             std::vector<AssetBundle::Asset>& out, std::string& error) {
    for (const auto& asset : assets) {
        if (asset.File.empty() && asset.Generated.empty()) continue;
        // The manifest reader refuses an asset with both sources, so an empty File here means that
        // Generated holds the path.
        const fs::path file =
            asset.File.empty() ? options.GeneratedDir / asset.Generated : options.AssetsDir / asset.File;
        AssetBundle::Asset packed{asset.Name, asset.Type, {}};
        if (!ReadAll(file, packed.Data, error)) return false;
        out.push_back(std::move(packed));
    }
    return true;
}

bool WriteBundle(const std::vector<AssetBundle::Asset>& assets, const std::string& fileName, const PackOptions& options,
                 std::string& error) {
    auto bytes = AssetBundle::Pack(assets, &error);
    if (!bytes) {
        // Pack has put its reason into `error`; the right-hand side reads it before the assignment
        // replaces it with the longer text.
        error = "bundle " + fileName + ": " + error;
        return false;
    }
    // Works on the packed bytes as a whole, so it has to follow Pack. One key serves all bundles
    // of a build.
    if (!options.Key.empty()) *bytes = Yaxx::EncryptBundle(*bytes, options.Key);
    return WriteAll(options.StreamingDir / "bundles" / fileName, *bytes, error);
}

bool IsProjectResource(const fs::path& file) {
    std::string name = file.filename().string();
    if (name.size() < 4) return false;
    // Lowering this copy makes the prefix test ignore case. The cast is needed because tolower is
    // undefined for negative char values.
    for (auto& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name.compare(0, 4, ProjectInfo::ResourcePrefix) == 0;
}

// The project information carrying the bundle key, enciphered under a key that its own name
// carries: the name is "yaxx" + the key text shifted back, as ProjectInfo::Load reads it.
bool WriteProjectInfo(const PackOptions& options, std::string& error) {
    std::error_code ec;
    fs::create_directories(options.ResourcesDir, ec);
    for (const auto& entry : fs::directory_iterator(options.ResourcesDir, ec)) {
        if (entry.is_regular_file() && IsProjectResource(entry.path())) fs::remove(entry.path(), ec);
    }
    // Stands after the removal, so that a build without a key also drops the information left by
    // an enciphered one.
    if (options.Key.empty()) return true;

    // The first 14 of the 32 hash digits. They depend on the bundle key alone, so the same key
    // gives the same resource name in every build.
    const std::string nameKey = BundleFileName("project-info:" + options.Key).substr(0, 14);
    nlohmann::ordered_json info = {{"102", options.Key}};
    std::string bytes = Yaxx::Encrypt(info.dump(), EncryptKey(nameKey).XxTeaKey());
    const std::string fileName =
        std::string(ProjectInfo::ResourcePrefix) + Caesar::Decrypt(nameKey, ProjectInfo::NameKeyShift) + ".bytes";
    return WriteAll(options.ResourcesDir / fileName, bytes, error);
}

}  // namespace

bool PackBundles(const Manifest& manifest, const PackOptions& options, std::string& error) {
    const fs::path bundlesDir = options.StreamingDir / "bundles";
    std::error_code ec;
    fs::create_directories(bundlesDir, ec);
    if (ec) {
        error = "cannot create " + bundlesDir.string() + ": " + ec.message();
        return false;
    }

    // File names made by this run; the clean-up at the end keeps exactly these, so each successful
    // WriteBundle must be followed by an insert.
    std::set<std::string> written;
    for (const auto& bundle : manifest.Bundles) {
        std::vector<AssetBundle::Asset> assets;
        if (!Collect(bundle.Assets, options, assets, error) || !WriteBundle(assets, bundle.FileName, options, error))
            return false;
        written.insert(bundle.FileName);
    }
    for (const auto& package : manifest.Packages) {
        std::vector<AssetBundle::Asset> desc;
        // A package without a description file still goes to WriteBundle, with an empty list, and
        // its name is kept like the others.
        if (!package.Desc.empty()) {
            desc.push_back({package.Name, "package", {}});
            if (!ReadAll(options.AssetsDir / package.Desc, desc.back().Data, error)) return false;
        }
        if (!WriteBundle(desc, package.DescFileName, options, error)) return false;
        written.insert(package.DescFileName);
        // Without a "res" list ResFileName is empty, so there is no file to write.
        if (!package.HasRes) continue;
        std::vector<AssetBundle::Asset> res;
        if (!Collect(package.Res, options, res, error) || !WriteBundle(res, package.ResFileName, options, error))
            return false;
        written.insert(package.ResFileName);
    }

    // Runs after the last bundle is written, when `written` is complete; any earlier it would
    // delete bundles that are still valid.
    for (const auto& entry : fs::directory_iterator(bundlesDir, ec)) {
        if (entry.is_regular_file() && !written.count(entry.path().filename().string())) fs::remove(entry.path(), ec);
    }
    return WriteProjectInfo(options, error);
}
