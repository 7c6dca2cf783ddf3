/*
 * Reads a spark effect from JSON and draws bursts of it. FromBundle builds the template, and
 * Instantiate copies its values into a burst, so later changes to the template do not reach bursts
 * already made. A burst draws nothing until SetActive(true) starts its clock. Draw works out each
 * spark from the elapsed time alone and stores nothing per spark, so frames may be skipped or
 * repeated freely.
 */
#include "view/card/ReceivingEffectTemplate.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/render/Renderer.h"

namespace {

constexpr int kMaxSparks = 64;

// Optional values never make the load fail. A duration of 9 becomes 5, and one written as text is
// ignored in favour of the default.
float Clamped(const nlohmann::json& o, const char* key, float fallback, float low, float high) {
    auto it = o.find(key);
    if (it == o.end() || !it->is_number()) return fallback;
    const float value = it->get<float>();
    return std::isfinite(value) ? std::clamp(value, low, high) : fallback;
}

}  // namespace

std::shared_ptr<ReceivingEffectTemplate> ReceivingEffectTemplate::FromBundle(std::string_view name,
                                                                             std::string_view bytes) {
    const auto fail = [&](const std::string& why) {
        platform::Log::Error("Effect template \"" + std::string(name) + "\": " + why);
        return nullptr;
    };
    // The last argument turns exceptions off: malformed text gives a discarded value, which the
    // next line tests.
    const auto o = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (o.is_discarded() || !o.is_object()) return fail("not a JSON object");
    auto color = o.find("color");
    if (color == o.end() || !color->is_string()) return fail("no \"color\"");
    auto parsed = platform::ColorFromHex(color->get<std::string>());
    if (!parsed) return fail("\"color\" is not #RRGGBB");
    auto sparks = o.find("sparks");
    // A whole number written as 10.0 is refused too, since the parser stores it as floating point.
    if (sparks == o.end() || !sparks->is_number_integer()) return fail("no whole \"sparks\"");
    auto effect = std::make_shared<ReceivingEffectTemplate>();
    effect->Name = std::string(name);
    effect->SparkColor = *parsed;
    // 0 becomes 1 and 500 becomes 64. The lower limit also keeps Draw from dividing by zero when
    // it spaces the sparks.
    effect->Sparks = std::clamp(sparks->get<int>(), 1, kMaxSparks);
    // The template's own initial values serve as fallbacks. The lower limit of 0.05 keeps Draw's
    // division by the duration valid.
    effect->Duration = Clamped(o, "duration", effect->Duration, 0.05f, 5);
    effect->Spread = Clamped(o, "spread", effect->Spread, 1, 1000);
    effect->Size = Clamped(o, "size", effect->Size, 1, 200);
    return effect;
}

std::shared_ptr<platform::UINativeObject> ReceivingEffectTemplate::Instantiate(platform::Vec2 centre) const {
    return std::make_shared<ReceivingEffectBurst>(*this, centre);
}

ReceivingEffectBurst::ReceivingEffectBurst(const ReceivingEffectTemplate& effect, platform::Vec2 centre)
    : _color(effect.SparkColor),
      _sparks(effect.Sparks),
      _duration(effect.Duration),
      _spread(effect.Spread),
      _size(effect.Size),
      _centre(centre) {}

void ReceivingEffectBurst::SetActive(bool active) {
    _active = active;
    // Activating a burst that is already active also restarts it from the beginning.
    if (active) _startedAt = platform::Time::TimeSinceStart();
}

double ReceivingEffectBurst::Elapsed() const { return _active ? platform::Time::TimeSinceStart() - _startedAt : -1.0; }

// Turns false once the duration has passed, although Active() stays true until SetActive(false).
bool ReceivingEffectBurst::Animating() const {
    const double t = Elapsed();
    return t >= 0 && t < _duration;
}

void ReceivingEffectBurst::Draw(platform::Renderer& renderer, const platform::Affine& toPixels, float alpha) {
    const double elapsed = Elapsed();
    // Past this check t is at least 0 and below 1, so the fade cannot go negative and the alpha
    // fits its byte.
    if (elapsed < 0 || elapsed >= _duration) return;
    const float t = static_cast<float>(elapsed / _duration);
    // Halfway, at t = 0.5, travel is 0.75, fade is 0.5 of the given alpha, and a spark of size 12
    // has shrunk to 8.4, so `half` is 4.2.
    const float travel = 1 - (1 - t) * (1 - t);  // out-quad: fast start, settling
    const float fade = (1 - t) * std::clamp(alpha, 0.0f, 1.0f);
    const float half = _size * (1 - 0.6f * t) / 2;
    platform::Color color = _color;
    color.a = static_cast<uint8_t>(std::lround(_color.a * fade));
    for (int i = 0; i < _sparks; ++i) {
        // Evenly round the centre, each spark a little off its neighbours in angle and reach.
        const float jitter = std::sin(static_cast<float>(i) * 12.9898f) * 0.5f;
        // The jitter moves a spark by at most a quarter of the spacing: with 10 sparks, 36 degrees
        // apart, up to 9 degrees. It depends only on the index, so a spark keeps its direction
        // from frame to frame.
        const float angle = (static_cast<float>(i) + 0.5f * jitter) * 2 * std::numbers::pi_v<float> / _sparks;
        // The last factor runs from 0.6 to 1, so no spark flies beyond the spread.
        const float reach = _spread * travel * (0.8f + 0.2f * std::cos(static_cast<float>(i) * 7.233f));
        const platform::Vec2 p{_centre.x + std::cos(angle) * reach, _centre.y + std::sin(angle) * reach};
        // A small diamond pointing along its path.
        const float c = std::cos(angle), s = std::sin(angle);
        const platform::Vec2 along{c * half * 1.6f, s * half * 1.6f}, across{-s * half, c * half};
        // The corners go front, side, back, other side; in another order the outline would cross
        // itself.
        renderer.FillQuad(
            {toPixels.Apply({p.x + along.x, p.y + along.y}), toPixels.Apply({p.x + across.x, p.y + across.y}),
             toPixels.Apply({p.x - along.x, p.y - along.y}), toPixels.Apply({p.x - across.x, p.y - across.y})},
            color);
    }
}
