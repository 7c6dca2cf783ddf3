/*
 * Tests UI elements for overlap and switches controller pages. The object overload only gathers
 * bounds and leaves the geometry to the one that takes UIElementBounds.
 */
#include "core/utils/UIKitUtils.h"

#include "platform/gui/Controller.h"
#include "platform/gui/GComponent.h"

namespace Utils {
namespace {

UIElementBounds BoundsOf(const platform::GObject& element) {
    return {element.LocalToGlobal({0, 0}), element.Size(), element.Pivot()};
}

}  // namespace

bool UIKitUtils::AreElementsIntersecting(const UIElementBounds& element1, const UIElementBounds& element2, float& dis) {
    // With origin 100, size 40 and pivot 0.5 the corner lies at 80.
    const platform::Vec2 corner1{element1.GlobalOrigin.x - element1.Size.x * element1.Pivot.x,
                                 element1.GlobalOrigin.y - element1.Size.y * element1.Pivot.y};
    const platform::Vec2 corner2{element2.GlobalOrigin.x - element2.Size.x * element2.Pivot.x,
                                 element2.GlobalOrigin.y - element2.Size.y * element2.Pivot.y};
    const platform::Vec2 d = corner1 - corner2;
    // Set whether or not the rectangles overlap. No root is taken, so compare it with a squared
    // distance: corners 3 and 4 apart give 25.
    dis = d.x * d.x + d.y * d.y;
    // Strict comparisons leave out touching edges: spans 0 to 10 and 10 to 20 fail, as 10 < 10 is
    // false.
    return corner1.x < corner2.x + element2.Size.x && corner2.x < corner1.x + element1.Size.x &&
           corner1.y < corner2.y + element2.Size.y && corner2.y < corner1.y + element1.Size.y;
}

bool UIKitUtils::AreElementsIntersecting(const platform::GObject& element1, const platform::GObject& element2,
                                         float& dis) {
    return AreElementsIntersecting(BoundsOf(element1), BoundsOf(element2), dis);
}

platform::GComponent* UIKitUtils::ApplyControllerPage(platform::GComponent* component, std::string_view controllerName,
                                                      const std::string& pageName) {
    // A null component is handed straight back.
    if (!component) return component;
    if (auto* controller = component->GetController(controllerName)) controller->SetSelectedPage(pageName);
    return component;
}

}  // namespace Utils
