#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Vec.h"
#include "platform/tween/EasedTween.h"

namespace platform {

// Shakes a position around where it is when the tween starts and brings it back there at the end.
// The shake is laid out at the start: `vibrato` moves a second (at least two in all), each
// `strength` long, turning roughly back each time; `randomness` (0 to 180 degrees) is how far a
// move may stray from the straight way back. With `fadeOut` the moves shrink towards the end;
// with `ignoreZ` only x and y move. Random numbers come from TweenManager::RandomRange.
class ShakeTween : public EasedTween {
public:
    using Getter = std::function<Vec3()>;
    using Setter = std::function<void(Vec3)>;

    ShakeTween(Getter getter, Setter setter, float duration, float strength, int vibrato, float randomness,
               bool ignoreZ, bool fadeOut);

protected:
    void Begin() override;
    void Apply(float eased) override;
    void Release() override;

private:
    Getter getter_;
    Setter setter_;
    float strength_;
    int vibrato_;
    float randomness_;
    bool ignoreZ_;
    bool fadeOut_;
    Vec3 origin_;
    std::vector<Vec3> offsets_;  // from the origin; the first and last are zero
};

}  // namespace platform
