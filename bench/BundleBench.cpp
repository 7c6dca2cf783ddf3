// Start-up pieces beside the art decodes: the bundle of most assets this build packed opened (its
// index read; the assets are read when used), and the game's five fonts registered from their files.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/base/AssetBundle.h"
#include "platform/engine/RandomAccessFile.h"
#include "platform/gui/FontManager.h"

namespace {

namespace fs = std::filesystem;

// Opens each file of the folder and keeps the one with the highest asset count. The comparison is
// strict, so the first of two equal bundles stays and one without assets is never chosen. A
// missing folder sets the error code instead of throwing, and the empty path returned tells the
// caller to skip.
fs::path BundleOfMostAssets() {
    fs::path most;
    size_t mostAssets = 0;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(KLONDIKE_BINARY_DIR "/streaming/bundles", error)) {
        auto bundle = AssetBundle::Open(platform::RandomAccessFile::Open(entry.path()));
        if (bundle && bundle->Count() > mostAssets) {
            most = entry.path();
            mostAssets = bundle->Count();
        }
    }
    return most;
}

void BM_OpenBundleOfMostAssets(benchmark::State& state) {
    // Static, because the library may call this function several times while it settles the
    // iteration count, and the folder scan needs to run just once.
    static const fs::path path = BundleOfMostAssets();
    if (path.empty()) return state.SkipWithError("no bundles in the build folder");
    size_t assets = 0;
    for (auto _ : state) {
        // The bundle goes out of scope at the end of each iteration, so letting it go is timed
        // along with opening it.
        auto bundle = AssetBundle::Open(platform::RandomAccessFile::Open(path));
        if (!bundle) return state.SkipWithError("the bundle does not open");
        assets = bundle->Count();
    }
    state.counters["assets"] = static_cast<double>(assets);
    state.counters["file_KiB"] = static_cast<double>(fs::file_size(path)) / 1024.0;
}
BENCHMARK(BM_OpenBundleOfMostAssets)->Unit(benchmark::kMicrosecond);

void BM_RegisterFonts(benchmark::State& state) {
    std::vector<fs::path> fonts;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(KLONDIKE_BINARY_DIR "/generated/fonts", error))
        if (entry.path().extension() == ".ttf") fonts.push_back(entry.path());
    if (fonts.empty()) return state.SkipWithError("no fonts in the build folder");
    for (auto _ : state) {
        for (const auto& font : fonts) platform::FontManager::RegisterFontFile(font.stem().string(), font.string());
        // The reset is kept out of the timing. It runs after every pass, so no pass meets the
        // registrations of the one before.
        state.PauseTiming();
        platform::FontManager::ResetForTests();
        state.ResumeTiming();
    }
    state.counters["fonts"] = static_cast<double>(fonts.size());
}
BENCHMARK(BM_RegisterFonts)->Unit(benchmark::kMillisecond);

}  // namespace
