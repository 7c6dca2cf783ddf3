#pragma once

#include <string>

#include "core/pool/FullTypeName.h"

// The payload type's own name without its namespaces ("SysEvent"), as the bus log lines show it.
template <class T>
const std::string& EventTypeName() {
    static const std::string name = [] {
        const std::string& full = Utils::FullTypeName<T>();
        const auto dot = full.rfind('.');
        return dot == std::string::npos ? full : full.substr(dot + 1);
    }();
    return name;
}
