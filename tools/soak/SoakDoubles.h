#pragma once

#include <memory>

#include "rules/GameOverRet.h"
#include "rules/StartRet.h"
#include "ui/pages/GamePanelHub.h"
#include "view/GameView.h"

// The table view without cards: no animation ever runs, so every flight, deal and win animation is
// over at once.
class SoakView : public GameView {};

// The panels as figures: what the score panel would show.
class SoakPanel : public Managers::UI::Pages::PlayPageComs::GamePanelHub {
public:
    SoakPanel() { BtnAutoComplete = std::make_shared<platform::GComponent>(); }

    void Init(const StartRet& ret) override {
        score = ret.Score;
        move = ret.Move;
    }
    void SetScore(int value) override { score = value; }
    void SetMove(int value) override { move = value; }
    // The game-over animation counts both figures up to the final ones.
    void PlayGameOverAni(const GameOverRet& ret) override {
        score = ret.Score;
        move = ret.Moves;
    }

    int score = 0;
    int move = 0;
};
