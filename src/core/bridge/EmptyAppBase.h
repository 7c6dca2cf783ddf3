/*
 * Implements the bridge interface without any JNI call, so it works where no virtual machine is
 * running. Events and property writes are discarded, and the other answers depend at most on the
 * key. Listeners are called from inside ExecuteRequest and EvaluateCondition, so they must be
 * registered beforehand to hear those events.
 */
#pragma once

#include <vector>

#include "core/bridge/IAppBase.h"

namespace MobileApp {

// The offline bridge: answers every call without a Java layer, and plays the advert callbacks itself.
class EmptyAppBase : public IAppBase {
public:
    void HandleEvent(const std::string&, int32_t, const std::string&) override {}
    void ExecuteRequest(const std::string& key, int32_t intValue, bool boolValue, const std::string& strValue) override;
    bool EvaluateCondition(const std::string& key, int32_t intValue, const std::string& strValue) override;
    bool NavigateTo(const std::string& key, const std::string& strValue, int32_t intValue) override;
    // Nothing is stored, so later Retrieve calls do not reflect the value.
    void SetProperty(const std::string&, int32_t, bool, const std::string&, const BridgeObject&) override {}
    int32_t RetrieveIntValue(const std::string& key, int32_t intValue, const std::string& strValue) override;
    std::string RetrieveString(const std::string& key, int32_t intValue, const std::string& strValue) override;
    float RetrieveFloat(const std::string& key, int32_t intValue, const std::string& strValue) override;
    void RegisterAction(BridgeListener action) override { _actions.push_back(std::move(action)); }
    const char* TypeName() const override { return "MobileApp.EmptyAppBase"; }

private:
    void Send(const std::string& key, int32_t position);

    // Kept in registration order and never removed; one added twice is called twice.
    std::vector<BridgeListener> _actions;
};

}  // namespace MobileApp
