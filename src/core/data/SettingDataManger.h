#pragma once

#include "core/data/GlobalSaveData.h"

// The settings store over the settings record.
class SettingDataManger {
public:
    static SettingDataManger& Instance();

    void Init(GlobalSaveData& data);

private:
    GlobalSaveData* _data = nullptr;
};
