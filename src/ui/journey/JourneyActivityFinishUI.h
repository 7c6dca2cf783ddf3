#pragma once

#include <memory>
#include <vector>

#include "core/data/JourneyCollectionItemData.h"
#include "ui/utils/DialogX.h"

namespace platform {
class GList;
}

namespace Modules::Journey::UI {

// The activity-finished screen: the pieces won in the activity, newest first.
class JourneyActivityFinishUI : public Managers::UI::Utils::DialogX<JourneyActivityFinishUI> {
protected:
    void OnInit() override;
    void OnEnter() override;
    void OnExit() override {}
    void InitTouchListener() override;

private:
    void RenderItem(int index, const std::shared_ptr<platform::GObject>& item);
    // Back and Get: back to the map underneath.
    void BackToMap(const std::string& button);
    void OnCollectionClick();

    std::shared_ptr<platform::GObject> backButton, getButton, collectionButton;
    std::shared_ptr<platform::GList> scrollView;
    std::vector<Config::Data::JourneyCollectionItemData> showCollectionList;
};

}  // namespace Modules::Journey::UI
