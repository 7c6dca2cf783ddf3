#pragma once

#include <cstdint>
#include <string>

#include "core/tween/TW.h"

namespace Utils {

// Counts a UI object's text from `_fromV` to `_toV`: the digits between prefix and suffix in mode Normal,
// an empty text in any other mode. No transform form.
class TW::TWTextIntFromTo : public TW::TWAction {
public:
    TWTextIntFromTo(float duration, int64_t fromV, int64_t toV, std::string prefix, std::string suffix,
                    NumberMode numberMode)
        : TWAction(duration),
          _fromV(fromV),
          _toV(toV),
          _prefix(std::move(prefix)),
          _suffix(std::move(suffix)),
          _numberMode(numberMode) {}

    using TWAction::ApplyTween;
    Tween ApplyTween(const UIObject& target) override;
    Tween ApplyTween(const Transform&) override { return nullptr; }

private:
    int64_t _fromV;
    int64_t _toV;
    std::string _prefix;
    std::string _suffix;
    NumberMode _numberMode;
};

}  // namespace Utils
