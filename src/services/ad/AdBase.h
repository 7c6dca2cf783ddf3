#pragma once

#include <string>
#include <utility>

namespace SDK::AD {

// One advert placement: the host's position and the placement's name.
class AdBase {
public:
    AdBase(int positionId, std::string name) : PositionId(positionId), _name(std::move(name)) {}
    virtual ~AdBase() = default;

    const std::string& Name() const { return _name; }

    const int PositionId;

private:
    std::string _name;
};

}  // namespace SDK::AD
