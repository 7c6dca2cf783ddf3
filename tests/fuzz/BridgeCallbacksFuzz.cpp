// The host's callbacks as the advert objects, the advert policy and the remote values receive them:
// the input is a run of steps, each a callback (a key of the table in any letter case, or any text,
// with any number and text), a change of the remote values the host answers, or a request of the
// game (show an interstitial, show the banner, let time pass). Whatever the host sends, nothing
// breaks and the policy's cool-down stays a number.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/bridge/MobileConst.h"
#include "core/data/GameDataManager.h"
#include "core/data/SaveManager.h"
#include "fuzz/FuzzSupport.h"
#include "services/ab/GameAbManager.h"
#include "services/ab/MobileAb.h"
#include "services/ad/AdHandler.h"
#include "services/ad/AdIdentify.h"
#include "services/ad/MobileAd.h"
#include "support/RecordingBridge.h"
#include "support/ResetAll.h"

namespace {

using MobileApp::MobileConst;

// Reads the input front to back; past its end every read gives zeros and empty texts.
class Reader {
public:
    Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool Done() const { return size_ == 0; }
    uint8_t Byte() {
        if (size_ == 0) return 0;
        --size_;
        return *data_++;
    }
    int32_t Int() {
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i) value = value << 8 | Byte();
        int32_t number;
        std::memcpy(&number, &value, sizeof number);
        return number;
    }
    float Float() {
        const int32_t bits = Int();
        float value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    std::string Text() {
        const size_t length = std::min<size_t>(Byte(), size_);
        std::string text(reinterpret_cast<const char*>(data_), length);
        data_ += length;
        size_ -= length;
        return text;
    }

private:
    const uint8_t* data_;
    size_t size_;
};

// The keys of the callbacks the listeners know, as the host sends them.
std::vector<std::string> CallbackKeys() {
    return {MobileConst::ADLoaded(),  MobileConst::ADDisplayed(),     MobileConst::ADDisplayFail(),
            MobileConst::ADClicked(), MobileConst::ADClosed(),        MobileConst::ADRewarded(),
            MobileConst::RemoteConfigSuc(), MobileConst::ServerTimestampUpdateSuc()};
}

// The key with the letters the mask picks in the other case: the listeners ignore case.
std::string Recased(std::string key, uint8_t mask) {
    for (size_t i = 0; i < key.size(); ++i) {
        const char c = key[i];
        if (!(mask >> (i % 8) & 1)) continue;
        if (c >= 'a' && c <= 'z') key[i] = static_cast<char>(c - 'a' + 'A');
        else if (c >= 'A' && c <= 'Z') key[i] = static_cast<char>(c - 'A' + 'a');
    }
    return key;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ResetAllForTests();
    fuzz::DataDir::Fresh();
    SaveManager::Instance().Init();
    GameDataManager::Instance().Init(SaveManager::Instance().PlayerSaveData);
    RecordingBridge& bridge = RecordingBridge::Install();
    MobileApp::MobileAb::Init();
    MobileApp::MobileAd::Init();
    SDK::Ab::GameAbManager::Instance().Init();
    Handlers::AdHandler::Init();

    static const std::vector<std::string> keys = CallbackKeys();
    MobileApp::InterstitialAd* const placements[] = {&SDK::AD::AdIdentify::EndingNewGame, &SDK::AD::AdIdentify::NewGame,
                                                     &SDK::AD::AdIdentify::Refresh, &SDK::AD::AdIdentify::StockClick};
    Reader input(data, size);
    for (int step = 0; step < 256 && !input.Done(); ++step) {
        switch (input.Byte() % 6) {
        case 0: {
            const uint8_t pick = input.Byte();
            const std::string key = Recased(keys[pick % keys.size()], input.Byte());
            const int32_t number = input.Int();
            bridge.Fire(key, number, input.Text());
            break;
        }
        case 1: {
            const std::string key = input.Text();
            const int32_t number = input.Int();
            bridge.Fire(key, number, input.Text());
            break;
        }
        case 2:
            // Every remote value answers the same, then the game reads them all again.
            bridge.ints[MobileConst::GetRemoteConfigINTValue()] = input.Int();
            bridge.floats[MobileConst::GetRemoteConfigFloatValue()] = input.Float();
            bridge.strings[MobileConst::GetRemoteConfigStringValue()] = input.Text();
            bridge.conditions[MobileConst::IsRemoteConfigBoolValue()] = input.Byte() & 1;
            SDK::Ab::GameAbManager::Instance().Refresh();
            break;
        case 3: {
            const uint8_t pick = input.Byte();
            bridge.conditions[MobileConst::CallShowAD()] = pick & 0x80;
            Handlers::AdHandler::Show(*placements[pick % 4], static_cast<Handlers::EInterType>(input.Byte() % 4));
            break;
        }
        case 4: Handlers::AdHandler::ShowStockClick(input.Int()); break;
        default: Handlers::AdHandler::Tick(static_cast<float>(input.Byte()) / 8.0f); break;
        }
    }
    if (!std::isfinite(Handlers::AdHandler::InterCdTime())) fuzz::Fail("the advert cool-down is no number");
    ResetAllForTests();
    return 0;
}
