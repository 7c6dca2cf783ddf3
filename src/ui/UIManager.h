#pragma once

#include "core/res/UIPackageNames.h"

namespace Managers::UI {

// Sets the UI toolkit up once during loading (packages, item classes, fonts) and later builds
// the application's one page.
class UIManager : public UIPackageNames {
public:
    // SetupUIKit, RegisterUI, RegisterFont, in this order.
    static void Init();
    // Loads the ten UI packages; one loaded already (the loading page's) is not loaded again.
    static void SetupUIKit();
    // Binds the program's component classes to the package items they extend.
    static void RegisterUI();
    // Registers the five UI fonts.
    static void RegisterFont();
    // Builds the play page on the UI root; called once at the end of start-up.
    static void EnterPage();
};

}  // namespace Managers::UI
