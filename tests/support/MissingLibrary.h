#pragma once

#include <string>
#include <utility>

#include "platform/engine/SharedLibrary.h"

// While it lives, the shared library `file` cannot be opened, as if it were not installed.
class MissingLibrary {
public:
    explicit MissingLibrary(std::string file) : file_(std::move(file)) {
        platform::SharedLibrary::ReplaceForTests(file_, "libklondike-not-installed.so.0");
    }
    ~MissingLibrary() { platform::SharedLibrary::ReplaceForTests(file_, ""); }
    MissingLibrary(const MissingLibrary&) = delete;
    MissingLibrary& operator=(const MissingLibrary&) = delete;

private:
    std::string file_;
};
