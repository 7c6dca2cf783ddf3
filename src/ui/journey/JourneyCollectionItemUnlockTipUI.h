#pragma once

#include <memory>

#include "ui/journey/JourneyCollectionItemUI.h"
#include "ui/utils/DialogX.h"

namespace platform {
class GTextField;
}

namespace Modules::Journey::UI {

// The piece-unlocked tip, opened by the flight of a piece just granted. Leaving it clears the
// piece's unlock marker, after which the map grows the line to the new level.
class JourneyCollectionItemUnlockTipUI : public Managers::UI::Utils::DialogX<JourneyCollectionItemUnlockTipUI> {
public:
    void SetInfo(int id);

protected:
    void OnInit() override;
    void OnEnter() override;
    void OnExit() override;
    void InitTouchListener() override;

private:
    void OnOkClick();

    std::shared_ptr<platform::GObject> backButton;
    std::shared_ptr<platform::GTextField> title;
    JourneyCollectionItemUI journeyCollectionItemUI;
    int collectionId = 0;
};

}  // namespace Modules::Journey::UI
