#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>

#include "core/bridge/AppOnConfiguration.h"
#include "platform/java/Jni.h"

namespace MobileApp {

// What SetProperty hands over: nothing, a value the bridge boxes, or a Java object passed as it is.
using BridgeObject =
    std::variant<std::monostate, int32_t, std::string, int64_t, float, double, bool, platform::java::Ref>;
using BridgeListener = std::function<void(const AppOnConfiguration&)>;

// The bridge to the Java layer. Every call carries a bridge key first.
class IAppBase {
public:
    virtual ~IAppBase() = default;

    virtual void HandleEvent(const std::string& key, int32_t intValue, const std::string& strValue) = 0;
    virtual void ExecuteRequest(const std::string& key, int32_t intValue, bool boolValue,
                                const std::string& strValue) = 0;
    virtual bool EvaluateCondition(const std::string& key, int32_t intValue, const std::string& strValue) = 0;
    virtual bool NavigateTo(const std::string& key, const std::string& strValue, int32_t intValue) = 0;
    virtual void SetProperty(const std::string& key, int32_t intValue, bool boolValue, const std::string& strValue,
                             const BridgeObject& anyObject) = 0;
    virtual int32_t RetrieveIntValue(const std::string& key, int32_t intValue, const std::string& strValue) = 0;
    virtual std::string RetrieveString(const std::string& key, int32_t intValue, const std::string& strValue) = 0;
    virtual float RetrieveFloat(const std::string& key, int32_t intValue, const std::string& strValue) = 0;
    virtual void RegisterAction(BridgeListener action) = 0;
    // The class name the start-up warning of the offline bridge shows.
    virtual const char* TypeName() const = 0;
};

}  // namespace MobileApp
