#pragma once

#include <string_view>

#include "core/audio/LimitItem.h"
#include "platform/engine/Component.h"

// Haptic feedback and the vibration switch, kept in the preferences store. The application root
// adds it at start-up; the static calls act on that instance and do nothing before it exists.
class SVibrationManager : public platform::Component {
public:
    using LimitVibrateItem = LimitItem;

    static constexpr const char* S_PREF_VIBRATION_OPEN = "S_PREF_VIBRATION_OPEN";

    static inline SVibrationManager* s_instance = nullptr;

    ~SVibrationManager() override;

    void OnCreate() override;
    void OnFrame() override;

    // The settings panel's confirmation when vibration is switched on; it gives no haptic.
    static void ShortVibrate();
    // A selection haptic, at most `limit` of one key within `duration` seconds.
    static void ShortVibrateLimit(std::string_view key, float duration, int limit);
    // A warning haptic.
    static void LongVibrate();

    bool isVibrationOpen() const { return _isVibrationOpen; }
    void isVibrationOpen(bool value);

    bool _isVibrationOpen = true;
    LimitItem::Map _limits;
};
