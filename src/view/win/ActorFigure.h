#pragma once

#include <array>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Vec.h"
#include "platform/render/Affine.h"
#include "platform/render/Renderer.h"
#include "view/win/ActorDance.h"

// A dancing figure: an articulated person (head, torso, arms, legs, a prop) in figure units, y up,
// the pelvis at the origin, about 6.5 units from shoe to hat. It plays its dance by itself, one
// frame time a frame. Its object's local scale maps figure units to design units and its local
// position puts the pelvis relative to the hosting graph's centre.
class ActorFigure : public platform::Component {
public:
    explicit ActorFigure(std::shared_ptr<const ActorDance> dance);

    void OnCreate() override;
    void OnFrame() override;

    const ActorDance& Dance() const { return *_dance; }
    double Clock() const { return _clock; }
    ActorPose CurrentPose() const { return _dance->PoseAt(_clock); }

    // Joint positions of a pose, in figure units.
    struct Skeleton {
        platform::Vec2 pelvis, neck, head, up;
        platform::Vec2 shoulder[2], elbow[2], hand[2];
        platform::Vec2 hip[2], knee[2], foot[2];
    };
    static Skeleton Pose(const ActorPose& pose);

    // Draws the figure in a graph whose centre is `centre` (graph coordinates).
    void Draw(platform::Renderer& renderer, const platform::Affine& toPixels, float alpha, platform::Vec2 centre) const;

private:
    enum Part { Head, Hair, Torso, Limb, Hand, Foot, PropArt, PartCount };

    std::shared_ptr<const ActorDance> _dance;
    std::array<std::shared_ptr<platform::Bitmap>, PartCount> _parts{};
    double _clock = 0;
};
