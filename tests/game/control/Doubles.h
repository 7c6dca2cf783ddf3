/*
 * These doubles let a test run the game without a screen. Input goes from the view's queue, one
 * entry per poll, into the inherited UserInput. What the game does in answer comes back as names
 * in a call log or as the last value it set. Animation state is held in plain fields that keep
 * their value until a test changes them, so a test decides in which frame an animation begins or
 * ends.
 */
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "game/control/IGamePanelHub.h"
#include "game/control/IGameView.h"
#include "rules/DrawRet.h"
#include "rules/GameOverRet.h"
#include "rules/GuideRet.h"
#include "rules/HintRet.h"
#include "rules/MoveRet.h"
#include "rules/StartRet.h"
#include "rules/UndoRet.h"

// The table view as the states see it: it records the calls that change the screen, hands out queued
// inputs one per poll, and reports the animation state a test sets.
class RecordingGameView : public IGameView {
public:
    // The list runs on over several hands, since even Clear() only adds its name. Ticks and
    // queries leave no entry, which lets a test compare the whole list.
    std::vector<std::string> calls;
    // Polls so far; each poll hands out the next queued input.
    int polls = 0;
    // The leading :: is needed because the inherited member UserInput hides the type of that name
    // inside this class.
    std::deque<::UserInput> inputs;

    bool newGameAniComplete = true;
    bool hasMoveAni = false;
    bool playingWinAni = false;
    bool inWinActorAni = false;
    bool winAniComplete = false;

    void Tick() override {
        ++polls;
        if (inputs.empty()) return;
        UserInput.Set(inputs.front());
        inputs.pop_front();
    }
    void TickAnimation() override {}
    void Clear() override { calls.push_back("Clear"); }
    void Init(const StartRet& ret) override { calls.push_back(ret.IsNeedStartAni ? "Init+deal" : "Init"); }
    bool IsNewGameAniComplete() const override { return newGameAniComplete; }
    void DoMoveRet(const MoveRet&) override { calls.push_back("DoMoveRet"); }
    void BadClick(const BoardPosition&) override { calls.push_back("BadClick"); }
    void BadMove(const BoardPosition&) override { calls.push_back("BadMove"); }
    void DoDrawRet(const DrawRet&) override { calls.push_back("DoDrawRet"); }
    void Undo(const UndoRet& ret) override { calls.push_back(ret.UndoSuccess ? "Undo" : "Undo(none)"); }
    void ShowHint(const HintRet&) override { calls.push_back("ShowHint"); }
    bool HasMoveAni() const override { return hasMoveAni; }
    void PlayAutoComplete(const GameOverRet& ret) override {
        calls.push_back("PlayAutoComplete");
        autoCompleteMoves = static_cast<int>(ret.WinMoves.size());
        actorAnimation = ret.HasActorAnimation;
    }
    bool IsPlayingWinAni() const override { return playingWinAni; }
    bool IsInWinActorAni() const override { return inWinActorAni; }
    bool IsWinAniComplete() const override { return winAniComplete; }
    void OnEnterWinAni() override { calls.push_back("OnEnterWinAni"); }
    void OnExitWinAni() override { calls.push_back("OnExitWinAni"); }

    // Matches the whole name, so counting "Undo" leaves out "Undo(none)".
    int Count(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls) n += c == call ? 1 : 0;
        return n;
    }

    // Stays -1 until PlayAutoComplete is called, which tells "not called" from a call with no
    // moves.
    int autoCompleteMoves = -1;
    bool actorAnimation = false;
};

// The play page's panels: the last value of each figure and the calls in order.
class RecordingPanel : public IGamePanelHub {
public:
    // Figures and flags are not logged here, so the last entry stays "Init" until the panels are
    // shown, hidden or told to play the end of the game.
    std::vector<std::string> calls;
    int score = -1, move = -1, time = -1;
    bool hasUndo = false, visible = true, touchable = true;
    std::vector<std::string> guides;

    void Init(const StartRet&) override { calls.push_back("Init"); }
    void SetScore(int value) override { score = value; }
    void SetMove(int value) override { move = value; }
    void SetTime(int value) override { time = value; }
    void SetConditionValue(const std::optional<std::string>&, bool) override {}
    void ShowGuide(const GuideRet& ret) override {
        if (ret.GuideValue) guides.push_back(*ret.GuideValue);
    }
    void SetUndo(bool value) override { hasUndo = value; }
    void SetVisible(bool value) override {
        visible = value;
        // Logged on every call, even when the value stays the same.
        calls.push_back(value ? "Show" : "Hide");
    }
    void SetTouchable(bool value) override { touchable = value; }
    void PlayGameOverAni(const GameOverRet&) override { calls.push_back("PlayGameOverAni"); }

    bool IsAutoBtnVisible() const override { return autoBtnVisible; }
    void SetAutoBtnVisible(bool value) override { autoBtnVisible = value; }
    bool AutoBtnVisible() const { return autoBtnVisible; }

    // Starts out true, so a test that finds it false knows that the game itself hid the button.
    bool autoBtnVisible = true;
};
