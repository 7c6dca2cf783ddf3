/*
 * Remembers which card it shows, so its face can be reloaded when the style changes.
 */
#include "view/win/WinAnimationPokerItem.h"

#include "platform/engine/Log.h"
#include "platform/gui/GLoader.h"
#include "view/win/WinAnimationConst.h"

void WinAnimationPokerItem::OnConstruct() {
    loader_Poker = FindChild<platform::GLoader>("Loader_Poker");
    if (!loader_Poker) platform::Log::Error(DescribeSource() + ": no loader \"Loader_Poker\"");
}

void WinAnimationPokerItem::RefreshInfo(PokerType type, int number) {
    // Stored even when the loader is missing; RefreshUI reads the card from here on later style
    // changes.
    _pokerData = PokerAnimationInfo{number, type};
    RefreshUI();
}

void WinAnimationPokerItem::RefreshUI() {
    if (!_pokerData || !loader_Poker) return;
    loader_Poker->SetUrl(WinAnimationConst::LoadPokerImage(_pokerData->Type, _pokerData->Number));
}
