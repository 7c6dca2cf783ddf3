/*
 * Animates and paints a jointed dancer from a dance and a running clock. Part images are looked up
 * once at creation, each frame only adds to the clock, and drawing turns the clock into a pose,
 * the pose into joint positions and the joints into tinted quads. Geometry stays in figure units
 * with y up until one lambda in the drawing code scales it and flips it. Later quads cover earlier
 * ones, so the order of the drawing calls is the figure's depth order.
 */
#include "view/win/ActorFigure.h"

#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/gui/PackageItem.h"
#include "platform/gui/UIPackage.h"

namespace {

using platform::Vec2;

// Figure units.
constexpr float TorsoLength = 2.0f, ShoulderDrop = 0.18f, ShoulderHalf = 0.62f, NeckToHead = 0.72f;
constexpr float HeadRadius = 0.6f, HipHalf = 0.3f;
constexpr float UpperArm = 1.05f, Forearm = 0.95f, Thigh = 1.4f, Shin = 1.35f;
constexpr float ArmWidth = 0.34f, LegWidth = 0.44f, TorsoWidth = 1.3f, HandRadius = 0.22f;

// Indexed by Part from Head to Foot, so the order must match that enum. The prop is not listed
// because its image depends on the dance.
constexpr const char* PartUrls[] = {"ui://Main/Actor_Head", "ui://Main/Actor_Hair", "ui://Main/Actor_Torso",
                                    "ui://Main/Actor_Limb", "ui://Main/Actor_Hand", "ui://Main/Actor_Foot"};

const char* PropUrl(ActorProp prop) {
    switch (prop) {
    case ActorProp::Hat: return "ui://Main/Actor_Prop_Hat";
    case ActorProp::Cane: return "ui://Main/Actor_Prop_Cane";
    case ActorProp::Maracas: return "ui://Main/Actor_Prop_Maraca";
    case ActorProp::Fan: return "ui://Main/Actor_Prop_Fan";
    case ActorProp::Flag: return "ui://Main/Actor_Prop_Flag";
    case ActorProp::Mic: return "ui://Main/Actor_Prop_Mic";
    case ActorProp::Glasses: return "ui://Main/Actor_Prop_Glasses";
    case ActorProp::Pompoms: return "ui://Main/Actor_Prop_Pompom";
    case ActorProp::None: break;
    }
    return nullptr;
}

// A null or unresolved address gives null; Draw then fills the part's quad with its plain colour.
std::shared_ptr<platform::Bitmap> PartImage(const char* url) {
    if (!url) return nullptr;
    auto item = platform::UIPackage::GetItemByURL(url);
    return item ? item->Image() : nullptr;
}

// `v` turned counter-clockwise by `degrees` (y up).
Vec2 Turn(Vec2 v, float degrees) {
    // Turning (0, 1) by 90 gives (-1, 0), so callers negate an angle that should tilt to the
    // right.
    const float r = degrees * std::numbers::pi_v<float> / 180;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
Vec2 RightOf(Vec2 up) { return {up.y, -up.x}; }
// A vector too short to have a direction becomes straight up, which avoids dividing by almost
// zero. The elbow cap in Draw relies on this, as both its ends are one point.
Vec2 Normalised(Vec2 v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    return length > 1e-6f ? v * (1 / length) : Vec2{0, 1};
}

// Scales the colour's own alpha. The clamp keeps the product within 0..255, so the cast cannot
// wrap: 255 at 0.5 is 127.5 and rounds to 128.
platform::Color Faded(platform::Color color, float alpha) {
    color.a = static_cast<uint8_t>(std::lround(color.a * std::clamp(alpha, 0.0f, 1.0f)));
    return color;
}

}  // namespace

// A null dance is replaced by a default one, so `_dance` is never null and the other methods use
// it unchecked.
ActorFigure::ActorFigure(std::shared_ptr<const ActorDance> dance)
    : _dance(dance ? std::move(dance) : std::make_shared<const ActorDance>()) {}

void ActorFigure::OnCreate() {
    for (int part = 0; part < PropArt; ++part) _parts[part] = PartImage(PartUrls[part]);
    _parts[PropArt] = PartImage(PropUrl(_dance->Prop));
}

// The clock is not wrapped here; PoseAt is handed the raw, growing value.
void ActorFigure::OnFrame() { _clock += platform::Time::DeltaTime(); }

// Works outward from the pelvis, each joint built on one already placed, so the assignments cannot
// be reordered freely. Angles are measured from the torso's own axes, so a lean carries the head
// and all limbs with it.
ActorFigure::Skeleton ActorFigure::Pose(const ActorPose& pose) {
    Skeleton s;
    s.pelvis = pose.hip;
    s.up = Turn({0, 1}, -pose.lean);
    const Vec2 right = RightOf(s.up), down = s.up * -1;
    s.neck = s.pelvis + s.up * TorsoLength;
    s.head = s.neck + Turn(s.up, -pose.head) * NeckToHead;
    const Vec2 shoulders = s.pelvis + s.up * (TorsoLength - ShoulderDrop);
    // Side 0 is the screen's left: raising a limb turns it clockwise there, counter-clockwise on the right.
    const float* arms[2] = {pose.armL, pose.armR};
    const float* legs[2] = {pose.legL, pose.legR};
    for (int side = 0; side < 2; ++side) {
        const float sign = side == 0 ? -1.0f : 1.0f;
        s.shoulder[side] = shoulders + right * (sign * ShoulderHalf);
        s.elbow[side] = s.shoulder[side] + Turn(down, sign * arms[side][0]) * UpperArm;
        // The second angle is the bend at the joint and adds to the first: {10, 10} holds the
        // upper arm 10 degrees out from the torso's down and the forearm 20. The legs work the
        // same way.
        s.hand[side] = s.elbow[side] + Turn(down, sign * (arms[side][0] + arms[side][1])) * Forearm;
        s.hip[side] = s.pelvis + right * (sign * HipHalf);
        s.knee[side] = s.hip[side] + Turn(down, sign * legs[side][0]) * Thigh;
        s.foot[side] = s.knee[side] + Turn(down, sign * (legs[side][0] + legs[side][1])) * Shin;
    }
    return s;
}

void ActorFigure::Draw(platform::Renderer& renderer, const platform::Affine& toPixels, float alpha, Vec2 centre) const {
    const auto& transform = Object().GetTransform();
    const Vec2 position{transform.localPosition.x, transform.localPosition.y};
    const Vec2 scale{transform.localScale.x, transform.localScale.y};
    // Only here does y change direction. With centre (300, 400), local position (0, 0) and scale
    // 100, the point (0, 2) becomes (300, 200) before `toPixels`.
    const auto toScreen = [&](Vec2 p) {
        return toPixels.Apply({centre.x + position.x + p.x * scale.x, centre.y - (position.y + p.y * scale.y)});
    };
    // The part's image with its top edge centred on `top`, its bottom edge on `bottom`.
    const auto drawBetween = [&](Part part, Vec2 top, Vec2 bottom, float width, platform::Color tint) {
        // A negative width swaps the left and right corners and so mirrors the art; the left foot
        // and the right hand depend on it.
        const Vec2 half = RightOf(Normalised(top - bottom)) * (width / 2);
        const platform::Quad quad{toScreen(top - half), toScreen(top + half), toScreen(bottom + half),
                                  toScreen(bottom - half)};
        const auto color = Faded(tint, alpha);
        if (_parts[part])
            renderer.DrawBitmap(_parts[part], quad, color);
        else
            renderer.FillQuad(quad, color);
    };
    // Both ends run half a width past their joints, so neighbouring pieces overlap at a bend
    // instead of leaving a gap. A thigh 1.4 long and 0.44 wide is drawn 1.84 long.
    const auto drawLimb = [&](Vec2 from, Vec2 to, float width, platform::Color tint) {
        const Vec2 along = Normalised(to - from) * (width / 2);
        drawBetween(Limb, from - along, to + along, width, tint);
    };
    const auto drawAround = [&](Part part, Vec2 middle, Vec2 up, float width, float height, platform::Color tint) {
        drawBetween(part, middle + up * (height / 2), middle - up * (height / 2), width, tint);
    };

    const ActorDance& dance = *_dance;
    const Skeleton s = Pose(CurrentPose());
    const Vec2 headUp = Normalised(s.head - s.neck);
    for (int side = 0; side < 2; ++side) {
        drawLimb(s.hip[side], s.knee[side], LegWidth, dance.Bottom);
        drawLimb(s.knee[side], s.foot[side], LegWidth * 0.9f, dance.Bottom);
        // The shoe's art points its toe to the right: the left one is mirrored.
        const float outward = side == 0 ? -1.0f : 1.0f;
        drawAround(Foot, s.foot[side] + Vec2{outward * 0.18f, -0.05f}, {0, 1}, outward * 0.7f, 0.32f, dance.Shoes);
    }
    // The centre lies 0.85 above the pelvis and the height is 2.3, so the torso spans from 0.3
    // below the pelvis up to the neck and hides the tops of the legs.
    drawAround(Torso, s.pelvis + s.up * (TorsoLength / 2 - 0.15f), s.up, TorsoWidth, TorsoLength + 0.3f, dance.Top);
    drawLimb(s.neck - s.up * 0.1f, s.neck + s.up * 0.25f, 0.36f, dance.Skin);

    // Props held in pairs go in both hands; the other hand props go to side 1 alone.
    const bool twoHands = dance.Prop == ActorProp::Maracas || dance.Prop == ActorProp::Pompoms;
    const bool handProp = twoHands || dance.Prop == ActorProp::Cane || dance.Prop == ActorProp::Fan ||
                          dance.Prop == ActorProp::Flag || dance.Prop == ActorProp::Mic;
    for (int side = 0; side < 2; ++side) {
        drawLimb(s.shoulder[side], s.elbow[side], ArmWidth * 1.15f, dance.Top);
        drawLimb(s.elbow[side], s.hand[side], ArmWidth, dance.Skin);
        // The sleeve's rounded end over the elbow: the limb's image drawn as long as it is wide.
        drawLimb(s.elbow[side], s.elbow[side], ArmWidth * 1.2f, dance.Top);
        const Vec2 along = Normalised(s.hand[side] - s.elbow[side]);
        if (handProp && (twoHands || side == 1)) {
            // Held in the fist, pointing on along the forearm.
            float width = 0.35f, height = 0.8f, grip = 0.15f;
            switch (dance.Prop) {
            case ActorProp::Cane: width = 0.3f, height = 2.1f, grip = 0.5f; break;
            case ActorProp::Fan: width = 1.5f, height = 1.0f, grip = 0.1f; break;
            case ActorProp::Flag: width = 1.3f, height = 1.9f, grip = 0.4f; break;
            case ActorProp::Maracas: width = 0.5f, height = 0.95f, grip = 0.2f; break;
            case ActorProp::Pompoms: width = 0.95f, height = 0.95f, grip = 0.47f; break;
            default: break;
            }
            // The prop starts `grip` behind the hand: a cane of 2.1 with grip 0.5 reaches 1.6
            // beyond it. It is drawn before the hand, so the fist covers the grip.
            const Vec2 base = s.hand[side] - along * grip;
            drawBetween(PropArt, base + along * height, base, width, dance.PropColor);
        }
        // The mitten hangs from the wrist along the forearm, its thumb (on the art's right) towards
        // the body's middle.
        const float thumbSide = side == 0 ? 1.0f : -1.0f;
        drawBetween(Hand, s.hand[side] - along * (HandRadius * 0.7f), s.hand[side] + along * (HandRadius * 1.6f),
                    thumbSide * HandRadius * 2.1f, dance.Skin);
    }

    // The head comes after the arms, so a hand raised to it passes behind.
    drawAround(Head, s.head, headUp, HeadRadius * 2, HeadRadius * 2.1f, dance.Skin);
    drawAround(Hair, s.head + headUp * 0.22f, headUp, HeadRadius * 2.15f, HeadRadius * 1.5f, dance.Hair);
    if (dance.Prop == ActorProp::Hat)
        drawAround(PropArt, s.head + headUp * 0.85f, headUp, 1.25f, 1.0f, dance.PropColor);
    // Drawn after the hair, which would otherwise cover part of the glasses.
    if (dance.Prop == ActorProp::Glasses)
        drawAround(PropArt, s.head + headUp * 0.08f, headUp, 1.05f, 0.36f, dance.PropColor);
}
