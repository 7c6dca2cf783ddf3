#pragma once

#include <memory>
#include <optional>

#include "game/deal/PokerType.h"
#include "platform/gui/GComponent.h"

namespace platform {
class GLoader;
}

struct PokerAnimationInfo {
    int Number = 1;  // 1..13
    PokerType Type = PokerType::Spade;
};

// One card of the win animation: a face loader showing the card in the current style.
class WinAnimationPokerItem : public platform::GComponent {
public:
    void RefreshInfo(PokerType type, int number);
    // Shows the face of the current style; nothing before the first RefreshInfo.
    void RefreshUI();

    const std::optional<PokerAnimationInfo>& PokerData() const { return _pokerData; }
    const std::shared_ptr<platform::GLoader>& LoaderPoker() const { return loader_Poker; }

protected:
    void OnConstruct() override;

private:
    std::shared_ptr<platform::GLoader> loader_Poker;
    std::optional<PokerAnimationInfo> _pokerData;
};
