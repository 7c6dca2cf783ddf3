/*
 * Reads a goal type from JSON, choosing by the kind of value: a string is looked up by name,
 * anything else goes to the integer converter. On failure the caller's value is left untouched.
 */
#include "core/condition/ConditionEnum.h"

#include <string_view>

namespace {

// The index is cast to the enumeration, so the order must follow its values: "ReceivingCard" is at
// index 5.
constexpr std::string_view kNames[] = {
    "Win", "ShowCard", "ShowCardByType", "ReceivingOneCard", "ReceivingTwoCard", "ReceivingCard", "WinInStep"};

}  // namespace

bool platform::JsonConverter<ConditionEnum>::Read(const Json& json, ConditionEnum& value, std::string& error) {
    if (json.is_string()) {
        const auto& text = json.get_ref<const std::string&>();
        for (std::size_t i = 0; i < std::size(kNames); ++i) {
            if (kNames[i] == text) {
                value = static_cast<ConditionEnum>(i);
                return true;
            }
        }
        error = "unknown goal type \"" + text + "\"";
        return false;
    }
    std::int32_t number = 0;
    if (!JsonConverter<std::int32_t>::Read(json, number, error)) return false;
    // No range check is made here: 9 reads successfully as a value with no member.
    value = static_cast<ConditionEnum>(number);
    return true;
}
