#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/bridge/IAppBase.h"

// A bridge for tests: records every call as "method|key|int|bool|text" (the bool only where the call
// has one), answers from tables the test fills, and plays callbacks to the listeners on demand.
// `Install` puts one in MobileBase and returns it; ResetAllForTests removes it.
class RecordingBridge : public MobileApp::IAppBase {
public:
    static RecordingBridge& Install();

    std::vector<std::string> calls;
    // Answers by key; a missing key answers the bridge's no-value results (-1, -1.0, "", false).
    std::map<std::string, int32_t> ints;
    std::map<std::string, float> floats;
    std::map<std::string, std::string> strings;
    std::map<std::string, bool> conditions;
    // Answers by key and text (remote values are asked by name): looked up before `ints` etc.
    std::map<std::pair<std::string, std::string>, int32_t> intsByText;
    std::map<std::pair<std::string, std::string>, float> floatsByText;
    std::map<std::pair<std::string, std::string>, std::string> stringsByText;
    std::map<std::pair<std::string, std::string>, bool> conditionsByText;
    // Called for every condition asked (after recording); its answer replaces the tables' answer.
    std::function<bool(const std::string& key, int32_t intValue, const std::string& strValue)> onCondition;

    // The remote configuration answers `value` for the integer remote value `name`.
    void RemoteInt(const std::string& name, int32_t value);

    // Calls every registered listener with the callback.
    void Fire(const std::string& key, int32_t intValue = 0, const std::string& strValue = {});
    // The texts of the recorded calls of the method and key, in order.
    std::vector<std::string> Texts(const std::string& method, const std::string& key) const;
    // The recorded "Report" events, each the report text, in order.
    std::vector<std::string> Reports() const;
    // The reported page, window and button events, each as "name eb_key1=... eb_key2=..." (eb_key2
    // only when sent), in order.
    std::vector<std::string> InterfaceEvents() const;

    void HandleEvent(const std::string& key, int32_t intValue, const std::string& strValue) override;
    void ExecuteRequest(const std::string& key, int32_t intValue, bool boolValue, const std::string& strValue) override;
    bool EvaluateCondition(const std::string& key, int32_t intValue, const std::string& strValue) override;
    bool NavigateTo(const std::string& key, const std::string& strValue, int32_t intValue) override;
    void SetProperty(const std::string& key, int32_t intValue, bool boolValue, const std::string& strValue,
                     const MobileApp::BridgeObject& anyObject) override;
    int32_t RetrieveIntValue(const std::string& key, int32_t intValue, const std::string& strValue) override;
    std::string RetrieveString(const std::string& key, int32_t intValue, const std::string& strValue) override;
    float RetrieveFloat(const std::string& key, int32_t intValue, const std::string& strValue) override;
    void RegisterAction(MobileApp::BridgeListener action) override { _listeners.push_back(std::move(action)); }
    const char* TypeName() const override { return "RecordingBridge"; }

private:
    void Record(const char* method, const std::string& key, int32_t intValue, const bool* boolValue,
                const std::string& strValue);

    std::vector<MobileApp::BridgeListener> _listeners;
};
