/*
 * Appends straight to the sequence and ignores the tween argument, as this action makes none.
 */
#include "core/tween/TWSeqCallback.h"

namespace Utils {

void TW::TWSeqCallback::ApplySequence(platform::TweenSequence& sequence, const Tween&) {
    if (_duration > 0) sequence.AppendInterval(_duration);
    sequence.AppendCallback(_callback);
}

}  // namespace Utils
