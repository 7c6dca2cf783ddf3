/*
 * Ties a UI graph to a scene object by id, looking the object up at each use, and draws it only if
 * it carries a figure component.
 */
#include "view/win/EngineObjectWrapper.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/gui/GGraph.h"
#include "view/win/ActorFigure.h"

// Id 0 stands for no target, so passing null clears the link.
void EngineObjectWrapper::SetWrapTarget(const platform::GameObject* object) { _object = object ? object->Id() : 0; }

platform::GameObject* EngineObjectWrapper::WrapTarget() const {
    return _object ? platform::Scene::Instance().Get(_object) : nullptr;
}

void EngineObjectWrapper::Draw(platform::Renderer& renderer, const platform::Affine& toPixels, float alpha) {
    const auto host = _host.lock();
    const auto* object = WrapTarget();
    if (!object || !host) return;
    // A host 200 wide and 300 high puts the figure's centre at (100, 150).
    if (const auto* figure = object->GetComponent<ActorFigure>())
        figure->Draw(renderer, toPixels, alpha, {host->Width() / 2, host->Height() / 2});
}

bool EngineObjectWrapper::Animating() const {
    const auto* object = WrapTarget();
    return object && object->GetComponent<ActorFigure>() != nullptr;
}
