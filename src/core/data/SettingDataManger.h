#pragma once

#include "core/data/GlobalSaveData.h"

// The settings over the settings record: each getter reads one field, each setter writes it and, for the
// settings that change the table's look, raises a SettingEvent on every call, changed or not. The record
// is written to its file only on pause and quit.
class SettingDataManger {
public:
    static SettingDataManger& Instance();

    void Init(::GlobalSaveData& globalSaveData) { GlobalSaveData = &globalSaveData; }

    // The bound record; the settings tabs read and flip the event-less switches straight in it.
    ::GlobalSaveData* GlobalSaveData = nullptr;

    int DrawNum() const { return GlobalSaveData->DrawNumber; }
    void DrawNum(int value) { GlobalSaveData->DrawNumber = value; }
    int Style() const { return GlobalSaveData->CardStyle; }
    void Style(int value);
    bool SoundEffects() const { return GlobalSaveData->SoundEffects; }
    void SoundEffects(bool value) { GlobalSaveData->SoundEffects = value; }
    bool ShockEffects() const { return GlobalSaveData->ShockEffects; }
    void ShockEffects(bool value) { GlobalSaveData->ShockEffects = value; }
    bool TapToMove() const { return GlobalSaveData->TapToMove; }
    void TapToMove(bool value) { GlobalSaveData->TapToMove = value; }
    bool OpenQuickMove() const { return GlobalSaveData->QuickPlay; }
    void OpenQuickMove(bool value) { GlobalSaveData->QuickPlay = value; }
    bool AutoComplete() const { return GlobalSaveData->AutoComplete; }
    void AutoComplete(bool value) { GlobalSaveData->AutoComplete = value; }
    bool AutoHints() const { return GlobalSaveData->AutoHints; }
    void AutoHints(bool value) { GlobalSaveData->AutoHints = value; }
    bool GameOverPrompts() const { return GlobalSaveData->GameOverPrompts; }
    void GameOverPrompts(bool value) { GlobalSaveData->GameOverPrompts = value; }
    bool ShowScore() const { return GlobalSaveData->ShowScore; }
    void ShowScore(bool value);
    bool ShowTime() const { return GlobalSaveData->ShowTime; }
    void ShowTime(bool value);
    // ShowCard and ShowCardNum are the same setting under two names.
    bool ShowCard() const { return GlobalSaveData->ShowCard; }
    void ShowCard(bool value);
    bool ShowCardNum() const { return GlobalSaveData->ShowCard; }
    void ShowCardNum(bool value) { ShowCard(value); }
    bool Lefthanded() const { return GlobalSaveData->Lefthanded; }
    void Lefthanded(bool value);
    bool SkipWinning() const { return GlobalSaveData->SkipWinning; }
    void SkipWinning(bool value) { GlobalSaveData->SkipWinning = value; }
    int ShowEvaluateCount() const { return GlobalSaveData->ShowEvaluateCount; }
    void ShowEvaluateCount(int value) { GlobalSaveData->ShowEvaluateCount = value; }
};
