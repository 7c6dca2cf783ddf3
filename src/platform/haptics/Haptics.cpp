/*
 * Passes each haptic request to one replaceable function held in a static, where an empty one is
 * swapped for the do-nothing default because calling an empty std::function throws.
 */
#include "platform/haptics/Haptics.h"

#include <utility>

namespace platform {
namespace {

void Desktop(HapticPattern) {}

Haptics::BackEnd& Current() {
    static Haptics::BackEnd backEnd = Desktop;
    return backEnd;
}

}  // namespace

void Haptics::Selection() { Current()(HapticPattern::Selection); }

void Haptics::Warning() { Current()(HapticPattern::Warning); }

void Haptics::SetBackEnd(BackEnd backEnd) { Current() = backEnd ? std::move(backEnd) : BackEnd(Desktop); }

}  // namespace platform
