#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/tween/ITweenTransform.h"
#include "core/tween/ITweenUIObject.h"
#include "core/tween/RigidbodyTweenTarget.h"
#include "core/utils/Color.h"
#include "platform/engine/Vec.h"
#include "platform/tween/Ease.h"
#include "platform/tween/PathTween.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenSequence.h"
#include "platform/tween/ValueTween.h"

namespace Utils {

// The program's layer over the tween engine. Factories make actions; applying an action to a UI object,
// a transform or a rigid body starts a tween. RunTween also remembers the tween under its target, so StopAllTween can
// kill every tween of a target at once. Targets are keyed by their never-reused id and held weakly. Main thread only.
class TW {
public:
    using Tween = std::shared_ptr<platform::Tween>;
    using UIObject = std::shared_ptr<ITweenUIObject>;
    using Transform = std::shared_ptr<ITweenTransform>;
    using Rigidbody = std::shared_ptr<RigidbodyTweenTarget>;
    using Ease = platform::Ease;

    // How a text counter prints its number.
    enum class NumberMode { Normal = 0 };

    class TWAction;
    class TWMoveTo;
    class TWMoveBy;
    class TWMoveByStack;
    class TWMoveAxisTo;
    class TWMoveAxisBy;
    class TWScaleTo;
    class TWScaleBy;
    class TWScaleByStack;
    class TWRotateTo;
    class TWRotateBy;
    class TWRotateXTo;
    class TWRotateYTo;
    class TWRotateZTo;
    class TWRotateXBy;
    class TWRotateYBy;
    class TWRotateZBy;
    class TWAlphaTo;
    class TWShake;
    class TWTextIntFromTo;
    class TWNumberFromTo;
    class TWTextTemplateValueFromTo;
    class TWSequence;
    class TWCallback;
    class TWSeqCallback;
    class TWDelay;
    class TWRemoveSelf;
    class TWBezierFromTo;
    class TWBezierFromToXZY;
    class TWPath;

    // Moves: the 2-vector and (x, y) forms leave z at 0 and, on a transform, keep z.
    static std::shared_ptr<TWMoveTo> MoveTo(float duration, platform::Vec2 position, Ease ease = Ease::Linear);
    static std::shared_ptr<TWMoveTo> MoveTo(float duration, float x, float y, Ease ease = Ease::Linear);
    static std::shared_ptr<TWMoveTo> MoveTo(float duration, float x, float y, float z, Ease ease = Ease::Linear);
    static std::shared_ptr<TWMoveBy> MoveBy(float duration, platform::Vec2 amount, Ease ease = Ease::Linear);
    static std::shared_ptr<TWMoveBy> MoveBy(float duration, float x, float y, Ease ease = Ease::Linear);
    static std::shared_ptr<TWMoveBy> MoveBy(float duration, float x, float y, float z, Ease ease = Ease::Linear);
    static std::shared_ptr<TWMoveByStack> MoveByStack(float duration, platform::Vec2 amount, Ease ease = Ease::Linear);
    static std::shared_ptr<TWMoveByStack> MoveByStack(float duration, float x, float y, Ease ease = Ease::Linear);
    static std::shared_ptr<TWMoveAxisTo> MoveToX(float duration, float value, Ease ease = Ease::Linear);
    static std::shared_ptr<TWMoveAxisTo> MoveToY(float duration, float value, Ease ease = Ease::Linear);
    static std::shared_ptr<TWMoveAxisTo> MoveToZ(float duration, float value, Ease ease = Ease::Linear);
    static std::shared_ptr<TWMoveAxisBy> MoveByX(float duration, float value, Ease ease = Ease::Linear);
    static std::shared_ptr<TWMoveAxisBy> MoveByY(float duration, float value, Ease ease = Ease::Linear);
    static std::shared_ptr<TWMoveAxisBy> MoveByZ(float duration, float value, Ease ease = Ease::Linear);

    // Scales.
    static std::shared_ptr<TWScaleTo> ScaleTo(float duration, float scale, Ease ease = Ease::Linear);
    static std::shared_ptr<TWScaleTo> ScaleTo(float duration, float x, float y, Ease ease = Ease::Linear);
    static std::shared_ptr<TWScaleTo> ScaleTo(float duration, platform::Vec2 scale, Ease ease = Ease::Linear);
    static std::shared_ptr<TWScaleTo> ScaleTo(float duration, float x, float y, float z, Ease ease = Ease::Linear);
    static std::shared_ptr<TWScaleBy> ScaleBy(float duration, float scale, Ease ease = Ease::Linear);
    static std::shared_ptr<TWScaleBy> ScaleBy(float duration, float x, float y, Ease ease = Ease::Linear);
    static std::shared_ptr<TWScaleBy> ScaleBy(float duration, platform::Vec2 amount, Ease ease = Ease::Linear);
    static std::shared_ptr<TWScaleBy> ScaleBy(float duration, float x, float y, float z, Ease ease = Ease::Linear);
    static std::shared_ptr<TWScaleByStack> ScaleByStack(float duration, platform::Vec2 amount,
                                                        Ease ease = Ease::Linear);
    static std::shared_ptr<TWScaleByStack> ScaleByStack(float duration, float x, float y, Ease ease = Ease::Linear);

    // Rotations, in degrees.
    static std::shared_ptr<TWRotateTo> RotateTo(float duration, float rotation, Ease ease = Ease::Linear);
    static std::shared_ptr<TWRotateBy> RotateBy(float duration, float rotation, Ease ease = Ease::Linear);
    static std::shared_ptr<TWRotateXTo> RotateXTo(float duration, float rotation, Ease ease = Ease::Linear);
    static std::shared_ptr<TWRotateYTo> RotateYTo(float duration, float rotation, Ease ease = Ease::Linear);
    static std::shared_ptr<TWRotateZTo> RotateZTo(float duration, float rotation, Ease ease = Ease::Linear);
    static std::shared_ptr<TWRotateXBy> RotateXBy(float duration, float rotation, Ease ease = Ease::Linear);
    static std::shared_ptr<TWRotateYBy> RotateYBy(float duration, float rotation, Ease ease = Ease::Linear);
    static std::shared_ptr<TWRotateZBy> RotateZBy(float duration, float rotation, Ease ease = Ease::Linear);

    static std::shared_ptr<TWAlphaTo> AlphaTo(float duration, float alpha, Ease ease = Ease::Linear);
    static std::shared_ptr<TWShake> Shake(float duration, float strength, Ease ease = Ease::Linear);

    // Counters.
    static std::shared_ptr<TWTextIntFromTo> TextIntFromTo(float duration, int64_t fromValue, int64_t toValue,
                                                          NumberMode numberMode, std::string prefix, std::string suffix,
                                                          Ease ease = Ease::Linear);
    static std::shared_ptr<TWTextTemplateValueFromTo> TextTemplateValueFromTo(float duration, int64_t fromValue,
                                                                              int64_t toValue, std::string key,
                                                                              Ease ease = Ease::Linear);
    static std::shared_ptr<TWNumberFromTo> NumberFromTo(float duration, float fromValue, float toValue,
                                                        std::function<void(float)> stepCallback,
                                                        Ease ease = Ease::Linear);

    // Cubic Bézier moves; `dir` picks the side the curve bulges to. Always linear.
    static std::shared_ptr<TWBezierFromTo> BezierFromTo(float duration, float fromX, float fromY, float toX, float toY,
                                                        float length1, float height1, float length2, float height2,
                                                        int dir);
    static std::shared_ptr<TWBezierFromToXZY> BezierFromTo(float duration, platform::Vec3 from, platform::Vec3 to,
                                                           float length1, float height1, float length2, float height2,
                                                           int dir);

    // A path through the waypoints. The path mode (how an editor orients along the path) and the gizmo
    // colour (how it draws it) have no meaning in this engine and are ignored.
    static std::shared_ptr<TWPath> Path(float duration, std::vector<platform::Vec3> waypoints, Ease ease = Ease::Linear,
                                        platform::PathType pathType = platform::PathType::Linear, int pathMode = 1,
                                        int resolution = 10, std::optional<Color> gizmoColor = std::nullopt);

    static std::shared_ptr<TWSequence> Sequence(std::vector<std::shared_ptr<TWAction>> actions);
    static std::shared_ptr<TWCallback> Callback(std::function<void()> callback);
    static std::shared_ptr<TWCallback> Callback(float duration, std::function<void()> callback);
    static std::shared_ptr<TWSeqCallback> SeqCallback(std::function<void()> callback);
    static std::shared_ptr<TWSeqCallback> SeqCallback(float duration, std::function<void()> callback);
    static std::shared_ptr<TWDelay> Delay(float duration = 0);
    static std::shared_ptr<TWRemoveSelf> RemoveSelf(float duration = 0);

    // Applies the action and registers the tween under the target until it dies. The tween's kill
    // callback belongs to the registry; callers may set its completion callback. Null when the action
    // has no form for the target.
    static Tween RunTween(const UIObject& target, const std::shared_ptr<TWAction>& action);
    static Tween RunTween(const Transform& target, const std::shared_ptr<TWAction>& action);
    // The same, but the tween is advanced only by UpdateTweenX.
    static Tween RunTweenX(const UIObject& target, const std::shared_ptr<TWAction>& action);
    static Tween RunTweenX(const Transform& target, const std::shared_ptr<TWAction>& action);
    static Tween RunTweenX(const Rigidbody& target, const std::shared_ptr<TWAction>& action);
    static void UpdateTweenX(float dt);

    // Kills every registered tween of the target without completing it: no completion callback runs.
    static void StopAllTween(const UIObject& target);
    static void StopAllTween(const Transform& target);
    static void ClearAllTween();

    // Handlers for a UI object's removed-from-stage event (ITweenUIObject::OnRemovedFromStage).
    static void OnTargetRemovedFromStage(ITweenUIObject& sender);
    static void OnTargetRemovedFromStageX(ITweenUIObject& sender);

    // The idle tween's ends: it reads 0 and writes nothing, so it only measures time.
    static const platform::FloatTween::Getter s_emptyFloatGetter;
    static const platform::FloatTween::Setter s_emptyFloatSetter;

private:
    using TweenList = std::vector<Tween>;
    using ManualList = std::list<Tween>;
    using ManualNodes = std::vector<ManualList::iterator>;

    static Tween Register(std::map<uint64_t, TweenList>& registry, uint64_t id, Tween tween);
    static Tween RegisterManual(std::map<uint64_t, ManualNodes>& registry, uint64_t id, Tween tween);
    static void StopRegistered(std::map<uint64_t, TweenList>& registry, uint64_t id, bool clearCompletion);
    static void StopManual(std::map<uint64_t, ManualNodes>& registry, uint64_t id);

    static std::map<uint64_t, TweenList> s_allTweenA;    // UI object id
    static std::map<uint64_t, TweenList> s_allTweenB;    // transform id
    static ManualList s_allTweenListX;                   // every manual tween, in start order
    static std::map<uint64_t, ManualNodes> s_allTweenX;  // UI object id
    static std::map<uint64_t, ManualNodes> s_allTweenY;  // transform or rigid body id
};

// The parameters of one kind of animation: duration, ease, loops and start delay, plus those of the
// subclass. Applying it to a target starts a tween; an action may be applied any number of times.
// Actions are made by the factories of TW, always as shared objects.
class TW::TWAction : public std::enable_shared_from_this<TWAction> {
public:
    TWAction(const TWAction&) = delete;
    TWAction& operator=(const TWAction&) = delete;
    virtual ~TWAction() = default;

    // Null when the action has no form for the target kind.
    virtual Tween ApplyTween(const UIObject& target) = 0;
    // Only moves drive a rigid body (through physics moves); for the other actions this idle tween of
    // the action's duration stands in, which subclasses bring into scope with a using-declaration.
    virtual Tween ApplyTween(const Rigidbody& target);
    virtual Tween ApplyTween(const Transform& target) = 0;
    // Puts into the sequence what this action made for the sequence's target: by default the tween itself.
    virtual void ApplySequence(platform::TweenSequence& sequence, const Tween& tween);

    std::shared_ptr<TWAction> SetEase(Ease ease);
    std::shared_ptr<TWAction> SetLoop(int loop);
    std::shared_ptr<TWAction> SetDelay(float delay);

protected:
    explicit TWAction(float duration) : _duration(duration) {}

    // Hands the action's ease, loops and delay to a tween it drives.
    template <class T>
    std::shared_ptr<T> Drive(std::shared_ptr<T> tween) const {
        tween->SetEase(_ease);
        tween->SetLoops(_loop);
        tween->SetDelay(_delay);
        return tween;
    }
    // A tween of the action's duration that drives nothing: a timer on the tween engine.
    std::shared_ptr<platform::FloatTween> IdleTween() const;

    float _duration;
    Ease _ease = Ease::Linear;
    int _loop = 0;
    float _delay = 0;
};

}  // namespace Utils

// The actions, so that including this header gives the whole family.
#include "core/tween/TWAlphaTo.h"
#include "core/tween/TWBezierFromTo.h"
#include "core/tween/TWBezierFromToXZY.h"
#include "core/tween/TWCallback.h"
#include "core/tween/TWDelay.h"
#include "core/tween/TWMoveAxisTo.h"
#include "core/tween/TWMoveTo.h"
#include "core/tween/TWNumberFromTo.h"
#include "core/tween/TWPath.h"
#include "core/tween/TWRemoveSelf.h"
#include "core/tween/TWRotateTo.h"
#include "core/tween/TWScaleTo.h"
#include "core/tween/TWSeqCallback.h"
#include "core/tween/TWSequence.h"
#include "core/tween/TWShake.h"
#include "core/tween/TWTextIntFromTo.h"
#include "core/tween/TWTextTemplateValueFromTo.h"
