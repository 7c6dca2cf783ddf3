/*
 * Decides when a beginner tip is due and words it. LoadTrigger arms a countdown, UpdateGuide
 * spends frame time on it and reports once, and LoadTips then asks for a hint and turns the move's
 * target area into a sentence with suit pictures and ranks. There is no tip when there is no hint
 * or no text for the language key.
 */
#include "game/tips/GuideHandler.h"

#include "core/data/GameDataManager.h"
#include "core/lang/LanguageMgr.h"
#include "game/control/SolGameHandler.h"
#include "rules/PoolLease.h"
#include "platform/engine/Time.h"
#include "platform/json/TextFormat.h"

namespace {

// A card on the snapshot, or none when the index is outside the pile.
template <class Pile>
PokerCard At(const Pile& pile, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= pile.size()) return PokerCard{};
    return pile[static_cast<std::size_t>(index)];
}

template <class Piles>
const typename Piles::value_type* PileAt(const Piles& piles, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= piles.size()) return nullptr;
    return &piles[static_cast<std::size_t>(index)];
}

// The key's text filled with the arguments; none when the language table has no text for the key.
template <class... Args>
std::optional<std::string> Sentence(const char* key, const Args&... args) {
    std::string text;
    if (!LanguageMgr::Instance().GetTextByKey(key, text)) return std::nullopt;
    // With no arguments the text is returned as it stands, so braces in it are not read as
    // placeholders.
    if constexpr (sizeof...(Args) == 0) {
        return text;
    } else {
        return platform::Format(text, args...);
    }
}

}  // namespace

void GuideHandler::LoadTrigger() {
    isEnoughTrigger = GameDataManager::Instance().GetPlayerClickCount() < 3;
    // Arming restarts the count, so a new input before the tip is due postpones it.
    tempTime = 0;
}

bool GuideHandler::UpdateGuide() {
    if (!isEnoughTrigger) return false;
    tempTime += platform::Time::DeltaTime();
    if (tempTime <= triggerTime) return false;
    // Disarms until the next LoadTrigger; otherwise the tip would be due again after another
    // interval.
    isEnoughTrigger = false;
    tempTime = 0;
    return true;
}

std::optional<std::string> GuideHandler::LoadTips(const BoardInfo& boardInfo, SolGameHandler& handler) const {
    PooledObj<HintRet> hint;
    handler.GetHintMove(*hint);
    if (!hint->HasMove) return std::nullopt;

    // A hint without cards falls back to the zero card, so front() is not read from an empty list.
    const PokerCard card = hint->Cards.empty() ? PokerCard{} : hint->Cards.front();
    const BoardPosition& to = hint->Move.To;
    switch (to.Area) {
    case EArea::Stock: return Sentence(LicensingTips);
    case EArea::Tableau: {
        // Sort is the place the card will take: 0 means an empty column, while 3 means it lands on
        // the face-up card at 2.
        if (to.Sort == 0) return Sentence(PlayingEmptyRowTips, GetTypeUrl(card.Suit));
        // The column's last face-up card, which the moving card goes onto.
        const PokerCard target = GetPokerCardByPosition(boardInfo, {EArea::Tableau, to.Index, to.Sort - 1});
        return Sentence(PlayingTips, GetTypeUrl(card.Suit), GetValue(static_cast<int>(card.Rank)),
                        GetTypeUrl(target.Suit), GetValue(static_cast<int>(target.Rank)));
    }
    case EArea::Fundamental:
        return Sentence(ReceivingTips, GetTypeUrl(card.Suit), GetValue(static_cast<int>(card.Rank)));
    }
    return std::nullopt;
}

std::string GuideHandler::GetTypeUrl(ESuit type) {
    return platform::Format("ui://Main/Game_Img_Tip_{0}", SuitName(type));
}

std::string GuideHandler::GetValue(int pokerNumber) {
    switch (pokerNumber) {
    case 1: return "A";
    case 11: return "J";
    case 12: return "Q";
    case 13: return "K";
    default: return std::to_string(pokerNumber);
    }
}

PokerCard GuideHandler::GetPokerCardByPosition(const BoardInfo& boardInfo, const BoardPosition& position) {
    switch (position.Area) {
    // A Stock position reads the waste, whose last card is the one on top; Index and Sort play no
    // part.
    case EArea::Stock: return boardInfo.Waste.empty() ? PokerCard{} : boardInfo.Waste.back();
    case EArea::Tableau:
        if (const auto* column = PileAt(boardInfo.TableauAreaFaceUp, position.Index)) return At(*column, position.Sort);
        return PokerCard{};
    case EArea::Fundamental:
        if (const auto* pile = PileAt(boardInfo.Foundation, position.Index)) {
            return pile->empty() ? PokerCard{} : pile->back();
        }
        return PokerCard{};
    }
    return PokerCard{};
}
