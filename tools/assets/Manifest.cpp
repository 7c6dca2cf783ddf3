/*
 * Reads the JSON manifest into plain structs and checks it as it goes. Parse walks bundles and
 * then packages, using small helpers that throw Invalid with the place and reason; Read catches it
 * and turns it into an error text, so callers see no exception for a bad manifest. File names and
 * record names are worked out here once, and the packer and the table writer take them as they
 * are. Uniqueness is checked here too, because those later steps do not test it again.
 */
#include "Manifest.h"

#include <fstream>
#include <initializer_list>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "BundleName.h"

namespace {

using Json = nlohmann::ordered_json;

// Thrown by the helpers below and caught in Read; it does not leave this file.
struct Invalid {
    std::string reason;
};

// Called on an object before its members are read: it proves that the value is an object and stops
// a misspelt optional member, such as "maped", from being silently ignored.
void Only(const Json& object, std::initializer_list<const char*> members, const std::string& where) {
    if (!object.is_object()) throw Invalid{where + ": expected an object"};
    for (const auto& [name, value] : object.items()) {
        bool known = false;
        for (const char* member : members) known = known || name == member;
        if (!known) throw Invalid{where + ": unknown member \"" + name + "\""};
    }
}

// An optional member may be absent or an empty text, and both give an empty string. A required one
// must be there and hold at least one character; a value that is not a string is refused in either
// case.
std::string Text(const Json& object, const char* member, const std::string& where, bool required) {
    auto found = object.find(member);
    if (found == object.end()) {
        if (required) throw Invalid{where + ": missing \"" + member + "\""};
        return {};
    }
    if (!found->is_string() || (required && found->get<std::string>().empty()))
        throw Invalid{where + ": \"" + member + "\" must be a non-empty text"};
    return found->get<std::string>();
}

// Returns a reference into the parsed document, so the result is valid only as long as `object`
// lives. An empty list is accepted.
const Json& List(const Json& object, const char* member, const std::string& where) {
    auto found = object.find(member);
    if (found == object.end() || !found->is_array()) throw Invalid{where + ": \"" + member + "\" must be a list"};
    return *found;
}

Manifest::Asset ReadAsset(const Json& json, const std::string& where) {
    Only(json, {"folder", "name", "type", "file", "generated", "mapped"}, where);
    Manifest::Asset asset;
    asset.Folder = Text(json, "folder", where, false);
    asset.Name = Text(json, "name", where, true);
    asset.Type = Text(json, "type", where, true);
    asset.File = Text(json, "file", where, false);
    asset.Generated = Text(json, "generated", where, false);
    // One asset has one source of bytes. Having neither is allowed, and the packer then skips the
    // asset.
    if (!asset.File.empty() && !asset.Generated.empty()) throw Invalid{where + ": both \"file\" and \"generated\""};
    if (auto mapped = json.find("mapped"); mapped != json.end()) {
        if (!mapped->is_boolean()) throw Invalid{where + ": \"mapped\" must be true or false"};
        asset.Mapped = mapped->get<bool>();
    }
    return asset;
}

// Two assets of one bundle may share a name only when their types differ.
void CheckUnique(const std::vector<Manifest::Asset>& assets, const std::string& where) {
    std::set<std::pair<std::string, std::string>> seen;
    for (const auto& asset : assets) {
        if (!seen.emplace(asset.Name, asset.Type).second)
            throw Invalid{where + ": asset \"" + asset.Name + "\" of type \"" + asset.Type + "\" twice"};
    }
}

Manifest Parse(const Json& root) {
    Only(root, {"bundles", "packages"}, "manifest");
    Manifest manifest;
    // Shared by bundles and packages. Record names all become members of one generated struct,
    // keys all go into one map, and labels decide the file names, so each must be unique over the
    // whole manifest.
    std::set<std::string> records, keys, labels;

    for (const auto& json : List(root, "bundles", "manifest")) {
        // Counts from zero: the second entry reports as "bundle 1". Once group and name are known,
        // messages use the label instead.
        const std::string where = "bundle " + std::to_string(manifest.Bundles.size());
        Only(json, {"group", "bundle", "assets"}, where);
        Manifest::Bundle bundle;
        bundle.Group = Text(json, "group", where, true);
        bundle.Name = Text(json, "bundle", where, true);
        const std::string label = bundle.Group + "/" + bundle.Name;
        if (!labels.insert(label).second) throw Invalid{"bundle " + label + " twice"};
        // Hashed from "group/bundle", so renaming either one changes the file name, while adding
        // assets does not.
        bundle.FileName = BundleFileName(label);
        for (const auto& assetJson : List(json, "assets", label)) {
            auto asset = ReadAsset(assetJson, label + " asset " + std::to_string(bundle.Assets.size()));
            asset.RecordName = RecordName(bundle.Group, bundle.Name, asset.Folder, asset.Name);
            // The record name leaves out the type, so two assets with the same folder and name
            // clash here even if their types differ. Texts that differ only in replaced
            // characters, such as "a-b" and "a_b", clash as well.
            if (!records.insert(asset.RecordName).second) throw Invalid{"record name " + asset.RecordName + " twice"};
            // The key is the bare asset name, without group or folder. Of several assets with one
            // name, at most one may be mapped; the others need "mapped": false.
            if (asset.Mapped && !keys.insert(asset.Name).second)
                throw Invalid{"asset map key " + asset.Name + " twice"};
            bundle.Assets.push_back(std::move(asset));
        }
        CheckUnique(bundle.Assets, label);
        manifest.Bundles.push_back(std::move(bundle));
    }

    for (const auto& json : List(root, "packages", "manifest")) {
        const std::string where = "package " + std::to_string(manifest.Packages.size());
        Only(json, {"name", "desc", "res"}, where);
        Manifest::Package package;
        package.Name = Text(json, "name", where, true);
        package.RecordName = Identifier(package.Name);
        package.Desc = Text(json, "desc", where, false);
        const std::string label = "ui/" + package.Name;
        // A bundle "X" in group "ui" has the same label as package "X" and would get the same file
        // name, so whichever is read second is refused.
        if (!labels.insert(label).second || !records.insert(package.RecordName).second)
            throw Invalid{"package " + package.Name + " twice"};
        package.DescFileName = BundleFileName(label);
        // An empty list differs from a missing one: it sets HasRes, and the packer then writes a
        // resource bundle for it.
        if (json.contains("res")) {
            package.HasRes = true;
            package.ResFileName = BundleFileName(label + "_res");
            // These assets get no record name and no map key, so "mapped" has no effect on them.
            // Only name and type together must be unique.
            for (const auto& assetJson : List(json, "res", label))
                package.Res.push_back(ReadAsset(assetJson, label + " res " + std::to_string(package.Res.size())));
            CheckUnique(package.Res, label);
        }
        manifest.Packages.push_back(std::move(package));
    }
    return manifest;
}

}  // namespace

std::optional<Manifest> Manifest::Read(const std::filesystem::path& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path.string();
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    // The last argument turns parse exceptions off; bad or empty text gives a discarded value,
    // tested next.
    Json root = Json::parse(text.str(), nullptr, false);
    if (root.is_discarded()) {
        error = path.string() + " is not valid JSON";
        return std::nullopt;
    }
    try {
        return Parse(root);
    } catch (const Invalid& invalid) {
        error = path.string() + ": " + invalid.reason;
        return std::nullopt;
    }
}
