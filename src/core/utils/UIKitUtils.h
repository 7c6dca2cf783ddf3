#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Vec.h"

namespace platform {
class GComponent;
class GObject;
}  // namespace platform

namespace Utils {

// Where a UI element lies on the screen: the global position of its local origin, its size and its pivot
// (a share of its size). The UI toolkit fills it from its objects.
struct UIElementBounds {
    platform::Vec2 GlobalOrigin;
    platform::Vec2 Size;
    platform::Vec2 Pivot;
};

class UIKitUtils {
public:
    // True when the two rectangles overlap on both axes; touching edges do not count. Each rectangle's
    // corner is its global origin less its size scaled by its pivot; `dis` gets the squared distance
    // between the two corners.
    static bool AreElementsIntersecting(const UIElementBounds& element1, const UIElementBounds& element2, float& dis);
    // The same for two objects of the UI tree.
    static bool AreElementsIntersecting(const platform::GObject& element1, const platform::GObject& element2,
                                        float& dis);

    // Selects the page on the component's controller of that name, when it has one; returns the component.
    static platform::GComponent* ApplyControllerPage(platform::GComponent* component, std::string_view controllerName,
                                                     const std::string& pageName);
};

}  // namespace Utils
