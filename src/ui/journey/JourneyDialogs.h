#pragma once

#include "journey/IJourneyDialogs.h"

namespace Modules::Journey::UI {

// The Journey screens the Journey manager opens.
class JourneyDialogs : public IJourneyDialogs {
public:
    static JourneyDialogs& Instance();

    void OpenActivityTip(std::function<void()> startClickCallback) override;
    void OpenActivityFinish() override;
};

}  // namespace Modules::Journey::UI
