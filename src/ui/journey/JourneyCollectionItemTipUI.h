#pragma once

#include <memory>

#include "ui/journey/JourneyCollectionItemUI.h"
#include "ui/utils/DialogX.h"

namespace platform {
class GTextField;
}

namespace Modules::Journey::UI {

// The piece display tip: a won piece with its activity's name and the day it was granted.
class JourneyCollectionItemTipUI : public Managers::UI::Utils::DialogX<JourneyCollectionItemTipUI> {
public:
    void SetInfo(int activityId, int id);

protected:
    void OnInit() override;
    void OnEnter() override;
    void OnExit() override;
    void InitTouchListener() override;

private:
    void OnOkClick();

    std::shared_ptr<platform::GTextField> nameText, timeText;
    std::shared_ptr<platform::GObject> backButton;
    JourneyCollectionItemUI journeyCollectionItemUI;
    int collectionId = 0;
};

}  // namespace Modules::Journey::UI
