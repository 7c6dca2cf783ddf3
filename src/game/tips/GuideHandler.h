#pragma once

#include <optional>
#include <string>

#include "core/card/BoardPosition.h"
#include "core/card/ESuit.h"
#include "core/card/PokerCard.h"
#include "rules/BoardInfo.h"

class SolGameHandler;

// Beginner tips: while the player has tapped cards fewer than three times in all, a one-sentence tip
// follows five seconds after each input, built from the current hint.
class GuideHandler {
public:
    static constexpr const char* ReceivingTips = "ReceivingTips";
    static constexpr const char* PlayingTips = "PlayingTips";
    static constexpr const char* PlayingEmptyRowTips = "PlayingEmptyRowTips";
    static constexpr const char* LicensingTips = "LicensingTips";

    // Arms the trigger, after every processed input, while the player's tap count is below three.
    void LoadTrigger();
    // Counts the frame time while armed; true once, when the tip is due.
    bool UpdateGuide();

    // The tip for the current hint of the hand, or none. The hint is asked of the hand controller, so a
    // tip that finds one counts as a hint of the hand.
    std::optional<std::string> LoadTips(const BoardInfo& boardInfo, SolGameHandler& handler) const;

    // "ui://Main/Game_Img_Tip_" and the suit's member name.
    static std::string GetTypeUrl(ESuit type);
    // "A", "J", "Q", "K", else the number.
    static std::string GetValue(int pokerNumber);
    // The waste top, a face-up tableau card or a foundation top; the zero card when there is none.
    static PokerCard GetPokerCardByPosition(const BoardInfo& boardInfo, const BoardPosition& position);

private:
    float triggerTime = 5;
    bool isEnoughTrigger = false;
    float tempTime = 0;
};
