#pragma once

#include <memory>
#include <string>
#include <vector>

#include "view/anim/AniData.h"
#include "view/anim/Animation.h"

class AniNode;

// Auto-complete: the winning cards fly to the foundations one after the other, the waste re-fans
// behind them, then the win animation (when asked) runs until its exit callback.
class CompleteAnimation : public Animation {
public:
    void OnPlay(AniData& data) override;
    void OnStop(bool isSetComplete, bool isCallBack) override;
    // Also drops the cards of flights still in the air into their piles' parents and returns the
    // nodes, so no card view stays inside a pooled node.
    void OnClear() override;
    void Release(std::unique_ptr<Animation> self) override;

    // Flights still to start or in the air; the win animation that follows carries no cards.
    bool CarriesCards() const override { return !_nodes.empty() || !_timer.empty(); }

    // In the win-animation phase.
    bool IsPlayingActorAni() const { return _isPlayingActorAni; }

private:
    struct Flight {
        std::shared_ptr<AniNode> Node;
        std::shared_ptr<platform::GComponent> Parent;
    };

    void StartItem(size_t index, const std::string& key);
    void Fly(const std::shared_ptr<AniNode>& node, const std::shared_ptr<platform::GComponent>& parent);
    void FinishNode(const AniNode* node);
    void PlayWinAni();

    std::vector<Flight> _nodes;
    std::vector<std::string> _timer;
    CompleteAniData* _aniData = nullptr;
    bool _isPlayingActorAni = false;
};
