// Start-up cost of card art: a face decoded from its PNG, and the copy at the size a card is drawn
// at in the portrait window, which is all a card face keeps after its first draw.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/engine/FileIO.h"
#include "platform/render/Bitmap.h"

namespace {

const std::string& FaceBytes() {
    static const std::string bytes =
        platform::ReadFile(KLONDIKE_BINARY_DIR "/generated/art/FrontHeart7_##.png").value_or(std::string());
    return bytes;
}

void BM_DecodeFace(benchmark::State& state) {
    if (FaceBytes().empty()) return state.SkipWithError("no card art in the build folder");
    for (auto _ : state) benchmark::DoNotOptimize(platform::Bitmap::FromPng(FaceBytes(), nullptr));
}
BENCHMARK(BM_DecodeFace)->Unit(benchmark::kMicrosecond);

void BM_DecodeFaceAtDrawnSize(benchmark::State& state) {
    if (FaceBytes().empty()) return state.SkipWithError("no card art in the build folder");
    for (auto _ : state) {
        auto full = platform::Bitmap::FromPng(FaceBytes(), nullptr);
        benchmark::DoNotOptimize(full->Scaled(74, 111));
    }
}
BENCHMARK(BM_DecodeFaceAtDrawnSize)->Unit(benchmark::kMicrosecond);

}  // namespace
