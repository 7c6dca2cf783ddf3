#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/audio/SAudioManager.h"
#include "core/pool/ObjPool.h"
#include "core/timer/STimer.h"
#include "platform/engine/Audio.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/gui/GRoot.h"
#include "view/ViewFixture.h"
#include "view/anim/AniNode.h"
#include "view/anim/AnimationManager.h"
#include "view/card/CardHelper.h"
#include "view/card/CardView.h"

// Real card views and flight nodes of the Main package, an animation layer that is offset from the
// root (so screen and layer points differ), piles as plain components on the root, the audio
// manager on a scene object, and frames that tick the manager and the view timer the way the table
// view does before the UI step.
class AnimFixture : public ViewFixture {
protected:
    static constexpr platform::Vec2 kLayerOrigin{0, 250};

    void SetUp() override {
        ViewFixture::SetUp();
        audioObject = &platform::Scene::Instance().CreateObject("GameManager");
        audio = &audioObject->AddComponent<SAudioManager>();
        aniCom = std::make_shared<platform::GComponent>();
        aniCom->SetXY(kLayerOrigin.x, kLayerOrigin.y);
        aniCom->SetSize(1080, 1460);
        platform::GRoot::Instance().AddChild(aniCom);
    }
    void TearDown() override {
        manager.reset();
        ViewFixture::TearDown();
    }

    std::shared_ptr<platform::GComponent> MakePile(platform::Vec2 at) {
        auto pile = std::make_shared<platform::GComponent>();
        pile->SetXY(at.x, at.y);
        pile->SetSize(200, 800);
        platform::GRoot::Instance().AddChild(pile);
        return pile;
    }

    std::shared_ptr<CardView> MakeCard(const std::shared_ptr<platform::GComponent>& pile, platform::Vec2 local,
                                       bool faceUp = true, PokerCard card = {false, ESuit::Heart, ERank::N7}) {
        auto view = CardHelper::CreateCard();
        EXPECT_NE(view, nullptr);
        if (!view) return nullptr;
        view->Init(card, faceUp);
        pile->AddChild(view);
        view->SetXY(local.x, local.y);
        return view;
    }

    // A run of cards stacked 100 px apart from the local point.
    CardViewList MakeRun(const std::shared_ptr<platform::GComponent>& pile, platform::Vec2 local, int count) {
        CardViewList run;
        for (int i = 0; i < count; ++i) run.push_back(MakeCard(pile, {local.x, local.y + 100.0f * i}));
        return run;
    }

    static platform::Vec2 Screen(const platform::GObject& object) { return CardHelper::GetGlobalPos(object); }

    std::shared_ptr<MoveAniData> MoveRecord(const CardViewList& cards, BoardPosition from, BoardPosition to,
                                            const std::shared_ptr<platform::GComponent>& targetParent,
                                            platform::Vec2 target) {
        auto data = std::make_shared<MoveAniData>();
        data->Cards = cards;
        data->StartPos = cards.empty() || !cards.front() ? platform::Vec2{} : Screen(*cards.front());
        data->TargetPos = target;
        data->TargetParent = targetParent;
        data->AniCom = aniCom;
        data->From = from;
        data->To = to;
        return data;
    }

    // The table view's order: animations and view timer, then the frame (tweens, UI step).
    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            manager->Tick();
            timer.Update(kDelta);
            Step();
        }
    }
    // Frames until no handle is left, at most `limit`.
    void RunOut(int limit = 240) {
        for (int i = 0; i < limit && !manager->Handles().empty(); ++i) Frame();
    }

    // The clips played on the sound source, in order.
    std::vector<std::string> Played() const {
        std::vector<std::string> names;
        for (const auto& play : platform::Audio::Record())
            if (play.source == audio->_soundPlayer) names.push_back(play.clip);
        return names;
    }
    int PlayedCount(const std::string& clip) const {
        auto played = Played();
        return static_cast<int>(std::count(played.begin(), played.end(), clip));
    }

    // Flight nodes currently on the layer.
    int NodesOnLayer() const {
        int count = 0;
        for (const auto& child : aniCom->Children())
            if (std::dynamic_pointer_cast<AniNode>(child)) ++count;
        return count;
    }

    template <class T>
    T* AnimationAt(size_t index) const {
        return dynamic_cast<T*>(manager->Handles().at(index).Animation.get());
    }

    static void ExpectNear(platform::Vec2 actual, platform::Vec2 expected, const char* what) {
        EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
        EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
    }

    static BoardPosition Tableau(int index, int sort = 0) { return {EArea::Tableau, index, sort}; }
    static BoardPosition Foundation(int index) { return {EArea::Fundamental, index, 0}; }
    static BoardPosition Waste() { return {EArea::Stock, 0, 0}; }

    platform::GameObject* audioObject = nullptr;
    SAudioManager* audio = nullptr;
    std::shared_ptr<platform::GComponent> aniCom;
    Utils::STimer timer;
    std::unique_ptr<AnimationManager> manager = std::make_unique<AnimationManager>();
};
