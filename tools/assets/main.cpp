// The asset pipeline, run by the build:
//   klondike_assets generate <manifest> <out dir> <stamp>
//       writes the address tables (AssetAddresses, AssetMap) into <out dir>
//   klondike_assets pack <manifest> <assets dir> <streaming dir> <resources dir> <key file> <stamp>
//       packs the bundles; a non-empty first line in <key file> enciphers them. Generated files
//       are read from the build's generated folder, "generated" beside <streaming dir>.
// Each touches <stamp> when it succeeds.
#include <cstdio>
#include <fstream>
#include <string>

#include "AddressTables.h"
#include "BundlePacker.h"
#include "Manifest.h"

namespace {

int Fail(const std::string& message) {
    std::fprintf(stderr, "klondike_assets: %s\n", message.c_str());
    return 1;
}

bool Touch(const std::filesystem::path& stamp) {
    std::ofstream out(stamp, std::ios::trunc);
    return static_cast<bool>(out);
}

std::string ReadKey(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string key;
    std::getline(in, key);
    while (!key.empty() && (key.back() == '\r' || key.back() == ' ')) key.pop_back();
    return key;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (!((command == "generate" && argc == 5) || (command == "pack" && argc == 8))) {
        return Fail(
            "usage: klondike_assets generate <manifest> <out dir> <stamp>\n"
            "       klondike_assets pack <manifest> <assets dir> <streaming dir> <resources dir> <key file> <stamp>");
    }
    std::string error;
    auto manifest = Manifest::Read(argv[2], error);
    if (!manifest) return Fail(error);

    if (command == "generate") {
        if (!WriteAddressTables(*manifest, argv[3], error)) return Fail(error);
        return Touch(argv[4]) ? 0 : Fail(std::string("cannot write ") + argv[4]);
    }
    const std::filesystem::path streaming = argv[4];
    PackOptions options{argv[3], streaming.parent_path() / "generated", streaming, argv[5], ReadKey(argv[6])};
    if (!PackBundles(*manifest, options, error)) return Fail(error);
    return Touch(argv[7]) ? 0 : Fail(std::string("cannot write ") + argv[7]);
}
