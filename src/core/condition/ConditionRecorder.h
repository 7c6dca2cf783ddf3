#pragma once

#include <string>

#include "core/condition/ConditionEnum.h"

namespace Modules::Journey::Condition {

// One row of the "ConditionRecorder" table: the language key of a goal type's text template.
struct ConditionRecorder {
    ConditionEnum conditinoEnum = ConditionEnum::Win;
    std::string textLanguage;

    template <class V>
    void Fields(V& v) {
        v("conditinoEnum", conditinoEnum);
        v("textLanguage", textLanguage);
    }
};

}  // namespace Modules::Journey::Condition
