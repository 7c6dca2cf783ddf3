#pragma once

#include <memory>
#include <string>

#include "view/anim/AniData.h"
#include "view/anim/Animation.h"

class AniNode;

// A card run flies in one node to its pile; a flight from outside the foundations onto one plays
// the combo sound and the receive effect on landing.
class MoveAnimation : public Animation {
public:
    void OnPlay(AniData& data) override;
    void OnStop(bool isSetComplete, bool isCallBack) override;
    void OnClear() override;
    void Release(std::unique_ptr<Animation> self) override;

    // "level1".."level10" for combos 0..9, then 6..10 over and over.
    static std::string ComboSoundKey(int combo);
    const std::shared_ptr<AniNode>& Node() const { return _node; }

private:
    void OnLanding();

    std::shared_ptr<AniNode> _node;
    MoveAniData* _aniData = nullptr;
};
