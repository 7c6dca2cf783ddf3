#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/config/PushConfig.h"
#include "platform/engine/Routine.h"

namespace SDK::Push {

// The local notifications that bring the player back: every start cancels them all and schedules
// them anew from "notification_config", so the schedule always runs from the last start: one at
// the item's time on each of the next 14 days, one tomorrow at noon, one on Saturday at 16:30.
class PushManager {
public:
    static PushManager& Instance();

    // Sets the service up, waits for the permission frame by frame and reports a denial and the
    // notification that opened the game; ends a frame later.
    platform::Routine Init();
    // Cancels every notification and schedules them anew.
    void RefreshNotification();
    void CancelAllNotification();

    // Unix seconds of the local time of day "HH:mm[:ss]" ("：" or ":") today; 0, logged, when it
    // does not read.
    static int64_t ParsePushTime(const std::string& pushTime);
    // The body of `bodyKey` in the player's language with the product name for "{0}" and the total
    // score for "{1}"; nothing, logged, when the key has no text.
    static std::optional<std::string> GetPushBody(const std::string& bodyKey);

private:
    void RefreshNormalPush(const std::vector<PushConfigItem>& pushList);
    void RefreshAwakeUserPush(const std::vector<PushConfigItem>& pushList);
    void RefreshWeekPush(const std::vector<PushConfigItem>& pushList);
    void SetNormalPush(const PushConfigItem& item, int64_t delaySeconds);
    void SetNotification(int32_t id, int64_t delaySeconds, const std::string& body);
    // A uniformly random item of the daily pool (items 1 and up); null, logged, out of the list.
    static const PushConfigItem* RandomPoolItem(const std::vector<PushConfigItem>& pushList);
    static void Send(const std::string& name, const std::optional<std::string>& value1,
                     const std::optional<std::string>& value2);
};

}  // namespace SDK::Push
