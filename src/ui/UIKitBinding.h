#pragma once

namespace Managers::UI {

// Plugs the UI toolkit into the resource manager: packages come from their description and
// resource bundles, fonts from the font bundle. Installed by the application root before the
// loading page's package is loaded.
class UIKitBinding {
public:
    static void Install();
};

}  // namespace Managers::UI
