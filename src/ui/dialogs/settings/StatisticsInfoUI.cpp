/*
 * Fills ten text fields from the statistics record of one draw mode and lets the player clear that
 * record. OnConstruct looks up the fields and the button, and RefreshUI then reads a fresh record
 * and writes it out. The reset click opens a dialog whose callback clears the record and runs
 * RefreshUI again, so the mode stored by the last RefreshUI decides which record a reset hits.
 */
#include "ui/dialogs/settings/StatisticsInfoUI.h"

#include <string>

#include "core/data/GameDataManager.h"
#include "core/utils/FormatUtils.h"
#include "rules/EDrawMode.h"
#include "platform/gui/GButton.h"
#include "platform/gui/GTextField.h"
#include "platform/json/TextFormat.h"
#include "services/track/TrackGameCommon.h"
#include "ui/dialogs/ResetDialog.h"

namespace Managers::UI::Dialogs::Settings {

using SDK::Track::GameTrack::TrackGameCommon;
using ::Utils::UITool::FormatUtils;

namespace {

int ModeOf(int draw) { return static_cast<int>(draw == 1 ? EDrawMode::Draw1 : EDrawMode::Draw3); }

}  // namespace

void StatisticsInfoUI::OnConstruct() {
    button_Reset = FindChild<platform::GButton>("Button_Reset");
    // Each field sits inside its label, so index 0 looks up "Text_GamesCount.Text_value". A field
    // that is not found stays null and is skipped when the texts are set.
    for (size_t i = 0; i < ValueLabels.size(); ++i)
        values[i] = FindChild<platform::GTextField>(std::string(ValueLabels[i]) + ".Text_value");
    if (button_Reset) button_Reset->OnClick().Add([this] { OnResetClick(); });
}

void StatisticsInfoUI::RefreshUI(int draw) {
    ThisDrawData = draw;
    const GameStatisticsData data = GameDataManager::Instance().GetStatisticsData(ModeOf(draw));
    // The order must match ValueLabels, since the two are paired by index alone. The loop below
    // runs to values.size(), so a label added there needs a text here too.
    const std::string texts[] = {
        platform::Format("{0}", data.GamesCount),
        platform::Format("{0}", data.GameWon),
        platform::Format("{0}", data.HighestScore),
        platform::Format("{0}", data.AverageScore),
        FormatUtils::ConvertSecondsToTimeFormat(data.ShortestWinningTime),
        FormatUtils::ConvertSecondsToTimeFormat(data.AverageWinningTime),
        platform::Format("{0}", data.FewestWinningMoves),
        platform::Format("{0}", data.AverageWinningMoves),
        platform::Format("{0}", data.CurrentWinningMoves),
        platform::Format("{0}", data.LongestWinningMoves),
    };
    for (size_t i = 0; i < values.size(); ++i) {
        if (values[i]) values[i]->SetText(texts[i]);
    }
}

void StatisticsInfoUI::OnResetClick() {
    TrackGameCommon::LoadButtonClick(TrackGameCommon::button_statistics_reset);
    auto dialog = ResetDialog::OpenDialog();
    if (!dialog) return;
    // Copied now, so the reset clears the mode that was shown at the click, even if RefreshUI has
    // changed ThisDrawData by the time the callback runs.
    const int draw = ThisDrawData;
    dialog->InitParam(
        draw,
        [weak = std::weak_ptr<StatisticsInfoUI>(std::static_pointer_cast<StatisticsInfoUI>(shared_from_this())), draw] {
            // The reset comes first because RefreshUI reads the record again. It does not depend
            // on this component: if that is gone or disposed, the record is still cleared and only
            // the redraw is skipped.
            GameDataManager::Instance().ResetStatistics(ModeOf(draw));
            if (auto self = weak.lock(); self && !self->IsDisposed()) self->RefreshUI(draw);
        });
}

}  // namespace Managers::UI::Dialogs::Settings
