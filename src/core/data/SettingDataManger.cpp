#include "core/data/SettingDataManger.h"

SettingDataManger& SettingDataManger::Instance() {
    static SettingDataManger manager;
    return manager;
}

void SettingDataManger::Init(GlobalSaveData& data) { _data = &data; }
