#pragma once

#include <functional>
#include <memory>

#include "platform/engine/Vec.h"
#include "platform/gui/GComponent.h"
#include "platform/gui/GLoader.h"

namespace platform {
class Transition;
}

namespace Modules::Journey::UI {

// The badge of one piece (painting, frame, lock) on the map, its segments and the piece tips. It
// plays the piece's unlock, the header's swap to the next piece and the granted piece's flight to
// the middle of the screen.
class JourneyCollectionItemUI {
public:
    // Binds the badge's children and shows it unlocked.
    void SetObject(const std::shared_ptr<platform::GComponent>& component);
    void SetInfo(int pieceId);
    void SetLock(bool locked);
    // Shows oldId locked, plays "unlock", then shows newId locked.
    void PlayUnlockAnimation(int oldId, int newId);
    // The flight of the piece just granted: only when it is the manager's unlock marker.
    void CheckUnlockAnimation();
    // The badge's clicks run only this action.
    void SetClick(std::function<void()> action);

    const std::shared_ptr<platform::GComponent>& Object() const { return gObject; }
    int Id() const { return id; }

    // Seconds of the flight's move and scale.
    static constexpr float FlightDuration = 0.4f;

private:
    void Fly();

    std::shared_ptr<platform::GComponent> gObject;
    std::shared_ptr<platform::GLoader> image, frame;
    std::shared_ptr<platform::GObject> lockObject, maskObject;
    platform::Transition* transition_Lock = nullptr;
    platform::Transition* transition_Unlock = nullptr;
    int id = 0;
    platform::Vec2 defaultScale{1, 1};
    int clickToken = 0;
};

}  // namespace Modules::Journey::UI
