/*
 * Turns a parsed manifest into four C++ files: the declarations and definitions of the address
 * records, and a lookup from asset name to record. Each builder returns a whole file as text in
 * memory, and WriteAddressTables passes these texts one after another to WriteIfChanged. The files
 * lean on each other: the map refers to records by the RecordName that the other two declare and
 * define, so a change to how that name is printed has to be made in all three builders.
 */
#include "AddressTables.h"

#include <fstream>
#include <sstream>

namespace {

constexpr const char* kBanner =
    "// Generated from assets/manifest.json by tools/assets; edit the manifest, not this file.\n";

// Escapes quotes and backslashes and copies other characters as they are: a"b comes out as "a\"b".
std::string Quote(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string AddressesHeader(const Manifest& manifest) {
    std::ostringstream out;
    out << kBanner << "#pragma once\n\n#include \"core/res/AssetAddress.h\"\n\nnamespace Gen {\n\n"
        << "// Every UI package and engine asset the program loads.\nstruct AssetAddresses {\n"
        << "    static constexpr bool IsEditorOnly = false;\n\n";
    // RecordName is printed bare as a member name. Packages and assets share one struct, so it
    // must be a valid identifier and unique across both.
    for (const auto& package : manifest.Packages)
        out << "    static const UIPackageAddress " << package.RecordName << ";\n";
    for (const auto& bundle : manifest.Bundles) {
        out << "\n";
        for (const auto& asset : bundle.Assets)
            out << "    static const EngineAssetAddress " << asset.RecordName << ";\n";
    }
    out << "};\n\n}  // namespace Gen\n";
    return out.str();
}

std::string AddressesSource(const Manifest& manifest) {
    std::ostringstream out;
    out << kBanner << "#include \"core/assets/AssetAddresses.h\"\n\nnamespace Gen {\n\n";
    // Visits the same records as AddressesHeader, so each declared static member gets its one
    // definition.
    for (const auto& package : manifest.Packages) {
        out << "const UIPackageAddress AssetAddresses::" << package.RecordName << "{\"\", "
            << Quote(package.DescFileName) << ", " << Quote(package.ResFileName) << "};\n";
    }
    for (const auto& bundle : manifest.Bundles) {
        out << "\n";
        for (const auto& asset : bundle.Assets) {
            out << "const EngineAssetAddress AssetAddresses::" << asset.RecordName << "{" << Quote(bundle.FileName)
                << ", \"\", " << Quote(asset.Name) << "};\n";
        }
    }
    out << "\n}  // namespace Gen\n";
    return out.str();
}

std::string MapHeader() {
    std::ostringstream out;
    out << kBanner
        << "#pragma once\n\n#include <string_view>\n\n#include \"core/res/AssetAddress.h\"\n\nnamespace Gen {\n\n"
        << "// Engine assets by key (the asset's name).\nstruct AssetMap {\n"
        << "    // Null for a key the map does not hold.\n"
        << "    static const EngineAssetAddress* GetAddress(std::string_view key);\n};\n\n}  // namespace Gen\n";
    return out.str();
}

std::string MapSource(const Manifest& manifest) {
    std::ostringstream out;
    // The emitted map is built on the first lookup. It holds only the records' addresses, and its
    // string_view keys point at string literals, which last as long as the program.
    out << kBanner
        << "#include \"core/assets/AssetMap.h\"\n\n#include <unordered_map>\n\n#include \"core/assets/AssetAddresses.h\"\n\n"
        << "namespace Gen {\n\nconst EngineAssetAddress* AssetMap::GetAddress(std::string_view key) {\n"
        << "    static const std::unordered_map<std::string_view, const EngineAssetAddress*> map = {\n";
    for (const auto& bundle : manifest.Bundles) {
        for (const auto& asset : bundle.Assets) {
            // An unmapped asset keeps its record but is not found by name.
            if (asset.Mapped)
                out << "        {" << Quote(asset.Name) << ", &AssetAddresses::" << asset.RecordName << "},\n";
        }
    }
    out << "    };\n    auto found = map.find(key);\n    return found == map.end() ? nullptr : found->second;\n}\n\n"
        << "}  // namespace Gen\n";
    return out.str();
}

// Leaves a file that already holds the text alone, so an unchanged manifest recompiles nothing.
bool WriteIfChanged(const std::filesystem::path& path, const std::string& text, std::string& error) {
    {
        // The inner scope closes the reader before the file is reopened for truncation. A missing
        // file fails the stream test and so gets written.
        std::ifstream in(path, std::ios::binary);
        std::stringstream current;
        current << in.rdbuf();
        if (in && current.str() == text) return true;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the buffer, so a late write error shows in the test below.
    out.close();
    if (!out) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

}  // namespace

bool WriteAddressTables(const Manifest& manifest, const std::filesystem::path& outDir, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(outDir, ec);
    // The code is tested because create_directories also returns false for a folder that already
    // exists.
    if (ec) {
        error = "cannot create " + outDir.string() + ": " + ec.message();
        return false;
    }
    // Stops at the first failure, so the error names that file; those written before it stay.
    return WriteIfChanged(outDir / "AssetAddresses.h", AddressesHeader(manifest), error) &&
           WriteIfChanged(outDir / "AssetAddresses.cpp", AddressesSource(manifest), error) &&
           WriteIfChanged(outDir / "AssetMap.h", MapHeader(), error) &&
           WriteIfChanged(outDir / "AssetMap.cpp", MapSource(manifest), error);
}
