/*
 * Sets an object's sorting order and ignores a null object.
 */
#include "core/utils/XGObject.h"

#include "platform/gui/GObject.h"

namespace Utils::UITool {

void XGObject::AddSortGroup(platform::GObject* uiObject, int sort) {
    if (uiObject) uiObject->SetSortingOrder(sort);
}

}  // namespace Utils::UITool
