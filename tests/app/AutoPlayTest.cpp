#include <gtest/gtest.h>

#include "app/AutoPlay.h"
#include "core/data/GameDataManager.h"
#include "core/data/SaveManager.h"
#include "support/GameStart.h"

namespace {

// A first start left to --autoplay: the consent is given, hands are played, and each end of a hand,
// won or given up, leads to the next deal, without a player and without an error.
TEST(AutoPlayTest, AFirstStartPlaysHandAfterHand) {
    GameStart start(GameStart::Consent::AsNewPlayer);
    start.Begin(540, 960);
    platform::Scene::Instance().CreateObject("AutoPlay").AddComponent<AutoPlay>(20.0f);
    const auto hands = [] { return SaveManager::Instance().PlayerSaveData.NewGameCount; };
    ASSERT_GE(GameStart::StepUntil([] { return GameStart::Dealt(); }, 2000), 0) << "the consent was not given";
    const int first = hands();
    ASSERT_GE(GameStart::StepUntil([&] { return hands() >= first + 2; }, 40000), 0) << "no next hands";
    for (const auto& error : start.Errors()) ADD_FAILURE() << error;
}

}  // namespace
