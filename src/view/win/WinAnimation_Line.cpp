/*
 * Moves the cards through a repeating cycle driven by the fixed update: from their foundations to
 * the polygon's points, around it hop by hop, and back. OnAwake sizes the per-point tables, so it
 * has to run before Play, which sorts the cards, works out the landing positions and enters the
 * first flight. Each card's timers and hop count sit in dataList at the same index as the card in
 * _order, and ResetFlyToData rearms them before each moving phase. A run ends by play time or by
 * completed cycles.
 */
#include "view/win/WinAnimation_Line.h"

#include <algorithm>
#include <utility>

#include "core/audio/SAudioManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/gui/GComponent.h"
#include "view/win/WinAnimationConst.h"
#include "view/win/WinAnimationPokerItem.h"

namespace {

constexpr const char* FlySound = "sound_winani2";

platform::Vec2 Lerp(platform::Vec2 a, platform::Vec2 b, float t) {
    // Returns b itself from t = 1 on, so a card that overshoots its time rests exactly on its
    // target.
    return t >= 1 ? b : a + (b - a) * std::max(t, 0.0f);
}

// Kings first, suit by suit, down to the Ace of Hearts; cards without data last.
int OrderKey(const WinAnimationPokerItem* item) {
    // With thirteen numbers and four suits the King of Spades gets 0 and the Ace of Hearts 12 * 4
    // + 3 = 51, so 52 sorts after all cards with data.
    if (!item || !item->PokerData()) return WinAnimationConst::WinAnimationPokerCount;
    const auto& data = *item->PokerData();
    return (WinAnimationConst::WinAnimationPokerTypeCount - data.Number) * WinAnimationConst::WinAnimationPokerType +
           (static_cast<int>(data.Type) - 1);
}

}  // namespace

WinAnimation_Line::WinAnimation_Line(WinAnimationLineData data) : _data(std::move(data)) {}

void WinAnimation_Line::OnAwake() {
    points = _data.points;
    // At least 1, so an empty polygon does not divide by zero. The remainder is dropped: 52 cards
    // on 5 points give a count of 10, although point 0 then holds 11.
    const int pointCount = std::max(PointCount(), 1);
    count = WinAnimationConst::WinAnimationPokerCount / pointCount;
    endPositionArray.assign(PointCount(), {});
    listAnimPokerItem.assign(PointCount(), {});
    dt = 0;
    index_inching = 0;
    flyCount = 0;
    moveRound_Max = 0;
}

void WinAnimation_Line::Play(std::vector<platform::Vec2> startPositions, std::shared_ptr<platform::GComponent> holder,
                             PokerItems items, std::function<void()> endingAction) {
    UIAnimationShape::Play(std::move(startPositions), std::move(holder), std::move(items), std::move(endingAction));
    const int pointCount = PointCount();
    if (pointCount == 0 || !reanderHolder) {
        isPlaying = false;
        return;
    }
    // The limit is in hops from point to point, not rounds: 2 rounds of 5 points make 10 hops.
    moveRound_Max = static_cast<int>(_data.loopRound * static_cast<float>(pointCount));

    _order = listPokerAnimationItem;
    std::stable_sort(_order.begin(), _order.end(),
                     [](const auto& a, const auto& b) { return OrderKey(a.get()) < OrderKey(b.get()); });
    dataList.resize(_order.size());

    const auto& local = Object().GetTransform().localPosition;
    const float width = reanderHolder->Width(), height = reanderHolder->Height();
    for (int k = 0; k < static_cast<int>(_order.size()); ++k) {
        const int point = k % pointCount;
        const auto& card = _order[k];
        const float cardWidth = card ? card->Width() : 0, cardHeight = card ? card->Height() : 0;
        // The first card of a point empties that point's list, so a second Play does not add to
        // the old one, and its size sets the landing position for the point's other cards too.
        if (k < pointCount) {
            listAnimPokerItem[point].clear();
            const platform::Vec2 p = points[point];
            // Points are measured from the holder's centre with y up, while cards are placed by
            // their top left corner with y down. In a 1000 by 800 holder, point (100, 50) with no
            // local offset and an 80 by 120 card gives (560, 290).
            endPositionArray[point] = {width / 2 + (p.x + local.x) - cardWidth / 2,
                                       height / 2 - (p.y + local.y) - cardHeight / 2};
        }
        AniItem& item = dataList[k];
        item.startIndex = card && card->PokerData() ? static_cast<int>(card->PokerData()->Type) - 1 : 0;
        Place(k, item.startIndex < static_cast<int>(startPositionArray.size()) ? startPositionArray[item.startIndex]
                                                                               : platform::Vec2{});
        listAnimPokerItem[point].push_back(card);
    }
    ResetFlyToData(_data.flyToStart_inchingTime, 0, true);
    state = AniState::FlyToStart;
    dt = 0;
}

// Null when point 0 has no Ace, as with 52 cards on 13 points, where it holds cards 0, 13, 26 and
// 39.
std::shared_ptr<WinAnimationPokerItem> WinAnimation_Line::FlightEndCard() const {
    if (listAnimPokerItem.empty()) return nullptr;
    for (const auto& card : listAnimPokerItem[0])
        if (card && card->PokerData() && card->PokerData()->Number == 1) return card;
    return nullptr;
}

void WinAnimation_Line::Place(int k, platform::Vec2 position) {
    if (const auto& card = _order[k]) card->SetXY(position.x, position.y);
}

// The delay goes into dt[0] for the flights and dt[1] for the run. With 52 cards on 4 points, card
// 9 is in row 2: forward it waits 2 inching steps, backward 12 - 2 = 10, so the last row leaves
// first.
void WinAnimation_Line::ResetFlyToData(float inchingTime, int slot, bool forward) {
    const int pointCount = PointCount();
    for (int k = 0; k < static_cast<int>(dataList.size()); ++k) {
        AniItem& item = dataList[k];
        const int next = (k + 1) % pointCount;
        item.index = next;
        item.round = 0;
        item.dt = {0, 0, 0};
        const int d = forward ? k / pointCount : static_cast<int>(listAnimPokerItem[next].size()) - 1 - k / pointCount;
        // The small extra keeps row 0's delay above zero. Without it Update_FlyToTarget would skip
        // the waiting branch for that row and index_inching would miss a card.
        item.dt[slot] = static_cast<float>(d) * inchingTime + 0.001f;
    }
    index_inching = 0;
    flyCount = 0;
    isStartFlyCount = true;
    isStartMoveFlyCount = false;
}

// Here dt[0] is the remaining delay and dt[1] the time in flight. A landed card is still placed on
// its target each step, so the result stays true once the card has arrived.
template <class From, class To>
bool WinAnimation_Line::Update_FlyToTarget(float time, From from, To to) {
    const float step = platform::Time::FixedDeltaTime();
    const auto endCard = FlightEndCard();
    bool landed = endCard == nullptr;
    const int pointCount = PointCount();
    for (int k = 0; k < static_cast<int>(dataList.size()); ++k) {
        AniItem& item = dataList[k];
        if (item.dt[0] > 0) {
            Place(k, from(k));
            item.dt[0] -= step;
            if (item.dt[0] <= 0 && k % pointCount == 0) ++index_inching;
            continue;
        }
        item.dt[1] += step;
        const float t = time > 0 ? item.dt[1] / time : 1;
        Place(k, Lerp(from(k), to(k), t));
        if (t >= 1 && _order[k] == endCard) landed = true;
    }
    return landed;
}

// Without an Ace at point 0, landed is true from the first step; the other two conditions then
// hold the phase until the flight time has passed and count cards of point 0 have been released.
bool WinAnimation_Line::FlightPhaseDone(bool landed) const {
    return landed && dt > _data.flyToStartTime && index_inching >= count;
}

void WinAnimation_Line::OnFixedUpdate() {
    if (!isPlaying) return;
    const float step = platform::Time::FixedDeltaTime();
    curPlayTime += step;
    if (targetPlayCount > 0 && curPlayTime >= targetPlayTime) {
        isPlaying = false;
        if (animationEndingAction) animationEndingAction();
        return;
    }
    switch (state) {
    case AniState::InitWait:
        dt += step;
        if (dt >= _data.initWaitingTime) {
            state = AniState::FlyToStart;
            dt = 0;
            SAudioManager::PlaySound(FlySound);
            ResetFlyToData(_data.flyToStart_inchingTime, 0, true);
        }
        break;
    case AniState::StartWait:
        dt += step;
        if (dt >= _data.waitTime) {
            state = AniState::Flying;
            dt = 0;
            SAudioManager::PlaySound(FlySound);
        }
        break;
    default:
        // Each updater checks the state itself, and their order lets a finished run begin the
        // flight back within the same step.
        Update_FlyToStart();
        Update_Flying();
        Update_FlyToBack();
        break;
    }
}

void WinAnimation_Line::Update_FlyToStart() {
    if (state != AniState::FlyToStart) return;
    const int pointCount = PointCount();
    const bool landed = Update_FlyToTarget(
        _data.flyToStartTime,
        [this](int k) {
            const int start = dataList[k].startIndex;
            return start < static_cast<int>(startPositionArray.size()) ? startPositionArray[start] : platform::Vec2{};
        },
        [this, pointCount](int k) { return endPositionArray[k % pointCount]; });
    dt += platform::Time::FixedDeltaTime();
    if (!FlightPhaseDone(landed)) return;
    state = AniState::StartWait;
    dt = 0;
    ResetFlyToData(_data.inchingTime, 1, _data.isRunForward);
}

// Here dt[0] is the time in the current hop, dt[1] the delay before the first hop and dt[2] the
// rest on a point. The phase lasts until the last card has made moveRound_Max hops; a limit of
// zero ends it on the first step.
void WinAnimation_Line::Update_Flying() {
    if (state != AniState::Flying) return;
    const float step = platform::Time::FixedDeltaTime();
    const int pointCount = PointCount();
    bool allDone = true;
    for (int k = 0; k < static_cast<int>(dataList.size()); ++k) {
        AniItem& item = dataList[k];
        if (item.dt[1] > 0 || item.dt[2] > 0) {
            if (item.dt[2] > 0) {
                item.dt[2] -= step;
                if (item.dt[2] <= 0) {
                    item.dt = {0, 0, 0};
                    if (item.round >= moveRound_Max) {
                        item.dt[2] = _data.flyingWaitTime;
                    } else if (item.round >= 1 && flyCount > 0) {
                        TakeOver(k);
                    }
                }
            } else {
                item.dt[1] -= step;
            }
        } else if (item.round < moveRound_Max) {
            // Before a card's first hop dt[0] is exactly zero, so each card of point 0 is counted
            // once as it sets off. Counting stops at the first take-over, which fixes the spacing
            // TakeOver uses.
            if (!isStartMoveFlyCount && k % pointCount == 0 && item.round == 0 && item.dt[0] == 0) ++flyCount;
            const platform::Vec2 from = endPositionArray[(item.index + pointCount - 1) % pointCount];
            const platform::Vec2 to = endPositionArray[item.index];
            const float progress = _data.flyingTime > 0 ? item.dt[0] / _data.flyingTime : 1;
            Place(k, Lerp(from, to, progress));
            item.dt[0] += step;
            if (progress >= 1) {
                ++item.round;
                if (item.round < moveRound_Max) item.index = (item.index + 1) % pointCount;
                item.dt[1] = -1;
                item.dt[2] = _data.flyingWaitTime;
            }
        }
        if (item.round < moveRound_Max) allDone = false;
    }
    if (!allDone) return;
    state = AniState::FlyToBack;
    dt = 0;
    ResetFlyToData(_data.flyToStart_inchingTime, 0, true);
}

// Keeps the chain evenly spaced: the card takes the timing of the card flyCount places further
// along in the previous point's list.
void WinAnimation_Line::TakeOver(int k) {
    const int pointCount = PointCount();
    const int point = k % pointCount, f = k / pointCount;
    const int previous = (point + pointCount - 1) % pointCount;
    const int g = f + flyCount;
    if (static_cast<int>(listAnimPokerItem[point].size()) < g ||
        static_cast<int>(listAnimPokerItem[previous].size()) <= g)
        return;
    isStartMoveFlyCount = true;
    // The previous list holds card g of that point, so its number is in the table.
    AniItem& item = dataList[k];
    // On 4 points with flyCount 3, card 9 is row 2 of point 1 and copies row 5 of point 0, entry 5
    // * 4 + 0 = 20. That entry comes later in the caller's loop and has not been updated in this
    // step, so the copy is moved on by one step below.
    item.dt = dataList[g * pointCount + previous].dt;
    const float step = platform::Time::FixedDeltaTime();
    if (item.dt[2] > 0) {
        item.dt[2] -= step;
        if (item.dt[2] <= 0) item.dt = {0, 0, 0};
    } else if (item.dt[1] > 0) {
        item.dt[1] -= step;
    } else {
        item.dt[0] += step;
    }
}

void WinAnimation_Line::Update_FlyToBack() {
    if (state != AniState::FlyToBack) return;
    const int pointCount = PointCount();
    // Each hop took the card one point further, so on 4 points card 3 leaves after 6 hops from
    // point (3 + 6) % 4 = 1.
    const bool landed = Update_FlyToTarget(
        _data.flyToStartTime, [this, pointCount](int k) { return endPositionArray[(k + moveRound_Max) % pointCount]; },
        [this](int k) {
            const int start = dataList[k].startIndex;
            return start < static_cast<int>(startPositionArray.size()) ? startPositionArray[start] : platform::Vec2{};
        });
    dt += platform::Time::FixedDeltaTime();
    if (!FlightPhaseDone(landed)) return;
    state = AniState::InitWait;
    dt = 0;
    ++curPlayCount;
    // With a play count below 1 neither this limit nor the time limit applies, and the cycle
    // repeats while isPlaying stays set.
    if (targetPlayCount >= 1 && curPlayCount >= targetPlayCount) {
        isPlaying = false;
        if (animationEndingAction) animationEndingAction();
    }
}
