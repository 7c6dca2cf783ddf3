#pragma once

#include <memory>

#include "platform/gui/GComponent.h"
#include "platform/gui/GLoader.h"
#include "platform/gui/GTextField.h"
#include "ui/pages/PlayPageComs/EShowStyle.h"

class GameOverRet;

namespace platform {
class Controller;
class Transition;
}  // namespace platform

namespace Managers::UI::Pages::PlayPageComs {

// The score panel ("ScoreInfoArea"): score, time and moves of the hand, each drawn only when it
// changes.
class ScoreInfoArea : public platform::GComponent {
public:
    void SetScore(int score);
    void SetMove(int move);
    // Whole seconds, shown as minutes and seconds.
    void SetTime(int second);
    void SetShowStyle(EShowStyle style);
    // With `finish` the transition jumps to its end at once.
    void PlayFadeIn(bool finish);
    void PlayFadeOut(bool finish);
    // Counts score and moves up while auto-complete plays the winning moves.
    void PlayGameOverAni(const GameOverRet& ret);

    std::shared_ptr<platform::GTextField> text_Score;
    std::shared_ptr<platform::GTextField> text_Time;
    std::shared_ptr<platform::GTextField> text_Moves;
    std::shared_ptr<platform::GLoader> icon_scoreBg;
    std::shared_ptr<platform::GObject> icon_effectBg;
    platform::Controller* stateController = nullptr;
    platform::Controller* needShowController = nullptr;
    platform::Transition* transition_Come = nullptr;
    platform::Transition* transition_Out = nullptr;

    // The values last shown; -1 until the first set, so the first set always draws.
    int uiScore = -1;
    int uiTime = -1;
    int uiMoves = -1;

protected:
    void OnConstruct() override;
};

}  // namespace Managers::UI::Pages::PlayPageComs
