#pragma once

#include <map>
#include <string>

#include "platform/gui/PackageItem.h"

namespace platform {

class Controller;
class GObject;

// The authored per-page values of one child for one controller of its component. Each property
// that some page sets takes, on every other page, the child's value when the gear was made.
class Gear {
public:
    Gear(const Controller& controller, const GearDesc& desc, const GObject& owner);

    bool Follows(const Controller& controller) const { return controller_ == &controller; }
    void Apply(GObject& owner, const std::string& page) const;

private:
    const Controller* controller_;  // identity only
    std::map<std::string, GearPage> pages_;
    GearPage defaults_;
};

}  // namespace platform
