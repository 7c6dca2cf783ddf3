/*
 * Binds the score panel's text fields, controllers and transitions by name once the component is
 * built, then shows the values pushed into it. Each setter compares its number with the last one
 * shown and rewrites the text only on a change. The game-over count runs through the same score
 * and move setters, so the remembered values stay in step with the screen.
 */
#include "ui/pages/PlayPageComs/ScoreInfoArea.h"

#include <cstdint>
#include <string>

#include "core/utils/FormatUtils.h"
#include "rules/GameOverRet.h"
#include "platform/gui/Controller.h"
#include "platform/gui/Transition.h"
#include "platform/json/TextFormat.h"
#include "platform/tween/Tweens.h"

namespace Managers::UI::Pages::PlayPageComs {

namespace {

// Puts the value into the text's variable named "0"; a missing field is skipped.
void ShowValue(platform::GTextField* text, const std::string& value) {
    if (!text) return;
    text->SetVar("0", value);
    text->FlushVars();
}

}  // namespace

void ScoreInfoArea::OnConstruct() {
    text_Score = FindChild<platform::GTextField>("Text_Score");
    text_Time = FindChild<platform::GTextField>("Text_Time");
    text_Moves = FindChild<platform::GTextField>("Text_Moves");
    icon_scoreBg = FindChild<platform::GLoader>("Group_EffectBg.Loader_EffectBg");
    icon_effectBg = FindChild<platform::GObject>("Group_EffectBg.Image_Effect3");
    stateController = GetController("ScoreState");
    needShowController = GetController("needShow");
    transition_Come = GetTransition("come");
    transition_Out = GetTransition("out");
}

void ScoreInfoArea::SetScore(int score) {
    if (score == uiScore) return;
    uiScore = score;
    ShowValue(text_Score.get(), platform::Format("{0}", score));
}

void ScoreInfoArea::SetMove(int move) {
    if (move == uiMoves) return;
    uiMoves = move;
    ShowValue(text_Moves.get(), platform::Format("{0}", move));
}

void ScoreInfoArea::SetTime(int second) {
    if (second == uiTime) return;
    uiTime = second;
    ShowValue(text_Time.get(), ::Utils::UITool::FormatUtils::ConvertSecondsToTimeFormat(second));
}

// Visibility and layout sit on separate controllers: needShow page 0 shows the panel and page 1
// hides it, while ScoreState picks the layout. A value outside the enum changes neither.
void ScoreInfoArea::SetShowStyle(EShowStyle style) {
    int state = -1;
    switch (style) {
    case EShowStyle::InVisible:
        // The layout page stays, so showing the panel again restores it.
        if (needShowController) needShowController->SetSelectedIndex(1);
        return;
    case EShowStyle::ScoreOnly: state = 0; break;
    case EShowStyle::TimeAndMoves: state = 1; break;
    case EShowStyle::Full: state = 2; break;
    default: return;
    }
    if (needShowController) needShowController->SetSelectedIndex(0);
    if (stateController) stateController->SetSelectedIndex(state);
}

// The opposite transition is stopped first so that the two don't drive the panel at once.
void ScoreInfoArea::PlayFadeIn(bool finish) {
    if (transition_Out) transition_Out->Stop();
    if (!transition_Come) return;
    transition_Come->Play();
    if (finish) transition_Come->Stop(true, false);
}

void ScoreInfoArea::PlayFadeOut(bool finish) {
    if (transition_Come) transition_Come->Stop();
    if (!transition_Out) return;
    transition_Out->Play();
    if (finish) transition_Out->Stop(true, false);
}

// The result already holds the final totals, so the starting values are worked back from them.
// With 30 winning moves, Score 500, AddedScore 200 and Moves 120, the score runs from 300 to 500
// and the moves from 90 to 120 in 0.99 seconds. The panel must be owned by a shared_ptr here.
void ScoreInfoArea::PlayGameOverAni(const GameOverRet& ret) {
    const int winMoves = static_cast<int>(ret.WinMoves.size());
    const float duration = static_cast<float>(winMoves) * 0.033f;
    const std::weak_ptr<ScoreInfoArea> weak = std::static_pointer_cast<ScoreInfoArea>(shared_from_this());
    // Both count in whole steps over the time the winning moves take to fly home.
    const auto count = [&weak, duration](int64_t from, int64_t to, void (ScoreInfoArea::*set)(int)) {
        platform::Tweens::To(platform::Int64Tween::Getter([from] { return from; }),
                             platform::Int64Tween::Setter([weak, set](int64_t value) {
                                 // The setter holds its own weak copy, so a tween that outlasts
                                 // the panel does nothing.
                                 if (auto self = weak.lock()) (self.get()->*set)(static_cast<int>(value));
                             }),
                             to, duration);
    };
    count(ret.Score - ret.AddedScore, ret.Score, &ScoreInfoArea::SetScore);
    count(ret.Moves - winMoves, ret.Moves, &ScoreInfoArea::SetMove);
}

}  // namespace Managers::UI::Pages::PlayPageComs
