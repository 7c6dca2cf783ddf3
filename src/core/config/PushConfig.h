#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The notification table "notification_config": item 0 is the weekly notification, the others
// the daily pool.
namespace SDK::Push {

struct PushConfigItem {
    int32_t id = 0;
    std::string titleKey;
    std::string bodyKey;   // language key of the body
    std::string pushTime;  // local "HH:mm" or "HH:mm:ss"

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("titleKey", titleKey);
        v("bodyKey", bodyKey);
        v("pushTime", pushTime);
    }
};

struct PushConfig {
    std::vector<PushConfigItem> pushList;

    template <class V>
    void Fields(V& v) {
        v("pushList", pushList);
    }
};

}  // namespace SDK::Push
