#include "core/base/BaseMaster.h"

#include <random>

#include "core/session/DateTimeUtil.h"
#include "core/session/SessionRecord.h"
#include "core/utils/Saturating.h"
#include "platform/engine/Log.h"

namespace {

// A random (version 4) GUID in its 36-character form with dashes.
std::string NewGuid() {
    std::random_device device;
    std::uniform_int_distribution<int> nibble(0, 15);
    std::string guid;
    for (int i = 0; i < 32; ++i) {
        int value = nibble(device);
        if (i == 12) value = 4;
        // Keeps two random bits under the fixed top bits 10, so the digit is 8, 9, a or b: 14
        // gives 8 | 2 = 10, an 'a'.
        if (i == 16) value = 8 | (value & 3);
        if (i == 8 || i == 12 || i == 16 || i == 20) guid.push_back('-');
        guid.push_back("0123456789abcdef"[value]);
    }
    return guid;
}

}  // namespace

// LoadProjectConfig must come before InitAssetLoader, which copies the key out of Project.
void BaseMaster::Init() {
    InitDebug();
    LoadProjectConfig();
    InitAssetLoader();
    CreateSessionInfo();
}

void BaseMaster::InitDebug() {
    if (!IsDebug) platform::Log::Warning("[Master]:调试模式关闭，使用'VOSKEL_DEBUG'宏开启。");
}

void BaseMaster::LoadProjectConfig() { Project = ProjectInfo::Load(); }

void BaseMaster::InitAssetLoader() { AssetLoader = std::make_shared<::AssetLoader>(Project.EncryptedKey); }

void BaseMaster::CreateSessionInfo() {
    auto& record = SessionRecord::Instance();
    const ::Version version = ::Version::Parse(AppVersion);
    const int today = DateTimeUtil::NowDayId();
    const int64_t now = DateTimeUtil::NowUnixTimestamp();
    const ::Version lastVersion = ::Version::Parse(record.LastLoginVersion);
    const int lastDay = record.LastLoginDay;

    const bool isNewUser = record.UserId.empty();
    if (isNewUser) {
        record.UserId = NewGuid();
        // A record whose uid did not read keeps the rest of what it holds.
        if (record.InstallTimeStamp == 0) record.InstallTimeStamp = now;
        if (record.LastLoginVersion.empty()) record.LastLoginVersion = version.ToString();
        if (record.LastLoginDay == 0) record.LastLoginDay = today;
        record.Save();
    }
    const bool newDay = today > lastDay;
    if (newDay) {
        record.LastLoginDay = today;
        SaturatingIncrement(record.LivingDayCount);
        record.Save();
    }
    const bool newVersion = version > lastVersion;
    if (newVersion) {
        record.LastLoginVersion = version.ToString();
        record.Save();
    }

    SessionInfo session;
    session.UserId = record.UserId;
    session.LaunchTimestamp = now;
    session.IsNewUser = isNewUser;
    session.IsNewVersion = newVersion || isNewUser;
    session.IsNewDay = newDay || isNewUser;
    session.TodayID = today;
    session.LivingDayCount = record.LivingDayCount;
    session.Version = version;
    session.LastLoginVersion = lastVersion;
    session.LastLoginDay = lastDay;
    session.InstallTimeStamp = record.InstallTimeStamp;
    Session = session;
}
