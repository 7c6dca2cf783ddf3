#pragma once

#include <string>

namespace Managers::UI {

// The names of the UI packages the program builds items from, for every layer that names an item
// URL; `UIManager` carries them under its own name too.
struct UIPackageNames {
    static inline const std::string Package_Dialog = "Dialog";
    static inline const std::string Package_Evaluate = "Evaluate";
    static inline const std::string Package_Guide = "Guide";
    static inline const std::string Package_Main = "Main";
    static inline const std::string Package_Settings = "Settings";
    static inline const std::string Package_Style = "Style";
};

}  // namespace Managers::UI
