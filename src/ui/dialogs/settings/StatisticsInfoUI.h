#pragma once

#include <array>
#include <memory>

#include "platform/gui/GComponent.h"

namespace platform {
class GButton;
class GTextField;
}  // namespace platform

namespace Managers::UI::Dialogs::Settings {

// The ten figures of one draw mode and the button that resets them (after a confirmation).
class StatisticsInfoUI : public platform::GComponent {
public:
    // The labels holding the figures, in the order of the statistics record.
    static constexpr std::array<const char*, 10> ValueLabels = {
        "Text_GamesCount",          "Text_GamesWon",           "Text_HighestScore",       "Text_AverageScore",
        "Text_ShortestWinningTime", "Text_AverageWinningTime", "Text_FewestWinningMoves", "Text_AverageWinningMoves",
        "Text_CurrentWinningMoves", "Text_LongestWinningMoves"};

    // Shows the figures of draw mode 1 or 3 (any other value is draw 3).
    void RefreshUI(int draw);

    int ThisDrawData = 1;
    std::shared_ptr<platform::GButton> button_Reset;
    std::array<std::shared_ptr<platform::GTextField>, ValueLabels.size()> values;

protected:
    void OnConstruct() override;

private:
    void OnResetClick();
};

}  // namespace Managers::UI::Dialogs::Settings
