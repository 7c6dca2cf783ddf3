/*
 * Plays haptics through one instance and keeps the vibration switch in the preferences; limited
 * vibrations use LimitItem's counting, with slots freed by frame time.
 */
#include "core/audio/SVibrationManager.h"

#include "platform/engine/Preferences.h"
#include "platform/engine/Time.h"
#include "platform/haptics/Haptics.h"

SVibrationManager::~SVibrationManager() {
    if (s_instance == this) s_instance = nullptr;
}

void SVibrationManager::OnCreate() {
    s_instance = this;
    _isVibrationOpen = platform::Preferences::Instance().GetInt(S_PREF_VIBRATION_OPEN, 1) == 1;
}

void SVibrationManager::OnFrame() { LimitItem::Decay(_limits, platform::Time::DeltaTime()); }

void SVibrationManager::ShortVibrate() {}

void SVibrationManager::ShortVibrateLimit(std::string_view key, float duration, int limit) {
    SVibrationManager* self = s_instance;
    // The switch is tested before Take, so a request made while vibration is off uses up no slot
    // for its key.
    if (self && self->_isVibrationOpen && LimitItem::Take(self->_limits, key, duration, limit))
        platform::Haptics::Selection();
}

void SVibrationManager::LongVibrate() {
    if (s_instance && s_instance->_isVibrationOpen) platform::Haptics::Warning();
}

void SVibrationManager::isVibrationOpen(bool value) {
    // An unchanged value returns before the store is written and saved.
    if (value == _isVibrationOpen) return;
    _isVibrationOpen = value;
    auto& preferences = platform::Preferences::Instance();
    preferences.SetInt(S_PREF_VIBRATION_OPEN, value ? 1 : 0);
    preferences.Save();
}
