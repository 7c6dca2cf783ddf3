#include "platform/engine/Rigidbody.h"

namespace platform {

void Rigidbody::SetPosition(Vec3 position) {
    position_ = position;
    // A move still waiting would otherwise undo this position at the next fixed step.
    move_.reset();
}

void Rigidbody::OnFixedStep() {
    if (!move_) return;
    position_ = *move_;
    move_.reset();
}

}  // namespace platform
