/*
 * Helpers for the Journey dialogs that look up texts, blur and close dialogs, and turn Journey
 * data into display strings. They keep no state: open dialogs are found through DialogManager,
 * granted pieces through JourneyManager::journeyData.
 */
#include "ui/journey/JourneyUITool.h"

#include <cstdio>

#include "core/lang/LanguageMgr.h"
#include "journey/JourneyManager.h"
#include "platform/engine/WallClock.h"
#include "platform/gui/Transition.h"
#include "platform/json/TextFormat.h"
#include "ui/journey/JourneyCollectionUI.h"
#include "ui/journey/JourneyMainUI.h"
#include "ui/utils/DialogManager.h"

namespace Modules::Journey::UI::JourneyUITool {

std::string LanguageText(const std::string& key) { return ::LanguageMgr::Instance().GetLanguageText(key); }

void SetBlur(Managers::UI::Utils::Dialog& dialog, bool blur) {
    if (const auto& content = dialog.contentPane())
        content->SetFilter(blur ? std::optional<platform::BlurFilter>(platform::BlurFilter{0.25f}) : std::nullopt);
}

void BlurScreensUnderTip(bool blur) {
    auto& dialogs = Managers::UI::Utils::DialogManager::instance();
    if (auto map = dialogs.GetDialog<JourneyMainUI>()) map->SetBlur(blur);
    if (auto collection = dialogs.GetDialog<JourneyCollectionUI>()) collection->SetBlur(blur);
}

void PlayOutThenDispose(Managers::UI::Utils::Dialog& dialog) {
    const auto& content = dialog.contentPane();
    auto* out = content ? content->GetTransition("out") : nullptr;
    if (!out) {
        if (!dialog.IsDisposed()) dialog.Dispose();
        return;
    }
    // The callback holds the dialog weakly, so a playing transition does not keep it alive, and a
    // dialog that is gone or already disposed by then is left alone.
    out->Play([weak = std::weak_ptr<platform::GObject>(dialog.shared_from_this())] {
        if (auto self = weak.lock(); self && !self->IsDisposed()) self->Dispose();
    });
}

// Two activities with 3 and 5 pieces give "8"; an empty map gives "0".
std::string TotalPieces() {
    std::size_t total = 0;
    for (const auto& [id, progress] : JourneyManager::journeyData.journeyActivityDataMap)
        total += progress.getCollectionItemDataList.size();
    return platform::Format("{0}", total);
}

// The instant is converted to local time first, so the day can differ between time zones; month
// and day are zero-padded, as in "2031/04/09".
std::string FormatDate(std::int64_t utcMs) {
    const auto local = platform::WallClock::ToLocal(utcMs);
    char text[16];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d", local.Year, local.Month, local.Day);
    return text;
}

}  // namespace Modules::Journey::UI::JourneyUITool
