/*
 * Builds tween actions and runs them on UI objects, transforms and rigid bodies, keeping track of
 * what runs on which target. The factories only describe an animation; RunTween and RunTweenX ask
 * the action for a real tween and file it under the target's id. Tweens from RunTweenX are
 * switched to manual update and move only when UpdateTweenX is called. A tween that dies takes
 * itself out of the registries through its OnKill callback, whereas the stop methods take it out
 * first, silence that callback and then kill.
 */
#include "core/tween/TW.h"

#include <algorithm>
#include <utility>

#include "platform/tween/Tweens.h"

namespace Utils {

using platform::Vec2;
using platform::Vec3;

// Together with the setter that drops its value, this lets IdleTween build a real tween that
// changes nothing and only takes time.
const platform::FloatTween::Getter TW::s_emptyFloatGetter = [] { return 0.0f; };
const platform::FloatTween::Setter TW::s_emptyFloatSetter = [](float) {};

// UI objects are filed in this map, transforms in the next. The two kinds draw ids from separate
// counters, so a UI object and a transform can both have id 1; in one shared map, stopping one
// would stop the other.
std::map<uint64_t, TW::TweenList> TW::s_allTweenA;
std::map<uint64_t, TW::TweenList> TW::s_allTweenB;
// Manual tweens in the order they were started, which is also the order UpdateTweenX steps them.
// The two maps below hold iterators into this list, so an element and the iterators to it have to
// be dropped together.
TW::ManualList TW::s_allTweenListX;
std::map<uint64_t, TW::ManualNodes> TW::s_allTweenX;
// Serves transforms and rigid bodies alike; both take their ids from NextSceneTargetId, so their
// keys do not clash.
std::map<uint64_t, TW::ManualNodes> TW::s_allTweenY;

namespace {

// SetEase returns the action as its base type, so the typed pointer is handed back instead and the
// factories keep their concrete return types.
template <class T>
std::shared_ptr<T> Eased(std::shared_ptr<T> action, platform::Ease ease) {
    action->SetEase(ease);
    return action;
}

// Kills without completing and without the registry's kill callback (and, when asked, without the
// completion callback either, should the engine ever complete on a kill).
void KillQuietly(const TW::Tween& tween, bool clearCompletion) {
    // This has to come before Kill: StopManual has already erased the tween's list element, and
    // the callback set by RegisterManual would erase it again through a dead iterator.
    tween->OnKill(nullptr);
    if (clearCompletion) tween->OnComplete(nullptr);
    tween->Kill();
}

}  // namespace

// Moves.

std::shared_ptr<TW::TWMoveTo> TW::MoveTo(float duration, Vec2 position, Ease ease) {
    return MoveTo(duration, position.x, position.y, ease);
}

std::shared_ptr<TW::TWMoveTo> TW::MoveTo(float duration, float x, float y, Ease ease) {
    // Without a z the flag is false and the 0 is a filler; the overload that takes a z passes
    // true. The action can thus tell a position of 5, 6 from one of 5, 6, 0.
    return Eased(std::make_shared<TWMoveTo>(duration, Vec3{x, y, 0}, false), ease);
}

std::shared_ptr<TW::TWMoveTo> TW::MoveTo(float duration, float x, float y, float z, Ease ease) {
    return Eased(std::make_shared<TWMoveTo>(duration, Vec3{x, y, z}, true), ease);
}

std::shared_ptr<TW::TWMoveBy> TW::MoveBy(float duration, Vec2 amount, Ease ease) {
    return MoveBy(duration, amount.x, amount.y, ease);
}

std::shared_ptr<TW::TWMoveBy> TW::MoveBy(float duration, float x, float y, Ease ease) {
    return Eased(std::make_shared<TWMoveBy>(duration, Vec3{x, y, 0}, false), ease);
}

std::shared_ptr<TW::TWMoveBy> TW::MoveBy(float duration, float x, float y, float z, Ease ease) {
    return Eased(std::make_shared<TWMoveBy>(duration, Vec3{x, y, z}, true), ease);
}

std::shared_ptr<TW::TWMoveByStack> TW::MoveByStack(float duration, Vec2 amount, Ease ease) {
    return MoveByStack(duration, amount.x, amount.y, ease);
}

std::shared_ptr<TW::TWMoveByStack> TW::MoveByStack(float duration, float x, float y, Ease ease) {
    return Eased(std::make_shared<TWMoveByStack>(duration, Vec3{x, y, 0}, false), ease);
}

std::shared_ptr<TW::TWMoveAxisTo> TW::MoveToX(float duration, float value, Ease ease) {
    // The three axis moves share one action class and differ only in the constraint, so a change
    // to TWMoveAxisTo reaches all of them.
    return Eased(std::make_shared<TWMoveAxisTo>(duration, value, platform::AxisConstraint::X), ease);
}

std::shared_ptr<TW::TWMoveAxisTo> TW::MoveToY(float duration, float value, Ease ease) {
    return Eased(std::make_shared<TWMoveAxisTo>(duration, value, platform::AxisConstraint::Y), ease);
}

std::shared_ptr<TW::TWMoveAxisTo> TW::MoveToZ(float duration, float value, Ease ease) {
    return Eased(std::make_shared<TWMoveAxisTo>(duration, value, platform::AxisConstraint::Z), ease);
}

std::shared_ptr<TW::TWMoveAxisBy> TW::MoveByX(float duration, float value, Ease ease) {
    return Eased(std::make_shared<TWMoveAxisBy>(duration, value, platform::AxisConstraint::X), ease);
}

std::shared_ptr<TW::TWMoveAxisBy> TW::MoveByY(float duration, float value, Ease ease) {
    return Eased(std::make_shared<TWMoveAxisBy>(duration, value, platform::AxisConstraint::Y), ease);
}

std::shared_ptr<TW::TWMoveAxisBy> TW::MoveByZ(float duration, float value, Ease ease) {
    return Eased(std::make_shared<TWMoveAxisBy>(duration, value, platform::AxisConstraint::Z), ease);
}

// Scales.

std::shared_ptr<TW::TWScaleTo> TW::ScaleTo(float duration, float scale, Ease ease) {
    return ScaleTo(duration, scale, scale, scale, ease);
}

std::shared_ptr<TW::TWScaleTo> TW::ScaleTo(float duration, float x, float y, Ease ease) {
    // Unlike the two-value MoveTo, this fills z with the neutral scale 1 and goes through the
    // overload that passes true: 2, 3 becomes a request for 2, 3, 1.
    return ScaleTo(duration, x, y, 1.0f, ease);
}

std::shared_ptr<TW::TWScaleTo> TW::ScaleTo(float duration, Vec2 scale, Ease ease) {
    return ScaleTo(duration, scale.x, scale.y, 1.0f, ease);
}

std::shared_ptr<TW::TWScaleTo> TW::ScaleTo(float duration, float x, float y, float z, Ease ease) {
    return Eased(std::make_shared<TWScaleTo>(duration, Vec3{x, y, z}, true), ease);
}

std::shared_ptr<TW::TWScaleBy> TW::ScaleBy(float duration, float scale, Ease ease) {
    return ScaleBy(duration, scale, scale, scale, ease);
}

std::shared_ptr<TW::TWScaleBy> TW::ScaleBy(float duration, float x, float y, Ease ease) {
    // For a relative change the filler is 0, not the 1 of ScaleTo, and the flag is false.
    return Eased(std::make_shared<TWScaleBy>(duration, Vec3{x, y, 0}, false), ease);
}

std::shared_ptr<TW::TWScaleBy> TW::ScaleBy(float duration, Vec2 amount, Ease ease) {
    return ScaleBy(duration, amount.x, amount.y, ease);
}

std::shared_ptr<TW::TWScaleBy> TW::ScaleBy(float duration, float x, float y, float z, Ease ease) {
    return Eased(std::make_shared<TWScaleBy>(duration, Vec3{x, y, z}, true), ease);
}

std::shared_ptr<TW::TWScaleByStack> TW::ScaleByStack(float duration, Vec2 amount, Ease ease) {
    return ScaleByStack(duration, amount.x, amount.y, ease);
}

std::shared_ptr<TW::TWScaleByStack> TW::ScaleByStack(float duration, float x, float y, Ease ease) {
    return Eased(std::make_shared<TWScaleByStack>(duration, Vec3{x, y, 0}, false), ease);
}

// Rotations.

std::shared_ptr<TW::TWRotateTo> TW::RotateTo(float duration, float rotation, Ease ease) {
    return Eased(std::make_shared<TWRotateTo>(duration, rotation), ease);
}

std::shared_ptr<TW::TWRotateBy> TW::RotateBy(float duration, float rotation, Ease ease) {
    return Eased(std::make_shared<TWRotateBy>(duration, rotation), ease);
}

std::shared_ptr<TW::TWRotateXTo> TW::RotateXTo(float duration, float rotation, Ease ease) {
    return Eased(std::make_shared<TWRotateXTo>(duration, rotation), ease);
}

std::shared_ptr<TW::TWRotateYTo> TW::RotateYTo(float duration, float rotation, Ease ease) {
    return Eased(std::make_shared<TWRotateYTo>(duration, rotation), ease);
}

std::shared_ptr<TW::TWRotateZTo> TW::RotateZTo(float duration, float rotation, Ease ease) {
    return Eased(std::make_shared<TWRotateZTo>(duration, rotation), ease);
}

std::shared_ptr<TW::TWRotateXBy> TW::RotateXBy(float duration, float rotation, Ease ease) {
    return Eased(std::make_shared<TWRotateXBy>(duration, rotation), ease);
}

std::shared_ptr<TW::TWRotateYBy> TW::RotateYBy(float duration, float rotation, Ease ease) {
    return Eased(std::make_shared<TWRotateYBy>(duration, rotation), ease);
}

std::shared_ptr<TW::TWRotateZBy> TW::RotateZBy(float duration, float rotation, Ease ease) {
    return Eased(std::make_shared<TWRotateZBy>(duration, rotation), ease);
}

// The rest.

std::shared_ptr<TW::TWAlphaTo> TW::AlphaTo(float duration, float alpha, Ease ease) {
    return Eased(std::make_shared<TWAlphaTo>(duration, alpha), ease);
}

std::shared_ptr<TW::TWShake> TW::Shake(float duration, float strength, Ease ease) {
    return Eased(std::make_shared<TWShake>(duration, strength), ease);
}

std::shared_ptr<TW::TWTextIntFromTo> TW::TextIntFromTo(float duration, int64_t fromValue, int64_t toValue,
                                                       NumberMode numberMode, std::string prefix, std::string suffix,
                                                       Ease ease) {
    // The constructor takes the number mode last, while the factory takes it before prefix and
    // suffix. The strings arrive by value and are moved on to save a second copy.
    return Eased(std::make_shared<TWTextIntFromTo>(duration, fromValue, toValue, std::move(prefix), std::move(suffix),
                                                   numberMode),
                 ease);
}

std::shared_ptr<TW::TWTextTemplateValueFromTo> TW::TextTemplateValueFromTo(float duration, int64_t fromValue,
                                                                           int64_t toValue, std::string key,
                                                                           Ease ease) {
    return Eased(std::make_shared<TWTextTemplateValueFromTo>(duration, fromValue, toValue, std::move(key)), ease);
}

std::shared_ptr<TW::TWNumberFromTo> TW::NumberFromTo(float duration, float fromValue, float toValue,
                                                     std::function<void(float)> stepCallback, Ease ease) {
    return Eased(std::make_shared<TWNumberFromTo>(duration, fromValue, toValue, std::move(stepCallback)), ease);
}

std::shared_ptr<TW::TWBezierFromTo> TW::BezierFromTo(float duration, float fromX, float fromY, float toX, float toY,
                                                     float length1, float height1, float length2, float height2,
                                                     int dir) {
    // The curve factories take no ease, so the action keeps the one it starts with unless the
    // caller uses SetEase.
    return std::make_shared<TWBezierFromTo>(duration, fromX, fromY, toX, toY, length1, height1, length2, height2, dir);
}

std::shared_ptr<TW::TWBezierFromToXZY> TW::BezierFromTo(float duration, Vec3 from, Vec3 to, float length1,
                                                        float height1, float length2, float height2, int dir) {
    return std::make_shared<TWBezierFromToXZY>(duration, from, to, length1, height1, length2, height2, dir);
}

std::shared_ptr<TW::TWPath> TW::Path(float duration, std::vector<Vec3> waypoints, Ease ease,
                                     platform::PathType pathType, int /*pathMode*/, int resolution,
                                     std::optional<Color> /*gizmoColor*/) {
    // A resolution below 1 is raised to 1, so 0 and -3 both give 1 while 10 passes unchanged. The
    // path mode and gizmo colour are accepted but ignored.
    return Eased(std::make_shared<TWPath>(duration, std::move(waypoints), pathType, std::max(resolution, 1)), ease);
}

std::shared_ptr<TW::TWSequence> TW::Sequence(std::vector<std::shared_ptr<TWAction>> actions) {
    return std::make_shared<TWSequence>(std::move(actions));
}

std::shared_ptr<TW::TWCallback> TW::Callback(std::function<void()> callback) {
    return Callback(0, std::move(callback));
}

std::shared_ptr<TW::TWCallback> TW::Callback(float duration, std::function<void()> callback) {
    return std::make_shared<TWCallback>(duration, std::move(callback));
}

std::shared_ptr<TW::TWSeqCallback> TW::SeqCallback(std::function<void()> callback) {
    return SeqCallback(0, std::move(callback));
}

std::shared_ptr<TW::TWSeqCallback> TW::SeqCallback(float duration, std::function<void()> callback) {
    return std::make_shared<TWSeqCallback>(duration, std::move(callback));
}

std::shared_ptr<TW::TWDelay> TW::Delay(float duration) { return std::make_shared<TWDelay>(duration); }

std::shared_ptr<TW::TWRemoveSelf> TW::RemoveSelf(float duration) { return std::make_shared<TWRemoveSelf>(duration); }

// Actions.

void TW::TWAction::ApplySequence(platform::TweenSequence& sequence, const Tween& tween) {
    // An action that yields no tween adds nothing. Append places the tween after what the sequence
    // already holds, so the order of calls is the order of play.
    if (tween) sequence.Append(tween);
}

std::shared_ptr<TW::TWAction> TW::TWAction::SetEase(Ease ease) {
    _ease = ease;
    // Chaining needs an action already owned by a shared_ptr, as those from the factories are; for
    // one built on the stack shared_from_this throws bad_weak_ptr. SetLoop and SetDelay depend on
    // the same.
    return shared_from_this();
}

std::shared_ptr<TW::TWAction> TW::TWAction::SetLoop(int loop) {
    _loop = loop;
    return shared_from_this();
}

std::shared_ptr<TW::TWAction> TW::TWAction::SetDelay(float delay) {
    _delay = delay;
    return shared_from_this();
}

// The fallback for rigid bodies moves nothing but lasts as long as the action, so the caller still
// gets a tween to register and stop.
TW::Tween TW::TWAction::ApplyTween(const Rigidbody&) { return IdleTween(); }

std::shared_ptr<platform::FloatTween> TW::TWAction::IdleTween() const {
    return platform::Tweens::To(s_emptyFloatGetter, s_emptyFloatSetter, 1.0f, _duration);
}

// Registries.

TW::Tween TW::Register(std::map<uint64_t, TweenList>& registry, uint64_t id, Tween tween) {
    if (!tween) return tween;
    registry[id].push_back(tween);
    // A list emptied by its last tween's death leaves the registry, so targets that have come and gone
    // leave nothing behind.
    tween->OnKill([&registry, id, raw = tween.get()] {
        auto entry = registry.find(id);
        if (entry == registry.end()) return;
        std::erase_if(entry->second, [raw](const Tween& t) { return t.get() == raw; });
        if (entry->second.empty()) registry.erase(entry);
    });
    return tween;
}

TW::Tween TW::RegisterManual(std::map<uint64_t, ManualNodes>& registry, uint64_t id, Tween tween) {
    if (!tween) return tween;
    // From here on UpdateTweenX has to advance the tween, as the library's own update no longer
    // does.
    tween->SetManualUpdate(true);
    const auto node = s_allTweenListX.insert(s_allTweenListX.end(), tween);
    registry[id].push_back(node);
    tween->OnKill([&registry, id, node] {
        if (auto entry = registry.find(id); entry != registry.end()) {
            // The iterator leaves the target's entry before the list element goes; afterwards it
            // would be invalid, and comparing it would be undefined.
            std::erase(entry->second, node);
            if (entry->second.empty()) registry.erase(entry);
        }
        // Done even when the target has no entry left, or the dead tween would stay in the list.
        s_allTweenListX.erase(node);
    });
    return tween;
}

TW::Tween TW::RunTween(const UIObject& target, const std::shared_ptr<TWAction>& action) {
    // A missing target or action registers nothing, and an action that makes no tween also ends in
    // null, so callers have to allow for a null result.
    if (!target || !action) return nullptr;
    return Register(s_allTweenA, target->TweenTargetId(), action->ApplyTween(target));
}

TW::Tween TW::RunTween(const Transform& target, const std::shared_ptr<TWAction>& action) {
    if (!target || !action) return nullptr;
    return Register(s_allTweenB, target->TweenTargetId(), action->ApplyTween(target));
}

TW::Tween TW::RunTweenX(const UIObject& target, const std::shared_ptr<TWAction>& action) {
    if (!target || !action) return nullptr;
    return RegisterManual(s_allTweenX, target->TweenTargetId(), action->ApplyTween(target));
}

TW::Tween TW::RunTweenX(const Transform& target, const std::shared_ptr<TWAction>& action) {
    if (!target || !action) return nullptr;
    return RegisterManual(s_allTweenY, target->TweenTargetId(), action->ApplyTween(target));
}

TW::Tween TW::RunTweenX(const Rigidbody& target, const std::shared_ptr<TWAction>& action) {
    if (!target || !action) return nullptr;
    return RegisterManual(s_allTweenY, target->TweenTargetId(), action->ApplyTween(target));
}

void TW::UpdateTweenX(float dt) {
    // A snapshot: callbacks run by the step may start or kill manual tweens anywhere in the list.
    const std::vector<Tween> tweens(s_allTweenListX.begin(), s_allTweenListX.end());
    for (const auto& tween : tweens) {
        // The snapshot shares ownership, so a tween killed by an earlier callback in this step can
        // still be asked and is passed over. One started during the step is not in the snapshot
        // and first moves at the next call.
        if (!tween->IsActive()) continue;
        // Goto takes an absolute time: a tween at 0.50 with a dt of 0.02 is sent to 0.52.
        tween->Goto(tween->Elapsed() + dt, false);
        // Killing a finished tween triggers the OnKill callback that takes it out of the list and
        // the target's entry; otherwise later calls would go on stepping it.
        if (!tween->IsActive() || tween->IsComplete()) tween->Kill();
    }
}

void TW::StopRegistered(std::map<uint64_t, TweenList>& registry, uint64_t id, bool clearCompletion) {
    auto entry = registry.find(id);
    if (entry == registry.end()) return;
    // Taken out first, so nothing that runs during the kills can change the list being walked.
    const TweenList tweens = std::move(entry->second);
    registry.erase(entry);
    // Newest first. The local list keeps the tweens alive through the loop, although the registry
    // no longer refers to them.
    for (auto it = tweens.rbegin(); it != tweens.rend(); ++it) KillQuietly(*it, clearCompletion);
}

void TW::StopManual(std::map<uint64_t, ManualNodes>& registry, uint64_t id) {
    auto entry = registry.find(id);
    if (entry == registry.end()) return;
    const ManualNodes nodes = std::move(entry->second);
    registry.erase(entry);
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        // The first star gives the stored iterator, the second the tween behind it. The pointer is
        // copied before the erase destroys the list's own reference, so there is still something
        // to kill.
        const Tween tween = **it;
        s_allTweenListX.erase(*it);
        KillQuietly(tween, false);
    }
}

void TW::StopAllTween(const UIObject& target) {
    if (!target) return;
    StopRegistered(s_allTweenA, target->TweenTargetId(), false);
    StopManual(s_allTweenX, target->TweenTargetId());
}

void TW::StopAllTween(const Transform& target) {
    if (!target) return;
    StopRegistered(s_allTweenB, target->TweenTargetId(), false);
    // Rigid bodies share this map, but their tweens are not touched: a body has its own id,
    // different from the transform's.
    StopManual(s_allTweenY, target->TweenTargetId());
}

// Unlike StopAllTween, this also removes the completion callbacks, and it leaves manual tweens to
// OnTargetRemovedFromStageX.
void TW::OnTargetRemovedFromStage(ITweenUIObject& sender) { StopRegistered(s_allTweenA, sender.TweenTargetId(), true); }

void TW::OnTargetRemovedFromStageX(ITweenUIObject& sender) { StopManual(s_allTweenX, sender.TweenTargetId()); }

void TW::ClearAllTween() {
    // Everything is taken out before the first kill; the manual list lives on until the end, since the
    // target lists point into it.
    const auto uiTweens = std::exchange(s_allTweenA, {});
    const auto transformTweens = std::exchange(s_allTweenB, {});
    const auto uiNodes = std::exchange(s_allTweenX, {});
    // Moving a list keeps iterators to its elements valid, so the saved nodes now refer to
    // elements of `manualTweens`. A copy would leave them pointing at elements that are gone.
    const auto manualTweens = std::exchange(s_allTweenListX, {});
    const auto transformNodes = std::exchange(s_allTweenY, {});
    for (const auto* registry : {&uiTweens, &transformTweens}) {
        for (const auto& [id, tweens] : *registry) {
            for (const auto& tween : tweens) KillQuietly(tween, false);
        }
    }
    const auto killNodes = [](const std::map<uint64_t, ManualNodes>& registry) {
        for (const auto& [id, nodes] : registry) {
            for (const auto& node : nodes) KillQuietly(*node, false);
        }
    };
    killNodes(uiNodes);
    // Manual tweens are reached twice, here and through their target's nodes. The first pass
    // removes the kill callback, so the second sets off no registry work.
    for (const auto& tween : manualTweens) KillQuietly(tween, false);
    killNodes(transformNodes);
}

}  // namespace Utils
