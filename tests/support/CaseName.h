#pragma once

#include <string>

// Names each case of a parameterised test after the `name` field of its row.
struct CaseName {
    template <class Info>
    std::string operator()(const Info& test) const {
        return std::string(test.param.name);
    }
};
