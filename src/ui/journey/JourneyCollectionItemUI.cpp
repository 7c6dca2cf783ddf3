/*
 * Drives one badge component: its pictures, its lock and its unlock animations. SetObject comes
 * first, as the other methods work on the parts it finds. For a piece just granted,
 * CheckUnlockAnimation plays the unlock and then Fly, which lifts the badge onto the root, moves
 * it to the middle, puts it back and opens the unlock tip. Animation callbacks hold the badge
 * weakly and give up if it has gone.
 */
#include "ui/journey/JourneyCollectionItemUI.h"

#include "journey/JourneyManager.h"
#include "platform/gui/GRoot.h"
#include "platform/gui/Transition.h"
#include "platform/gui/UITween.h"
#include "ui/journey/JourneyCollectionItemUnlockTipUI.h"

namespace Modules::Journey::UI {

void JourneyCollectionItemUI::SetObject(const std::shared_ptr<platform::GComponent>& component) {
    gObject = component;
    if (!gObject) return;
    image = gObject->FindChild<platform::GLoader>("image");
    frame = gObject->FindChild<platform::GLoader>("frame");
    lockObject = gObject->FindChild<platform::GObject>("lock");
    maskObject = gObject->FindChild<platform::GObject>("mask");
    transition_Lock = gObject->GetTransition("lock");
    transition_Unlock = gObject->GetTransition("unlock");
    // The scale is read at binding, before a flight shrinks the badge, so that Fly can restore it.
    defaultScale = gObject->Scale();
    SetLock(false);
}

void JourneyCollectionItemUI::SetInfo(int pieceId) {
    // The id is stored even when the table has no such piece; the old pictures then stay.
    id = pieceId;
    const auto row = JourneyManager::journeyCollectionItemRecorderMap.find(pieceId);
    if (row == JourneyManager::journeyCollectionItemRecorderMap.end()) return;
    if (image) image->SetUrl(row->second.imagePath);
    if (frame) frame->SetUrl(row->second.framePath);
}

// Lock and mask are shown and hidden through alpha, and either may be absent from the layout. Only
// locking plays a transition.
void JourneyCollectionItemUI::SetLock(bool locked) {
    for (const auto* part : {&lockObject, &maskObject}) {
        if (*part) (*part)->SetAlpha(locked ? 1.0f : 0.0f);
    }
    if (locked && transition_Lock) transition_Lock->Play();
}

void JourneyCollectionItemUI::PlayUnlockAnimation(int oldId, int newId) {
    SetInfo(oldId);
    SetLock(true);
    // Without an animation the badge goes straight to newId and stays locked from the call above.
    if (!transition_Unlock) {
        SetInfo(newId);
        return;
    }
    transition_Unlock->Play([this, weak = std::weak_ptr<platform::GComponent>(gObject), newId] {
        if (auto alive = weak.lock(); !alive || alive->IsDisposed()) return;
        SetInfo(newId);
        // Sets lock and mask to full alpha again, whatever the unlock animation left them at.
        SetLock(true);
    });
}

void JourneyCollectionItemUI::CheckUnlockAnimation() {
    // The test for 0 keeps a badge with no piece from matching a marker that is 0 as well.
    if (!gObject || id == 0 || JourneyManager::journeyData.unlockCollectionId != id) return;
    SetLock(true);
    if (!transition_Unlock) {
        Fly();
        return;
    }
    transition_Unlock->Play([this, weak = std::weak_ptr<platform::GComponent>(gObject)] {
        if (auto alive = weak.lock(); alive && !alive->IsDisposed()) Fly();
    });
}

void JourneyCollectionItemUI::Fly() {
    auto badge = gObject;
    auto* parent = badge->Parent();
    if (!parent) return;
    const std::weak_ptr<platform::GObject> oldParent =
        std::static_pointer_cast<platform::GObject>(parent->shared_from_this());
    const platform::Vec2 position = badge->XY();
    auto& root = platform::GRoot::Instance();
    // The badge's position counts from its parent, so it is converted before the move to the root
    // to avoid a jump. With an unscaled parent at (100, 200) on the root, (10, 20) becomes (110,
    // 220).
    const platform::Vec2 onRoot = root.GlobalToLocal(parent->LocalToGlobal(position));
    root.AddChild(badge);
    badge->SetXY(onRoot.x, onRoot.y);
    badge->TweenScale({0.9f, 0.9f}, FlightDuration);
    // 0.45 is half of the final 0.9 scale. On a root 1000 wide, a badge 200 wide goes to 500 - 90
    // = 410 and, scaled from its left edge, covers 410 to 590. The 70 lifts it above the vertical
    // middle.
    const platform::Vec2 middle{root.Width() / 2 - badge->Width() * 0.45f,
                                root.Height() / 2 - 70 - badge->Height() * 0.45f};
    const int pieceId = id;
    badge->TweenMove(middle, FlightDuration)
        ->SetEase(platform::Ease::InOutQuart)
        .OnComplete(
            [badge = std::weak_ptr<platform::GComponent>(badge), oldParent, position, pieceId, scale = defaultScale] {
                auto flying = badge.lock();
                if (!flying) return;
                auto home = std::dynamic_pointer_cast<platform::GComponent>(oldParent.lock());
                // With no parent on stage to return to, the badge would be left on the root, so it
                // is disposed of and no tip opens.
                if (!home || home->IsDisposed() || !home->OnStage()) {
                    flying->Dispose();
                    return;
                }
                home->AddChild(flying);
                flying->SetScale(scale.x, scale.y);
                // The saved position is relative to the old parent, so it fits again once the
                // badge is back there.
                flying->SetXY(position.x, position.y);
                if (auto tip = JourneyCollectionItemUnlockTipUI::OpenDialog()) tip->SetInfo(pieceId);
            });
}

void JourneyCollectionItemUI::SetClick(std::function<void()> action) {
    if (!gObject) return;
    // Token 0 means no action has been added yet. Removing the earlier one keeps a second call
    // from making both actions run on one click.
    if (clickToken != 0) gObject->OnClick().Remove(clickToken);
    clickToken = gObject->OnClick().Add(std::move(action));
}

}  // namespace Modules::Journey::UI
