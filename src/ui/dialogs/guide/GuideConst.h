/*
 * Holds the names and the step count that the guide's dialog shares with its UI content, and picks
 * the layout name for an orientation and hand.
 */
#pragma once

namespace Managers::UI::Dialogs::Guide {

struct GuideConst {
    static constexpr const char* Vertical_RightMode = "Vertical_RightMode";
    static constexpr const char* Horizontal_RightMode = "Horizontal_RightMode";
    static constexpr const char* Vertical_LeftMode = "Vertical_LeftMode";
    static constexpr const char* Horizontal_LeftMode = "Horizontal_LeftMode";
    // The step at which Next gives way to Play and a further click closes the guide.
    static constexpr int StepMaxCount = 7;
    static constexpr const char* Step = "Step";

    // One of the four layout names above.
    static const char* LayoutName(bool vertical, bool leftHanded) {
        if (vertical) return leftHanded ? Vertical_LeftMode : Vertical_RightMode;
        return leftHanded ? Horizontal_LeftMode : Horizontal_RightMode;
    }
};

}  // namespace Managers::UI::Dialogs::Guide
