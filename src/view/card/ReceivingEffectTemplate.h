#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Vec.h"
#include "platform/gui/UINativeObject.h"
#include "platform/render/Color.h"

// The particle template of a foundation's receive effect, an asset of type "template": a JSON
// object {"color": "#RRGGBB", "sparks": n} with the optional "duration" (seconds), "spread" (how
// far the sparks fly, design units) and "size" (a spark's size).
class ReceivingEffectTemplate {
public:
    static constexpr std::string_view AssetType = "template";

    std::string Name;
    platform::Color SparkColor{255, 255, 255, 255};
    int Sparks = 10;
    float Duration = 0.5f;
    float Spread = 110;
    float Size = 12;

    // Nothing, with an error naming the asset, for a description that does not read.
    static std::shared_ptr<ReceivingEffectTemplate> FromBundle(std::string_view name, std::string_view bytes);

    // A burst of this template drawn around `centre` (in the hosting graph's coordinates); it
    // restarts whenever its graph is shown.
    std::shared_ptr<platform::UINativeObject> Instantiate(platform::Vec2 centre) const;
};

// One copy of a template: sparks spreading from the centre and fading out.
class ReceivingEffectBurst : public platform::UINativeObject {
public:
    ReceivingEffectBurst(const ReceivingEffectTemplate& effect, platform::Vec2 centre);

    void Draw(platform::Renderer& renderer, const platform::Affine& toPixels, float alpha) override;
    void SetActive(bool active) override;
    bool Animating() const override;

    bool Active() const { return _active; }
    // Seconds since the burst last started; negative when it is not running.
    double Elapsed() const;
    int Sparks() const { return _sparks; }

private:
    platform::Color _color;
    int _sparks;
    float _duration, _spread, _size;
    platform::Vec2 _centre;
    bool _active = false;
    double _startedAt = 0;
};
