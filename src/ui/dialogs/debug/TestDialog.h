#pragma once

#include <memory>

#include "ui/utils/DialogX.h"

namespace Utils::DebugTool {

// The developers' debug panel. Its content comes with the debug panel; until then opening it shows
// nothing.
class TestDialog : public Managers::UI::Utils::DialogX<TestDialog> {
public:
    static std::shared_ptr<TestDialog> OpenDialog(const Managers::UI::Utils::DialogArgs& /*args*/ = {})
    {
        return nullptr;
    }

protected:
    void OnInit() override {}
    void OnEnter() override {}
    void OnExit() override {}
    void InitTouchListener() override {}
};

}  // namespace Utils::DebugTool
