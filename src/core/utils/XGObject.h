#pragma once

namespace platform {
class GObject;
}

namespace Utils::UITool {

class XGObject {
public:
    // Draws the object, with everything inside it, in the sorting order among its siblings: a
    // positive order keeps it above the plain ones.
    static void AddSortGroup(platform::GObject* uiObject, int sort);
};

}  // namespace Utils::UITool
