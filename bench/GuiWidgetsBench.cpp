// Text and list costs: laying out a score line as its value changes, wrapping a paragraph in French
// and in Arabic (ordered by the bidirectional algorithm, shaped right to left), drawing a paragraph's
// pixels, and scrolling a virtual list of 120 rows (objects handed from row to row and rendered).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/gui/FontManager.h"
#include "platform/gui/GList.h"
#include "platform/gui/GTextField.h"
#include "platform/gui/UIPackage.h"

namespace {

// The list fills itself with Row through defaultItem, and the scroll benchmark finds the "title"
// child by name, so these names must change together with the code below.
constexpr const char* kPackage = R"({"name": "BenchWidgets", "id": "bnch0002", "items": [
  {"id": "r", "name": "Row", "type": "component", "width": 480, "height": 90, "children": [
    {"name": "bg", "type": "graph", "width": 480, "height": 84, "fill": "#e0e0e0"},
    {"name": "title", "type": "text", "x": 20, "y": 24, "fontSize": 32}]},
  {"id": "l", "name": "List", "type": "list", "width": 480, "height": 480, "defaultItem": "Row"}]})";

// The library may call a benchmark function several times while it settles the iteration count,
// and each benchmark here calls this first; the static flag keeps the font and package
// registration to one per process.
void Setup() {
    static bool done = false;
    if (done) return;
    done = true;
    platform::FontManager::RegisterFontFile("Sans", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    platform::UIPackage::AddPackage(kPackage, nullptr);
}

void BM_TextLayout(benchmark::State& state) {
    Setup();
    platform::GTextField field;
    field.SetTextFormat({"Sans", 40});
    int score = 0;
    // The counter makes each string differ from the one before, so no iteration sets a text the
    // field already holds.
    for (auto _ : state) field.SetText("Score " + std::to_string(++score));
}
BENCHMARK(BM_TextLayout);

void BM_TextWrapParagraph(benchmark::State& state) {
    Setup();
    platform::GTextField field;
    field.SetTextFormat({"Sans", 36});
    field.SetAutoSize(platform::AutoSizeType::Height);
    field.SetWidth(600);
    // Argument 0 picks the French text and 1 the Arabic, matching the two Arg calls at the
    // registration.
    const std::string text =
        state.range(0) ? "امشِ في درب الشتاء: اربح مستوياته الـ 30 واجمع كل اللوحات في الطريق."
                       : "Parcourez le sentier d'hiver : gagnez ses 30 niveaux et collectionnez tous les tableaux.";
    int round = 0;
    // The suffix alternates 1, 0, 1, 0, so consecutive texts differ while their length stays the
    // same, unlike a growing counter.
    for (auto _ : state) field.SetText(text + std::to_string(++round % 2));
    state.SetLabel(state.range(0) ? "Arabic" : "French");
}
BENCHMARK(BM_TextWrapParagraph)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_TextRender(benchmark::State& state) {
    Setup();
    platform::GTextField field;
    field.SetTextFormat({"Sans", 36});
    field.SetAutoSize(platform::AutoSizeType::Height);
    field.SetWidth(1000);
    // Set once outside the loop, so the iterations repeat the drawing of one unchanged text.
    field.SetText(
        "Goal: collect every card of the suit in order, from the ace up to the king, before the time runs out.");
    for (auto _ : state) {
        platform::Vec2 origin;
        benchmark::DoNotOptimize(field.Layout().Render(1, field.GetTextFormat(), true, &origin));
    }
}
BENCHMARK(BM_TextRender)->Unit(benchmark::kMicrosecond);

void BM_VirtualListScroll(benchmark::State& state) {
    Setup();
    // The cast is unchecked and relies on "List" being declared with type "list" in kPackage.
    auto list = std::static_pointer_cast<platform::GList>(platform::UIPackage::CreateObject("BenchWidgets", "List"));
    // Runs for rows as they are rendered, so the child lookup and the new title text count towards
    // the scroll time.
    list->SetItemRenderer([](int index, const std::shared_ptr<platform::GObject>& item) {
        item->As<platform::GComponent>()->GetChild("title")->SetText("Row " + std::to_string(index));
    });
    list->SetVirtual();
    list->SetNumItems(120);
    platform::ScrollPane* pane = list->GetScrollPane();
    float pos = 0;
    for (auto _ : state) {
        // Half of a 90-unit row per step, so a row boundary is crossed about every second
        // iteration; passing the content's end jumps back to the top, which changes all the
        // visible rows at once.
        pos += 45;
        if (pos > pane->ContentHeight()) pos = 0;
        pane->SetPosY(pos);
    }
}
BENCHMARK(BM_VirtualListScroll)->Unit(benchmark::kMicrosecond);

}  // namespace
