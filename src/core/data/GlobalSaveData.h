/*
 * Holds the game's options together with the defaults that apply until a saved value replaces
 * them. Fields presents the members one after another to a visitor as a key and a reference, so
 * the same list can serve for reading and for writing.
 */
#pragma once

// The settings record (save file "global"); read and changed through SettingDataManger.
struct GlobalSaveData {
    int DrawNumber = 1;
    bool SoundEffects = true;
    bool ShockEffects = true;
    bool TapToMove = true;
    bool QuickPlay = true;
    bool AutoComplete = true;
    bool AutoHints = true;
    bool GameOverPrompts = true;
    bool ShowScore = true;
    bool ShowTime = true;
    bool ShowCard = true;
    bool Lefthanded = false;
    bool SkipWinning = false;
    int RoundToDayNumber = 0;
    int CardStyle = 1;  // a StyleMode value; 1 is Base
    int ShowEvaluateCount = 0;

    // A new member needs its own entry here, or the visitor never sees it. The keys name the
    // stored values, so renaming one cuts it off from records already saved.
    template <class V>
    void Fields(V& v) {
        v("DrawNumber", DrawNumber);
        v("SoundEffects", SoundEffects);
        v("ShockEffects", ShockEffects);
        v("TapToMove", TapToMove);
        v("QuickPlay", QuickPlay);
        v("AutoComplete", AutoComplete);
        v("AutoHints", AutoHints);
        v("GameOverPrompts", GameOverPrompts);
        v("ShowScore", ShowScore);
        v("ShowTime", ShowTime);
        v("ShowCard", ShowCard);
        v("Lefthanded", Lefthanded);
        v("SkipWinning", SkipWinning);
        v("RoundToDayNumber", RoundToDayNumber);
        v("CardStyle", CardStyle);
        v("ShowEvaluateCount", ShowEvaluateCount);
    }
};
