#pragma once

#include <cstdint>
#include <memory>

#include "platform/gui/UINativeObject.h"

namespace platform {
class GameObject;
class GGraph;
}  // namespace platform

// Shows a scene object inside a UI graph: a dancing figure is drawn about the graph's centre; a
// card-animation template moves UI cards itself and draws nothing here.
class EngineObjectWrapper : public platform::UINativeObject {
public:
    explicit EngineObjectWrapper(std::weak_ptr<platform::GGraph> host) : _host(std::move(host)) {}

    // The object shown, or none; the wrapper does not own it.
    void SetWrapTarget(const platform::GameObject* object);
    // The object shown while it lives.
    platform::GameObject* WrapTarget() const;

    void Draw(platform::Renderer& renderer, const platform::Affine& toPixels, float alpha) override;
    bool Animating() const override;

private:
    std::weak_ptr<platform::GGraph> _host;
    uint64_t _object = 0;
};
