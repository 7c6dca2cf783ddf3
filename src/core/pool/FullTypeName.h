#pragma once

#include <string>
#include <typeinfo>

namespace Utils {

// The type's full name with its namespaces joined by dots ("Utils.ObjectPool.IPoolObj").
std::string FullTypeName(const std::type_info& type);

template <class T>
const std::string& FullTypeName() {
    static const std::string name = FullTypeName(typeid(T));
    return name;
}

}  // namespace Utils
