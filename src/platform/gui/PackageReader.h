#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/PackageItem.h"

namespace platform {

// Reads the JSON description of a package (the format is in README.md beside this file) and
// checks it whole: a description with any fault gives nothing and the first fault, with where
// it is, in `error`.
class PackageReader {
public:
    struct Result {
        std::string name;
        std::string id;
        std::vector<std::shared_ptr<PackageItem>> items;
    };

    static std::unique_ptr<Result> Read(std::string_view description, std::string* error);
};

}  // namespace platform
