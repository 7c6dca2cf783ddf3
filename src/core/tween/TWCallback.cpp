/*
 * Makes a timer whose completion runs the callback, passing on the action's delay but not its ease
 * or loops.
 */
#include "core/tween/TWCallback.h"

namespace Utils {

TW::Tween TW::TWCallback::Run() const {
    auto tween = IdleTween();
    tween->OnComplete(_callback);
    tween->SetDelay(_delay);
    return tween;
}

}  // namespace Utils
