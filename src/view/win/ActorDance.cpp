/*
 * Loads a dance from JSON and works out the figure's pose at a given time. FromBundle starts from
 * the defaults of ActorDance and ActorPose, and the Read helpers overwrite only what the file
 * names. One bad value rejects the whole dance, so a caller never gets a half-read one. PoseAt
 * keeps no state: the same time gives the same pose, and the list repeats endlessly.
 */
#include "view/win/ActorDance.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"

namespace {

constexpr size_t MaxPoses = 64;

struct PropName {
    const char* name;
    ActorProp prop;
};
constexpr PropName PropNames[] = {
    {"none", ActorProp::None},       {"hat", ActorProp::Hat},         {"cane", ActorProp::Cane},
    {"maracas", ActorProp::Maracas}, {"fan", ActorProp::Fan},         {"flag", ActorProp::Flag},
    {"mic", ActorProp::Mic},         {"glasses", ActorProp::Glasses}, {"pompoms", ActorProp::Pompoms}};

// The type is tested first because get<double> throws on a value that is not a number.
bool Finite(const nlohmann::json& value) { return value.is_number() && std::isfinite(value.get<double>()); }

// False means present but unusable. A missing key returns true and leaves `out` alone, which is
// how defaults survive. Numbers out of range are pulled in without an error: a scale of 5000
// becomes 1000.
bool ReadNumber(const nlohmann::json& o, const char* key, float low, float high, float& out) {
    auto it = o.find(key);
    if (it == o.end()) return true;
    if (!Finite(*it)) return false;
    out = std::clamp(it->get<float>(), low, high);
    return true;
}

// Both entries are checked before either is written, so a bad pair leaves `out` unchanged.
bool ReadPair(const nlohmann::json& o, const char* key, float low, float high, float* out) {
    auto it = o.find(key);
    if (it == o.end()) return true;
    if (!it->is_array() || it->size() != 2 || !Finite((*it)[0]) || !Finite((*it)[1])) return false;
    for (int i = 0; i < 2; ++i) out[i] = std::clamp((*it)[i].get<float>(), low, high);
    return true;
}

bool ReadColor(const nlohmann::json& o, const char* key, platform::Color& out) {
    auto it = o.find(key);
    if (it == o.end()) return true;
    if (!it->is_string()) return false;
    auto color = platform::ColorFromHex(it->get<std::string>());
    if (!color) return false;
    out = *color;
    return true;
}

float Mix(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

std::shared_ptr<ActorDance> ActorDance::FromBundle(std::string_view name, std::string_view bytes) {
    const auto fail = [&](const std::string& why) {
        platform::Log::Error("Dance \"" + std::string(name) + "\": " + why);
        return nullptr;
    };
    const auto o = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (o.is_discarded() || !o.is_object()) return fail("not a JSON object");
    auto dance = std::make_shared<ActorDance>();
    dance->Name = std::string(name);
    float position[2] = {0, 0};
    // The lower limit on "beat" matters beyond looks: PoseAt divides by it.
    if (!ReadNumber(o, "scale", 1, 1000, dance->Scale) || !ReadPair(o, "position", -2000, 2000, position) ||
        !ReadNumber(o, "beat", 0.05f, 10, dance->Beat))
        return fail("\"scale\", \"position\" or \"beat\" is not a number");
    dance->Position = {position[0], position[1]};

    if (auto colors = o.find("colors"); colors != o.end()) {
        if (!colors->is_object() || !ReadColor(*colors, "skin", dance->Skin) ||
            !ReadColor(*colors, "hair", dance->Hair) || !ReadColor(*colors, "top", dance->Top) ||
            !ReadColor(*colors, "bottom", dance->Bottom) || !ReadColor(*colors, "shoes", dance->Shoes) ||
            !ReadColor(*colors, "prop", dance->PropColor))
            return fail("a colour is not #RRGGBB");
    }
    if (auto prop = o.find("prop"); prop != o.end()) {
        // A prop that is not a string matches no entry, so it ends in the same error as an unknown
        // name.
        auto known = std::find_if(std::begin(PropNames), std::end(PropNames), [&](const PropName& p) {
            return prop->is_string() && prop->get<std::string>() == p.name;
        });
        if (known == std::end(PropNames)) return fail("unknown \"prop\"");
        dance->Prop = known->prop;
    }

    // Unlike the other keys this one is required. A single pose is allowed and gives a figure that
    // stands still, as PoseAt then blends the pose with itself.
    auto poses = o.find("poses");
    if (poses == o.end() || !poses->is_array() || poses->empty() || poses->size() > MaxPoses)
        return fail("\"poses\" is not a list of 1 to 64 poses");
    for (const auto& p : *poses) {
        if (!p.is_object()) return fail("a pose is not an object");
        // Each pose starts from the defaults, not from the pose before it: leaving out "armL"
        // means {10, 10}, even if the previous pose raised that arm.
        ActorPose pose;
        float hip[2] = {0, 0};
        if (!ReadPair(p, "hip", -3, 3, hip) || !ReadNumber(p, "lean", -90, 90, pose.lean) ||
            !ReadNumber(p, "head", -60, 60, pose.head) || !ReadPair(p, "armL", -360, 360, pose.armL) ||
            !ReadPair(p, "armR", -360, 360, pose.armR) || !ReadPair(p, "legL", -180, 180, pose.legL) ||
            !ReadPair(p, "legR", -180, 180, pose.legR))
            return fail("a pose value is not a number or pair of numbers");
        pose.hip = {hip[0], hip[1]};
        dance->Poses.push_back(pose);
    }
    return dance;
}

// With Beat 0.5 and three poses, 1.35 seconds is 2.7 beats: pose 2 blends into pose 0, since (2 +
// 1) % 3 = 0. The fraction 0.7 is eased to 0.49 * 1.6 = 0.784. Negative times count as 0.
ActorPose ActorDance::PoseAt(double seconds) const {
    // A dance built without FromBundle can have no poses, and the remainder by `count` below would
    // then divide by zero.
    if (Poses.empty()) return {};
    const double beats = std::max(seconds, 0.0) / Beat;
    const size_t count = Poses.size();
    const size_t index = static_cast<size_t>(std::floor(beats)) % count;
    const ActorPose& a = Poses[index];
    const ActorPose& b = Poses[(index + 1) % count];
    float t = static_cast<float>(beats - std::floor(beats));
    t = t * t * (3 - 2 * t);  // smoothstep: each pose is hit and held for a moment
    ActorPose pose;
    pose.hip = {Mix(a.hip.x, b.hip.x, t), Mix(a.hip.y, b.hip.y, t)};
    pose.lean = Mix(a.lean, b.lean, t);
    pose.head = Mix(a.head, b.head, t);
    // Angles blend as plain numbers, not by the shorter way round: from 350 to 10 the halfway
    // point is 180. To pass through 0, write the first as -10.
    for (int i = 0; i < 2; ++i) {
        pose.armL[i] = Mix(a.armL[i], b.armL[i], t);
        pose.armR[i] = Mix(a.armR[i], b.armR[i], t);
        pose.legL[i] = Mix(a.legL[i], b.legL[i], t);
        pose.legR[i] = Mix(a.legR[i], b.legR[i], t);
    }
    return pose;
}
