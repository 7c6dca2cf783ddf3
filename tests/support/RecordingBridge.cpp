/*
 * Stands in for the application bridge: each overridden request is first written to calls as one
 * line of text, then answered from the test's tables where it has a result. Texts, Reports and
 * InterfaceEvents parse those lines again, so they depend on the exact layout that Record writes.
 * In the other direction, Fire plays a callback to the listeners that were registered.
 */
#include "support/RecordingBridge.h"

#include <set>

#include "core/bridge/MobileBase.h"
#include "core/bridge/MobileConst.h"
#include "platform/json/JsonRecord.h"

using MobileApp::MobileConst;

namespace {

// The entry for key and text wins over the one for the key alone. T is deduced from both byKey and
// none, so callers must pass a default of exactly the table's value type.
template <class Map, class T>
T Lookup(const Map& byText, const std::map<std::string, T>& byKey, const std::string& key, const std::string& text,
         T none) {
    if (auto it = byText.find({key, text}); it != byText.end()) return it->second;
    if (auto it = byKey.find(key); it != byKey.end()) return it->second;
    return none;
}

}  // namespace

RecordingBridge& RecordingBridge::Install() {
    auto bridge = std::make_unique<RecordingBridge>();
    // The reference is taken before ownership moves to MobileBase; it must not be used after the
    // bridge is removed there.
    RecordingBridge& installed = *bridge;
    MobileApp::MobileBase::UseForTests(std::move(bridge));
    return installed;
}

// Gives "Do|k|3|true|x" with a bool and "Is|k|3|x" without. The text comes last, so it may itself
// contain '|'.
void RecordingBridge::Record(const char* method, const std::string& key, int32_t intValue, const bool* boolValue,
                             const std::string& strValue) {
    std::string line = std::string(method) + "|" + key + "|" + std::to_string(intValue) + "|";
    if (boolValue != nullptr) line += std::string(*boolValue ? "true" : "false") + "|";
    calls.push_back(line + strValue);
}

void RecordingBridge::RemoteInt(const std::string& name, int32_t value) {
    // Remote values share one key and carry their name as the text, hence the table by key and
    // text.
    intsByText[{MobileConst::GetRemoteConfigINTValue(), name}] = value;
}

void RecordingBridge::Fire(const std::string& key, int32_t intValue, const std::string& strValue) {
    const MobileApp::AppOnConfiguration callback(key, intValue, strValue);
    // A listener may register another one while the callback runs.
    auto listeners = _listeners;
    // Runs over the copy, so a listener added now first hears the next callback.
    for (auto& listener : listeners) listener(callback);
}

std::vector<std::string> RecordingBridge::Texts(const std::string& method, const std::string& key) const {
    std::vector<std::string> texts;
    const std::string prefix = method + "|" + key + "|";
    for (const auto& call : calls) {
        if (call.rfind(prefix, 0) != 0) continue;
        // The text is everything after the fields the method carries.
        std::size_t fields = (method == "Do" || method == "Set") ? 2 : 1;
        std::size_t at = prefix.size();
        // For "Do|k|3|true|a|b" the prefix ends at 5; skipping the int moves to 7 and the bool to
        // 12, which leaves "a|b".
        for (std::size_t i = 0; i < fields; ++i) at = call.find('|', at) + 1;
        texts.push_back(call.substr(at));
    }
    return texts;
}

std::vector<std::string> RecordingBridge::Reports() const { return Texts("Do", MobileConst::Report()); }

std::vector<std::string> RecordingBridge::InterfaceEvents() const {
    static const std::set<std::string> kInterface = {"page_show", "page_close", "window_show", "window_close",
                                                     "button_click"};
    std::vector<std::string> lines;
    for (const auto& report : Reports()) {
        const auto event = platform::Json::parse(report);
        const std::string name = event.value("eventName", "");
        if (!kInterface.contains(name)) continue;
        std::string line = name + " eb_key1=" + event.value("eb_key1", "<none>");
        if (event.contains("eb_key2")) line += " eb_key2=" + event["eb_key2"].get<std::string>();
        lines.push_back(line);
    }
    return lines;
}

void RecordingBridge::HandleEvent(const std::string& key, int32_t intValue, const std::string& strValue) {
    Record("On", key, intValue, nullptr, strValue);
}

void RecordingBridge::ExecuteRequest(const std::string& key, int32_t intValue, bool boolValue,
                                     const std::string& strValue) {
    Record("Do", key, intValue, &boolValue, strValue);
}

bool RecordingBridge::EvaluateCondition(const std::string& key, int32_t intValue, const std::string& strValue) {
    Record("Is", key, intValue, nullptr, strValue);
    // Asked after recording, so the call is listed whichever way it is answered.
    if (onCondition) return onCondition(key, intValue, strValue);
    return Lookup(conditionsByText, conditions, key, strValue, false);
}

// Shares the condition tables with EvaluateCondition but does not consult onCondition. The text
// comes before the int here, yet the recorded line keeps the common order.
bool RecordingBridge::NavigateTo(const std::string& key, const std::string& strValue, int32_t intValue) {
    Record("Open", key, intValue, nullptr, strValue);
    return Lookup(conditionsByText, conditions, key, strValue, false);
}

// The object is not recorded, so a test sees just the key, int, bool and text.
void RecordingBridge::SetProperty(const std::string& key, int32_t intValue, bool boolValue, const std::string& strValue,
                                  const MobileApp::BridgeObject&) {
    Record("Set", key, intValue, &boolValue, strValue);
}

int32_t RecordingBridge::RetrieveIntValue(const std::string& key, int32_t intValue, const std::string& strValue) {
    Record("GetInt", key, intValue, nullptr, strValue);
    // The default is spelled int32_t to match the table's type; a test that must tell "no value"
    // from a real answer should not fill in -1.
    return Lookup(intsByText, ints, key, strValue, int32_t{-1});
}

std::string RecordingBridge::RetrieveString(const std::string& key, int32_t intValue, const std::string& strValue) {
    Record("GetString", key, intValue, nullptr, strValue);
    return Lookup(stringsByText, strings, key, strValue, std::string());
}

float RecordingBridge::RetrieveFloat(const std::string& key, int32_t intValue, const std::string& strValue) {
    Record("GetFloat", key, intValue, nullptr, strValue);
    return Lookup(floatsByText, floats, key, strValue, -1.0f);
}
