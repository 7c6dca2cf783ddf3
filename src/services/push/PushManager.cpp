/*
 * Turns the config's push list into scheduled local notifications and reports the permission,
 * click and scheduling events to analytics. A refresh clears everything, then runs three
 * independent passes over one list, in which item 0 is reserved for the weekly notification and
 * items 1 and up are the random pool of the other two. Each pass works out a moment in Unix
 * seconds and passes its distance from now to SetNormalPush, which finds the text, schedules it
 * and reports it. The manager has no fields, so the schedule depends only on the config, the
 * clock, the language, the score and the random draws.
 */
#include "services/push/PushManager.h"

#include <climits>
#include <string_view>

#include "core/config/ConfigManager.h"
#include "core/data/GameDataManager.h"
#include "core/lang/LanguageMgr.h"
#include "core/utils/ClassExtension.h"
#include "core/utils/TimeUtil.h"
#include "platform/engine/App.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/notify/LocalNotifications.h"
#include "services/analytics/MobileAnalytics.h"

namespace SDK::Push {
namespace {

using Utils::TimeUtil;

constexpr int kDailyDays = 14;
constexpr int64_t kNoon = 43200;
constexpr int64_t kSaturdayAfternoon = 59400;  // 16:30
constexpr std::string_view kFullWidthColon = "\xEF\xBC\x9A";

platform::notify::LocalNotifications& Service() { return platform::notify::LocalNotifications::Instance(); }

const std::string& ProductName() { return platform::App::Instance().ProductName(); }

// The static empty list gives the reference something to bind to while there is no config, so a
// missing config acts like an empty list and no pass schedules anything.
const std::vector<PushConfigItem>& PushList() {
    static const std::vector<PushConfigItem> none;
    const auto& config = ConfigManager::Instance().PushConfig();
    return config ? config->pushList : none;
}

// Unix seconds of local midnight `day` days from today.
int64_t Midnight(int day) { return TimeUtil::DateToTimeStamp(TimeUtil::GetStartOfIntervalDay(day)); }

// Unix seconds of the local time `secondsOfDay` after the local midnight `midnight`, counted on the
// clock on the wall, so that a change to or from summer time does not move a time of day. Each
// field is given in its range: seconds beyond it would be added on the UTC clock.
int64_t AtTimeOfDay(platform::LocalTime midnight, int64_t secondsOfDay) {
    // Whole days go to the date and the rest is split into fields: 59400 gives 16, 30 and 0, while
    // 90000 gives one day more and 1:00.
    midnight.Day += static_cast<int>(secondsOfDay / 86400);
    const int seconds = static_cast<int>(secondsOfDay % 86400);
    midnight.Hour = seconds / 3600;
    midnight.Minute = seconds / 60 % 60;
    midnight.Second = seconds % 60;
    return TimeUtil::DateToTimeStamp(midnight);
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so a replacement that contains `from` is not
    // replaced again. `from` must not be empty: it would match without end.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The parts are views into the caller's text, which must outlive them. There is always one part
// more than separators, so an empty text gives one empty part.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
        parts.push_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    parts.push_back(text);
    return parts;
}

// The text as a whole integer, with optional sign and white space around it.
std::optional<int> ReadInt(std::string_view text) {
    // INT_MIN is never a time: it stands for a text that does not read.
    const int value = Utils::Extension::GetInt(text, INT_MIN);
    return value == INT_MIN ? std::nullopt : std::optional(value);
}

}  // namespace

PushManager& PushManager::Instance() {
    static PushManager manager;
    return manager;
}

platform::Routine PushManager::Init() {
    using platform::notify::PermissionStatus;
    auto& service = Service();
    service.Initialize({"Noti11", "Notifications", "Main notifications"});
    const auto request = service.RequestPermission();
    while (request->Status() == PermissionStatus::Pending) co_await platform::NextFrame{};
    // A denial is only reported; the routine still goes on to the notification that opened the
    // game.
    if (request->Status() == PermissionStatus::Denied) Send("push_failed", "no_permissions", std::nullopt);
    if (const auto opened = service.LastRespondedNotification())
        Send("push_click_successful", opened->Data, opened->Text);
    co_await platform::NextFrame{};
}

void PushManager::RefreshNotification() {
    // Cancelling comes first, as the passes only add: without it every refresh would pile a second
    // schedule on the last one.
    CancelAllNotification();
    const auto& pushList = PushList();
    if (pushList.empty())
        platform::Log::Error("notification_config holds no items: no notifications are scheduled");
    else if (pushList.size() < 2)
        platform::Log::Error("notification_config holds only the weekly item: no daily notifications");
    RefreshNormalPush(pushList);
    RefreshAwakeUserPush(pushList);
    RefreshWeekPush(pushList);
}

void PushManager::CancelAllNotification() {
    Service().CancelAllScheduled();
    Service().CancelAllDelivered();
}

void PushManager::RefreshNormalPush(const std::vector<PushConfigItem>& pushList) {
    if (pushList.size() < 2) return;
    const int64_t now = TimeUtil::LocalTimeStamp();
    const int64_t today = Midnight(0);
    for (int day = 0; day < kDailyDays; ++day) {
        // Each day draws afresh, so an item may come up on several days. A failed draw or an
        // unreadable time costs only that day.
        const PushConfigItem* item = RandomPoolItem(pushList);
        if (!item) continue;
        const int64_t time = ParsePushTime(item->pushTime);
        if (time == 0) continue;
        // Taking today's midnight off again leaves the plain time of day, 73800 for "20:30", which
        // is then set on the wall clock of the day in question.
        const int64_t moment = AtTimeOfDay(TimeUtil::GetStartOfIntervalDay(day), time - today);
        // Only today's moment can be past already: at 20:00 an item for "20:30" gets a delay of
        // 1800, at 21:00 today is left out.
        if (moment > now) SetNormalPush(*item, moment - now);
    }
}

void PushManager::RefreshAwakeUserPush(const std::vector<PushConfigItem>& pushList) {
    if (pushList.size() < 2) return;
    const PushConfigItem* item = RandomPoolItem(pushList);
    if (!item) return;
    // The item's own pushTime is not used here. Tomorrow's noon is always ahead, so the delay
    // needs no check.
    SetNormalPush(*item, AtTimeOfDay(TimeUtil::GetStartOfIntervalDay(1), kNoon) - TimeUtil::LocalTimeStamp());
}

void PushManager::RefreshWeekPush(const std::vector<PushConfigItem>& pushList) {
    if (pushList.empty()) return;
    const int64_t now = TimeUtil::LocalTimeStamp();
    platform::LocalTime saturday = TimeUtil::GetSaturdayMidnight();
    int64_t moment = AtTimeOfDay(saturday, kSaturdayAfternoon);
    if (moment <= now) {
        // Today is Saturday and its afternoon has come: the Saturday after.
        saturday.Day += 7;
        moment = AtTimeOfDay(saturday, kSaturdayAfternoon);
    }
    // The weekly item's pushTime is not read either; the moment is the fixed one, and the step of
    // a week above keeps the delay positive.
    SetNormalPush(pushList[0], moment - now);
}

int64_t PushManager::ParsePushTime(const std::string& pushTime) {
    const std::string text = ReplaceAll(pushTime, kFullWidthColon, ":");
    const auto parts = Split(text, ':');
    if (parts.size() < 2) {
        platform::Log::Error("推送时间解析错误2: " + pushTime);
        return 0;
    }
    const auto hours = ReadInt(parts[0]);
    const auto minutes = ReadInt(parts[1]);
    if (!hours || !minutes) {
        platform::Log::Error("推送时间解析错误1: " + pushTime);
        return 0;
    }
    // "8:30" adds 28800 and 1800 to midnight. The hours are widened before multiplying, so a large
    // number cannot overflow an int. Ranges are not checked: "25:00" gives 90000 seconds, which
    // AtTimeOfDay places at 1:00 a day later.
    int64_t stamp = Midnight(0) + int64_t{*hours} * 3600 + int64_t{*minutes} * 60;
    // Seconds count only when there are exactly three parts; if they do not read, the hours and
    // minutes still stand.
    if (parts.size() == 3)
        if (const auto seconds = ReadInt(parts[2])) stamp += *seconds;
    return stamp;
}

std::optional<std::string> PushManager::GetPushBody(const std::string& bodyKey) {
    std::string text;
    if (!LanguageMgr::Instance().GetTextByKey(bodyKey, text)) {
        platform::Log::Error("Push key not contains : " + bodyKey);
        return std::nullopt;
    }
    text = ReplaceAll(std::move(text), "{0}", ProductName());
    // The score is written into the text at scheduling time, so a pending notification keeps the
    // old figure until the next refresh.
    return ReplaceAll(std::move(text), "{1}", std::to_string(GameDataManager::Instance().GetAllScore()));
}

void PushManager::SetNormalPush(const PushConfigItem& item, int64_t delaySeconds) {
    const auto body = GetPushBody(item.bodyKey);
    // An item without text is neither scheduled nor reported. The event below marks the
    // scheduling, not the moment the player sees the notification.
    if (!body) return;
    SetNotification(item.id, delaySeconds, *body);
    Send("push_successful", std::to_string(item.id), *body);
}

void PushManager::SetNotification(int32_t id, int64_t delaySeconds, const std::string& body) {
    Service().Schedule({ProductName(), body, std::to_string(id)}, delaySeconds);
}

const PushConfigItem* PushManager::RandomPoolItem(const std::vector<PushConfigItem>& pushList) {
    const int count = static_cast<int>(pushList.size());
    const int index = platform::Random::Range(1, count);
    // With three items only index 1 or 2 passes; with a single item none does, so the weekly item
    // can never be returned. The pointer refers into the caller's list and is valid only as long
    // as that list is unchanged.
    if (index < 1 || index >= count) {
        platform::Log::Error("notification_config: no daily item at index " + std::to_string(index) + " of " +
                                  std::to_string(count));
        return nullptr;
    }
    return &pushList[static_cast<size_t>(index)];
}

void PushManager::Send(const std::string& name, const std::optional<std::string>& value1,
                       const std::optional<std::string>& value2) {
    MobileApp::Analytics::MobileAnalytics::Track512Commit(name, value1, value2);
}

}  // namespace SDK::Push
