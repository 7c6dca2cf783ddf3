#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace MobileApp {

// The payload of every callback from the Java layer.
struct AppOnConfiguration {
    AppOnConfiguration(std::string key, int32_t intValue, std::string stringValue)
        : Key(std::move(key)), IntValue(intValue), StringValue(std::move(stringValue)) {}

    std::string Key;
    int32_t IntValue;
    std::string StringValue;
};

}  // namespace MobileApp
