#pragma once

#include <cstdint>
#include <string>

#include "core/tween/TW.h"

namespace Utils {

// Counts the template variable `_key` of a UI object's text from `_fromV` to `_toV`. No transform form.
class TW::TWTextTemplateValueFromTo : public TW::TWAction {
public:
    TWTextTemplateValueFromTo(float duration, int64_t fromV, int64_t toV, std::string key)
        : TWAction(duration), _fromV(fromV), _toV(toV), _key(std::move(key)) {}

    using TWAction::ApplyTween;
    Tween ApplyTween(const UIObject& target) override;
    Tween ApplyTween(const Transform&) override { return nullptr; }

private:
    int64_t _fromV;
    int64_t _toV;
    std::string _key;
};

}  // namespace Utils
