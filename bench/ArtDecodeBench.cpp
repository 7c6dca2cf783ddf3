// Start-up cost of art: a card face decoded from its PNG, and the copy at the size a card is drawn
// at in the portrait window, which is all a card face keeps after its first draw; the same for the
// loading page's background, and the launch pictures the window shows before it.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/engine/FileIO.h"
#include "platform/render/Bitmap.h"

namespace {

// A file of the build folder; empty when the build has none.
std::string Built(const std::string& name) {
    return platform::ReadFile(KLONDIKE_BINARY_DIR "/" + name).value_or(std::string());
}

std::string Art(const char* name) { return Built(std::string("generated/art/") + name); }

const std::string& FaceBytes() {
    static const std::string bytes = Art("FrontHeart7_##.png");
    return bytes;
}

const std::string& BackgroundBytes() {
    static const std::string bytes = Art("Loading_Bg.png");
    return bytes;
}

void BM_DecodeFace(benchmark::State& state) {
    if (FaceBytes().empty()) return state.SkipWithError("no card art in the build folder");
    for (auto _ : state) benchmark::DoNotOptimize(platform::Bitmap::FromPng(FaceBytes(), nullptr));
}
BENCHMARK(BM_DecodeFace)->Unit(benchmark::kMicrosecond);

void BM_DecodeFaceAtDrawnSize(benchmark::State& state) {
    if (FaceBytes().empty()) return state.SkipWithError("no card art in the build folder");
    for (auto _ : state) benchmark::DoNotOptimize(platform::Bitmap::FromPng(FaceBytes(), 74, 111, nullptr));
}
BENCHMARK(BM_DecodeFaceAtDrawnSize)->Unit(benchmark::kMicrosecond);

void BM_DecodeLoadingBackground(benchmark::State& state) {
    if (BackgroundBytes().empty()) return state.SkipWithError("no loading background in the build folder");
    for (auto _ : state) benchmark::DoNotOptimize(platform::Bitmap::FromPng(BackgroundBytes(), nullptr));
}
BENCHMARK(BM_DecodeLoadingBackground)->Unit(benchmark::kMillisecond);

// At the 540x960 of the default window.
void BM_DecodeLoadingBackgroundAtDrawnSize(benchmark::State& state) {
    if (BackgroundBytes().empty()) return state.SkipWithError("no loading background in the build folder");
    for (auto _ : state) benchmark::DoNotOptimize(platform::Bitmap::FromPng(BackgroundBytes(), 540, 960, nullptr));
}
BENCHMARK(BM_DecodeLoadingBackgroundAtDrawnSize)->Unit(benchmark::kMillisecond);

// The loading page's title at the 410x280 of the default window.
void BM_DecodeLoadingTitleAtDrawnSize(benchmark::State& state) {
    static const std::string bytes = Art("Loading_Title.png");
    if (bytes.empty()) return state.SkipWithError("no loading title in the build folder");
    for (auto _ : state) benchmark::DoNotOptimize(platform::Bitmap::FromPng(bytes, 410, 280, nullptr));
}
BENCHMARK(BM_DecodeLoadingTitleAtDrawnSize)->Unit(benchmark::kMillisecond);

// Both launch pictures, at the size the default window shows them.
void BM_DecodeLaunchPictures(benchmark::State& state) {
    static const std::string background = Built("launch-background.png"), logo = Built("launch-logo.png");
    if (background.empty() || logo.empty()) return state.SkipWithError("no launch pictures in the build folder");
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::Bitmap::FromPng(background, 540, 960, nullptr));
        benchmark::DoNotOptimize(platform::Bitmap::FromPng(logo, 410, 400, nullptr));
    }
}
BENCHMARK(BM_DecodeLaunchPictures)->Unit(benchmark::kMillisecond);

}  // namespace
