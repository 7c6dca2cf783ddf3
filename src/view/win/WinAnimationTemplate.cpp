/*
 * Turns a JSON description into a template, then stamps out scene objects from it; a failed parse
 * is logged and yields null.
 */
#include "view/win/WinAnimationTemplate.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "view/win/WinAnimation_Line.h"

std::shared_ptr<WinAnimationTemplate> WinAnimationTemplate::FromBundle(std::string_view name, std::string_view bytes) {
    const auto fail = [&](const std::string& why) {
        platform::Log::Error("Win animation template \"" + std::string(name) + "\": " + why);
        return nullptr;
    };
    // The last argument turns exceptions off, so malformed text comes back as a discarded value,
    // tested next.
    const auto o = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (o.is_discarded() || !o.is_object()) return fail("not a JSON object");
    auto result = std::make_shared<WinAnimationTemplate>();
    result->Name = std::string(name);
    // The position is optional and keeps its default when absent, but a malformed one rejects the
    // whole template: [120, -40] passes, [120] does not.
    if (auto position = o.find("position"); position != o.end()) {
        const auto finite = [](const nlohmann::json& v) { return v.is_number() && std::isfinite(v.get<double>()); };
        if (!position->is_array() || position->size() != 2 || !finite((*position)[0]) || !finite((*position)[1]))
            return fail("\"position\" is not two numbers");
        result->Position = {(*position)[0].get<float>(), (*position)[1].get<float>()};
    }
    return result;
}

platform::GameObject& WinAnimationTemplate::Instantiate() const {
    auto& object = platform::Scene::Instance().CreateObject(Name);
    object.GetTransform().localPosition = {Position.x, Position.y, 0};
    // Line is not filled by FromBundle; without it the copy has no shape component, and callers
    // looking for one get null.
    if (Line) object.AddComponent<WinAnimation_Line>(*Line);
    return object;
}
