#pragma once

#include <memory>
#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Vec.h"

namespace platform {

// A kinematic body: no forces, no collisions. Its position changes by MovePosition, which takes
// effect at the next fixed step, as physics moves do, or at once by SetPosition.
class Rigidbody : public Component {
public:
    Rigidbody() : self_(this, [](Rigidbody*) {}) {}
    Rigidbody(const Rigidbody&) = delete;
    Rigidbody& operator=(const Rigidbody&) = delete;

    Vec3 Position() const { return position_; }
    void SetPosition(Vec3 position);
    // The last move asked for before a fixed step wins.
    void MovePosition(Vec3 position) { move_ = position; }

    // Empties when the body is freed, so holders outside the scene (tweens) never reach a freed one.
    std::weak_ptr<Rigidbody> Handle() const { return self_; }

    void OnFixedStep() override;

private:
    std::shared_ptr<Rigidbody> self_;  // owns nothing: only the handles' liveness
    Vec3 position_{};
    std::optional<Vec3> move_;
};

}  // namespace platform
