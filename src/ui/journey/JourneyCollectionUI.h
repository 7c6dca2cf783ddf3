#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/data/JourneyCollectionItemData.h"
#include "platform/gui/GLoader.h"
#include "ui/utils/DialogX.h"

namespace platform {
class GList;
}

namespace Modules::Journey::UI {

// The collection screen: one entry per activity that has started or holds pieces, newest first,
// grouped by start year, each with its won paintings (newest first).
class JourneyCollectionUI : public Managers::UI::Utils::DialogX<JourneyCollectionUI> {
public:
    // One painting of an entry; tapping it opens the piece display tip.
    class PaintingItemInPanelUI {
    public:
        void SetObject(const std::shared_ptr<platform::GComponent>& component);
        void SetInfo(int activityId, int collectionId);

    private:
        void ClickCallback();

        std::shared_ptr<platform::GComponent> gObject;
        std::shared_ptr<platform::GLoader> image, frame;
        int activityId = 0;
        int collectionId = 0;
    };

    void SetBlur(bool blur);
    // The shown activity ids, in list order.
    const std::vector<int>& ShownActivityIds() const { return showActivityIdList; }

protected:
    void OnInit() override;
    void OnEnter() override;
    void OnExit() override;
    void InitTouchListener() override;
    void OnCloseAnimationFinish() override;

private:
    void BuildEntries();
    void RenderEntry(int index, const std::shared_ptr<platform::GObject>& item);
    void RenderPainting(int index, const std::shared_ptr<platform::GObject>& item);
    void OnBackClick();

    std::shared_ptr<platform::GObject> backButton;
    std::shared_ptr<platform::GList> scrollView;
    std::map<int, int> firstActivityIdInYearMap;
    std::map<int, int> lastActivityIdInYearMap;
    std::vector<int> showActivityIdList;
    std::vector<Config::Data::JourneyCollectionItemData> showCollectionList;
    int showActivityId = 0;
    std::map<std::shared_ptr<platform::GObject>, PaintingItemInPanelUI> paintingItemInPanelUIMap;
};

}  // namespace Modules::Journey::UI
