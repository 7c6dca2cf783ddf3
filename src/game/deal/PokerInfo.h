#pragma once

#include <string>

#include "game/deal/CardPos.h"
#include "game/deal/GameArea.h"
#include "game/deal/PokerColor.h"
#include "game/deal/PokerType.h"

// One decoded card. Only its suit and rank reach the dealt hand.
struct PokerInfo {
    CardPos LocalPos;
    PokerType Type = PokerType::Club;
    int Number = 0;       // 1 Ace .. 13 King; anything else is no card
    bool IsFlip = false;  // face up
    ::PokerColor PokerColor = ::PokerColor::None;
    std::string ValueStr;  // rank text: "A", "2".."10", "J", "Q", "K"
    std::string TypeStr;   // suit symbol

    PokerInfo() = default;
    // A Type of None is stored as Club. The derived fields are filled (Refresh).
    PokerInfo(PokerType type, int number, CardPos localPos, bool isFlip);

    // Colour, rank text and suit symbol from Type and Number.
    void Refresh();

    // Play for the columns, Deal for the stock, Receive beyond it.
    GameArea gameArea() const;
    bool IsValid() const;
    // The card code (Number - 1) * 4 + (Type - 1) of the save record.
    int GetCode() const { return (Number - 1) * 4 + (static_cast<int>(Type) - 1); }
};
