#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/gui/GLabel.h"

namespace Managers::UI::Utils::Tips {

// A floating text tip on the overlay layer: it pops up at mid-height, rises, and fades out and is
// disposed after 1.7 s. At most two count as on screen: a third arriving retires the newer of them.
class Toast : public platform::GLabel {
public:
    // Shows the message in a new tip; nothing, with an error, when the packages hold no tip item.
    static void ShowTips(const std::string& msg);

    // The tips that count as on screen, oldest first.
    static std::vector<std::shared_ptr<Toast>>& bigTipsList();

    void msg(const std::string& text) { SetText(text); }
    bool isCostCount() const { return _isCostCount; }

protected:
    void OnConstruct() override;

private:
    void OnAddedToStageHandler();
    // The tip stops counting as on screen.
    void CostTipsCount();

    bool _isCostCount = false;
};

}  // namespace Managers::UI::Utils::Tips
