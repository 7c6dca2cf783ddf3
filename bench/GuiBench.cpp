// Hit testing and drawing of a 500-object UI tree: 20 rows of 24 objects (shape images and
// rectangles, every other row turned slightly), drawn headless at the design size.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/gui/GComponent.h"
#include "platform/gui/GRoot.h"
#include "platform/gui/UIPackage.h"
#include "platform/render/Renderer.h"

namespace {

// Each row alternates twelve tiles and twelve rectangles at steps of 45, which leaves 5 between
// neighbours 40 wide. The last one starts at 1035 and ends at 1075, inside the row's width of
// 1080. With the row itself that makes 25 objects, so 20 rows give 500.
constexpr const char* kPackage = R"({"name": "Bench", "id": "bnch0001", "items": [
  {"id": "t", "name": "Tile", "type": "image", "width": 40, "height": 40,
   "shape": {"fill": "#3060c0", "border": 3, "borderColor": "#ffffff", "radius": 8}},
  {"id": "r", "name": "Row", "type": "component", "width": 1080, "height": 90, "opaque": false, "children": [
    {"item": "Tile", "x": 0}, {"type": "graph", "x": 45, "width": 40, "height": 40, "fill": "#c03030"},
    {"item": "Tile", "x": 90}, {"type": "graph", "x": 135, "width": 40, "height": 40, "fill": "#c03030"},
    {"item": "Tile", "x": 180}, {"type": "graph", "x": 225, "width": 40, "height": 40, "fill": "#c03030"},
    {"item": "Tile", "x": 270}, {"type": "graph", "x": 315, "width": 40, "height": 40, "fill": "#c03030"},
    {"item": "Tile", "x": 360}, {"type": "graph", "x": 405, "width": 40, "height": 40, "fill": "#c03030"},
    {"item": "Tile", "x": 450}, {"type": "graph", "x": 495, "width": 40, "height": 40, "fill": "#c03030"},
    {"item": "Tile", "x": 540}, {"type": "graph", "x": 585, "width": 40, "height": 40, "fill": "#c03030"},
    {"item": "Tile", "x": 630}, {"type": "graph", "x": 675, "width": 40, "height": 40, "fill": "#c03030"},
    {"item": "Tile", "x": 720}, {"type": "graph", "x": 765, "width": 40, "height": 40, "fill": "#c03030"},
    {"item": "Tile", "x": 810}, {"type": "graph", "x": 855, "width": 40, "height": 40, "fill": "#c03030"},
    {"item": "Tile", "x": 900}, {"type": "graph", "x": 945, "width": 40, "height": 40, "fill": "#c03030"},
    {"item": "Tile", "x": 990}, {"type": "graph", "x": 1035, "width": 40, "height": 40, "fill": "#c03030"}]}]})";

// Both benchmarks draw on the one root instance, so the flag keeps a second call, or a repeated
// run of the same benchmark, from adding the package and the rows again.
platform::GRoot& Tree() {
    static bool built = false;
    auto& root = platform::GRoot::Instance();
    if (!built) {
        built = true;
        platform::UIPackage::AddPackage(kPackage, nullptr);
        for (int row = 0; row < 20; ++row) {
            auto component = platform::UIPackage::CreateObject("Bench", "Row");
            // Rows are 90 high and 92 apart. The last one, row 19, starts at 40 + 19 * 92 = 1788
            // and ends at 1878 before any turning, still on a screen 1920 high.
            component->SetXY(0, 40.0f + row * 92.0f);
            if (row % 2) component->SetRotation(2);
            root.AddChild(component);
        }
    }
    return root;
}

void BM_HitTest(benchmark::State& state) {
    auto& root = Tree();
    int i = 0;
    for (auto _ : state) {
        // The steps 37 and 53 share no factor with 1080 and 1920, so the points spread over the
        // whole screen, hitting objects and gaps alike, and repeat only after 17280 iterations. At
        // i = 30 the point is (30, 1590).
        const float x = static_cast<float>((i * 37) % 1080), y = static_cast<float>((i * 53) % 1920);
        benchmark::DoNotOptimize(root.HitTest({x, y}));
        ++i;
    }
}
BENCHMARK(BM_HitTest);

void BM_RenderHeadless(benchmark::State& state) {
    auto& root = Tree();
    auto renderer = platform::Renderer::Headless(1080, 1920, nullptr);
    root.Render(*renderer);  // textures made once
    for (auto _ : state) {
        // Clearing the surface is part of the timed frame, and it keeps each draw from landing on
        // the pixels of the last.
        renderer->Clear({0, 0, 0, 255});
        root.Render(*renderer);
    }
}
BENCHMARK(BM_RenderHeadless)->Unit(benchmark::kMillisecond);

}  // namespace
