/*
 * Builds a number tween whose getter is a captured constant, so its start is `_fromV` whatever the
 * target holds.
 */
#include "core/tween/TWNumberFromTo.h"

#include "platform/tween/Tweens.h"

namespace Utils {

TW::Tween TW::TWNumberFromTo::Run() const {
    const float from = _fromV;
    return Drive(platform::Tweens::To([from] { return from; }, _stepCallback, _toV, _duration));
}

}  // namespace Utils
