#pragma once

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "core/bridge/AndroidProxy.h"
#include "core/bridge/IAppBase.h"

namespace MobileApp {

// The bridge to the Java host: eight Java methods on the bridge object that the host's description
// names, and the callback proxy handed to the host. Construction throws when the bridge cannot be
// built (no virtual machine, no or a broken description, a missing class, field or method).
class AndroidAppBase : public IAppBase {
public:
    AndroidAppBase();

    void HandleEvent(const std::string& key, int32_t intValue, const std::string& strValue) override;
    void ExecuteRequest(const std::string& key, int32_t intValue, bool boolValue, const std::string& strValue) override;
    bool EvaluateCondition(const std::string& key, int32_t intValue, const std::string& strValue) override;
    bool NavigateTo(const std::string& key, const std::string& strValue, int32_t intValue) override;
    // The one guarded call: a Java failure is logged and the call returns.
    void SetProperty(const std::string& key, int32_t intValue, bool boolValue, const std::string& strValue,
                     const BridgeObject& anyObject) override;
    int32_t RetrieveIntValue(const std::string& key, int32_t intValue, const std::string& strValue) override;
    std::string RetrieveString(const std::string& key, int32_t intValue, const std::string& strValue) override;
    float RetrieveFloat(const std::string& key, int32_t intValue, const std::string& strValue) override;
    void RegisterAction(BridgeListener action) override { _proxy->AddAction(std::move(action)); }
    const char* TypeName() const override { return "MobileApp.AndroidAppBase"; }

    const std::shared_ptr<AndroidProxy>& Proxy() const { return _proxy; }

    static inline std::string ILaneOnMethod;

private:
    // The Java method name the description maps the logical name to; nothing when it has none.
    static std::optional<std::string> GetBridgeMethod(const std::string& logicalName);
    // The method of the bridge object; throws JavaError when it is missing.
    jmethodID Method(JNIEnv* env, const std::string& logicalName);
    void CallSet(const std::string& key, int32_t intValue, bool boolValue, const std::string& strValue,
                 const BridgeObject& anyObject);

    platform::java::Ref _enginePluginInstance;
    std::shared_ptr<AndroidProxy> _proxy;
    std::map<std::string, jmethodID> _methodIds;

    static inline std::string _jsonString;
    static inline nlohmann::json _jObject;
    static inline nlohmann::json _bridgeJObject;
    static inline nlohmann::json _iLaneJObject;
    static inline std::string _bridgeClass;
    static inline std::string _bridgeInstance;
    static inline std::string _iLaneClass;
    static inline std::map<std::string, std::string> _bridgeMethods;
};

}  // namespace MobileApp
