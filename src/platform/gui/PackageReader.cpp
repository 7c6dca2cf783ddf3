#include "platform/gui/PackageReader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <set>
#include <stdexcept>
#include <utility>

namespace platform {
namespace {

using nlohmann::json;

struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(const std::string& where, const std::string& what) { throw Fault(where + ": " + what); }

std::string At(const std::string& where, std::string_view key) { return where + "." + std::string(key); }

std::string At(const std::string& where, size_t index) { return where + "[" + std::to_string(index) + "]"; }

const json* Member(const json& object, std::string_view key) {
    auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

std::optional<float> OptNumber(const json& o, std::string_view key, const std::string& where) {
    const json* v = Member(o, key);
    if (!v) return std::nullopt;
    if (!v->is_number()) Fail(At(where, key), "must be a number");
    const float value = v->get<float>();
    if (!std::isfinite(value)) Fail(At(where, key), "is out of range");
    return value;
}

float Number(const json& o, std::string_view key, float fallback, const std::string& where) {
    return OptNumber(o, key, where).value_or(fallback);
}

std::optional<bool> OptBool(const json& o, std::string_view key, const std::string& where) {
    const json* v = Member(o, key);
    if (!v) return std::nullopt;
    if (!v->is_boolean()) Fail(At(where, key), "must be true or false");
    return v->get<bool>();
}

bool Bool(const json& o, std::string_view key, bool fallback, const std::string& where) {
    return OptBool(o, key, where).value_or(fallback);
}

std::optional<std::string> OptString(const json& o, std::string_view key, const std::string& where) {
    const json* v = Member(o, key);
    if (!v) return std::nullopt;
    if (!v->is_string()) Fail(At(where, key), "must be a text");
    return v->get<std::string>();
}

std::string String(const json& o, std::string_view key, const std::string& where) {
    return OptString(o, key, where).value_or("");
}

std::string RequiredName(const json& o, std::string_view key, const std::string& where) {
    std::string name = String(o, key, where);
    if (name.empty()) Fail(At(where, key), "is missing");
    return name;
}

int Int(const json& o, std::string_view key, int fallback, const std::string& where) {
    const json* v = Member(o, key);
    if (!v) return fallback;
    if (!v->is_number_integer()) Fail(At(where, key), "must be a whole number");
    const auto value = v->get<int64_t>();
    if (value < -1000000 || value > 1000000) Fail(At(where, key), "is out of range");
    return static_cast<int>(value);
}

Vec2 ToVec2(const json& v, const std::string& where) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
        Fail(where, "must be a pair of numbers");
    return {v[0].get<float>(), v[1].get<float>()};
}

std::optional<Vec2> OptVec2(const json& o, std::string_view key, const std::string& where) {
    const json* v = Member(o, key);
    if (!v) return std::nullopt;
    return ToVec2(*v, At(where, key));
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::optional<Color> OptColor(const json& o, std::string_view key, const std::string& where) {
    auto text = OptString(o, key, where);
    if (!text) return std::nullopt;
    const std::string& t = *text;
    if (t.size() != 7 && t.size() != 9) Fail(At(where, key), "must be #RRGGBB or #RRGGBBAA");
    if (t[0] != '#') Fail(At(where, key), "must be #RRGGBB or #RRGGBBAA");
    uint8_t channels[4] = {0, 0, 0, 255};
    for (size_t i = 1, c = 0; i < t.size(); i += 2, ++c) {
        const int hi = HexDigit(t[i]), lo = HexDigit(t[i + 1]);
        if (hi < 0 || lo < 0) Fail(At(where, key), "must be #RRGGBB or #RRGGBBAA");
        channels[c] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

template <class T, size_t N>
T Choice(const json& o, std::string_view key, T fallback, const std::array<std::pair<std::string_view, T>, N>& names,
         const std::string& where) {
    auto text = OptString(o, key, where);
    if (!text) return fallback;
    for (const auto& [name, value] : names)
        if (name == *text) return value;
    Fail(At(where, key), "\"" + *text + "\" is not known");
}

const json& ArrayOf(const json& o, std::string_view key, const std::string& where) {
    static const json kEmpty = json::array();
    const json* v = Member(o, key);
    if (!v) return kEmpty;
    if (!v->is_array()) Fail(At(where, key), "must be a list");
    return *v;
}

void RequireObject(const json& v, const std::string& where) {
    if (!v.is_object()) Fail(where, "must be an object");
}

constexpr std::array<std::pair<std::string_view, Ease>, 31> kEases{{
    {"Linear", Ease::Linear},         {"InSine", Ease::InSine},         {"OutSine", Ease::OutSine},
    {"InOutSine", Ease::InOutSine},   {"InQuad", Ease::InQuad},         {"OutQuad", Ease::OutQuad},
    {"InOutQuad", Ease::InOutQuad},   {"InCubic", Ease::InCubic},       {"OutCubic", Ease::OutCubic},
    {"InOutCubic", Ease::InOutCubic}, {"InQuart", Ease::InQuart},       {"OutQuart", Ease::OutQuart},
    {"InOutQuart", Ease::InOutQuart}, {"InQuint", Ease::InQuint},       {"OutQuint", Ease::OutQuint},
    {"InOutQuint", Ease::InOutQuint}, {"InExpo", Ease::InExpo},         {"OutExpo", Ease::OutExpo},
    {"InOutExpo", Ease::InOutExpo},   {"InCirc", Ease::InCirc},         {"OutCirc", Ease::OutCirc},
    {"InOutCirc", Ease::InOutCirc},   {"InBack", Ease::InBack},         {"OutBack", Ease::OutBack},
    {"InOutBack", Ease::InOutBack},   {"InElastic", Ease::InElastic},   {"OutElastic", Ease::OutElastic},
    {"InOutElastic", Ease::InOutElastic}, {"InBounce", Ease::InBounce}, {"OutBounce", Ease::OutBounce},
    {"InOutBounce", Ease::InOutBounce},
}};

constexpr std::array<std::pair<std::string_view, ObjectType>, 4> kItemTypes{{
    {"component", ObjectType::Component},
    {"image", ObjectType::Image},
    {"graph", ObjectType::Graph},
    {"loader", ObjectType::Loader},
}};

constexpr std::array<std::pair<std::string_view, FillType>, 6> kFills{{
    {"none", FillType::None},
    {"scale", FillType::Scale},
    {"scaleMatchHeight", FillType::ScaleMatchHeight},
    {"scaleMatchWidth", FillType::ScaleMatchWidth},
    {"scaleFree", FillType::ScaleFree},
    {"scaleNoBorder", FillType::ScaleNoBorder},
}};

constexpr std::array<std::pair<std::string_view, AlignType>, 3> kAligns{{
    {"left", AlignType::Left}, {"center", AlignType::Center}, {"right", AlignType::Right}}};

constexpr std::array<std::pair<std::string_view, VertAlignType>, 3> kVertAligns{{
    {"top", VertAlignType::Top}, {"middle", VertAlignType::Middle}, {"bottom", VertAlignType::Bottom}}};

constexpr std::array<std::pair<std::string_view, TrackProperty>, 6> kProperties{{
    {"xy", TrackProperty::XY},
    {"size", TrackProperty::Size},
    {"scale", TrackProperty::Scale},
    {"alpha", TrackProperty::Alpha},
    {"visible", TrackProperty::Visible},
    {"page", TrackProperty::Page},
}};

constexpr std::array<std::pair<std::string_view, bool>, 2> kGraphShapes{{{"rect", true}, {"empty", false}}};

GraphDesc ReadGraph(const json& o, const std::string& where) {
    GraphDesc graph;
    graph.rect = Choice(o, "shape", true, kGraphShapes, where);
    graph.fill = OptColor(o, "fill", where).value_or(graph.fill);
    graph.lineSize = std::max(Number(o, "lineSize", 0, where), 0.0f);
    graph.lineColor = OptColor(o, "lineColor", where).value_or(graph.lineColor);
    return graph;
}

LoaderDesc ReadLoader(const json& o, const std::string& where) {
    LoaderDesc loader;
    loader.url = String(o, "url", where);
    loader.fill = Choice(o, "fill", FillType::None, kFills, where);
    loader.align = Choice(o, "align", AlignType::Left, kAligns, where);
    loader.verticalAlign = Choice(o, "valign", VertAlignType::Top, kVertAligns, where);
    return loader;
}

GearPage ReadGearPage(const json& o, const std::string& where) {
    RequireObject(o, where);
    GearPage page;
    page.visible = OptBool(o, "visible", where);
    page.grayed = OptBool(o, "grayed", where);
    page.touchable = OptBool(o, "touchable", where);
    page.x = OptNumber(o, "x", where);
    page.y = OptNumber(o, "y", where);
    page.width = OptNumber(o, "width", where);
    page.height = OptNumber(o, "height", where);
    page.alpha = OptNumber(o, "alpha", where);
    page.text = OptString(o, "text", where);
    page.icon = OptString(o, "icon", where);
    return page;
}

ChildDesc ReadChild(const json& o, const std::string& where) {
    RequireObject(o, where);
    ChildDesc child;
    child.name = String(o, "name", where);
    child.item = String(o, "item", where);
    if (child.item.empty()) {
        child.type = Choice(o, "type", ObjectType::Graph, kItemTypes, where);
        if (child.type == ObjectType::Image) Fail(At(where, "type"), "an image child names its item");
        if (child.type == ObjectType::Graph) child.graph = ReadGraph(o, where);
        if (child.type == ObjectType::Loader) child.loader = ReadLoader(o, where);
    }
    child.x = Number(o, "x", 0, where);
    child.y = Number(o, "y", 0, where);
    child.width = OptNumber(o, "width", where);
    child.height = OptNumber(o, "height", where);
    child.pivot = OptVec2(o, "pivot", where).value_or(child.pivot);
    child.pivotAsAnchor = Bool(o, "anchor", false, where);
    child.scale = OptVec2(o, "scale", where).value_or(child.scale);
    child.rotation = Number(o, "rotation", 0, where);
    child.alpha = std::clamp(Number(o, "alpha", 1, where), 0.0f, 1.0f);
    child.visible = Bool(o, "visible", true, where);
    child.touchable = Bool(o, "touchable", true, where);
    child.grayed = Bool(o, "grayed", false, where);
    child.sortingOrder = Int(o, "sortingOrder", 0, where);
    child.color = OptColor(o, "color", where);

    const json& relations = ArrayOf(o, "relations", where);
    for (size_t i = 0; i < relations.size(); ++i) {
        const std::string at = At(At(where, "relations"), i);
        RequireObject(relations[i], at);
        RelationDesc relation;
        relation.target = String(relations[i], "target", at);
        const json& types = ArrayOf(relations[i], "types", at);
        for (size_t t = 0; t < types.size(); ++t) {
            const std::string typeAt = At(At(at, "types"), t);
            if (!types[t].is_string()) Fail(typeAt, "must be a text");
            auto type = RelationTypeFromName(types[t].get<std::string>());
            if (!type) Fail(typeAt, "\"" + types[t].get<std::string>() + "\" is not a relation");
            relation.types.push_back(*type);
        }
        child.relations.push_back(std::move(relation));
    }

    const json& gears = ArrayOf(o, "gears", where);
    for (size_t i = 0; i < gears.size(); ++i) {
        const std::string at = At(At(where, "gears"), i);
        RequireObject(gears[i], at);
        GearDesc gear;
        gear.controller = RequiredName(gears[i], "controller", at);
        const json* pages = Member(gears[i], "pages");
        if (!pages || !pages->is_object()) Fail(At(at, "pages"), "must be an object of pages");
        for (const auto& [page, values] : pages->items()) gear.pages[page] = ReadGearPage(values, At(At(at, "pages"), page));
        child.gears.push_back(std::move(gear));
    }
    return child;
}

ControllerDesc ReadController(const json& o, const std::string& where) {
    RequireObject(o, where);
    ControllerDesc controller;
    controller.name = RequiredName(o, "name", where);
    const json& pages = ArrayOf(o, "pages", where);
    if (pages.empty()) Fail(At(where, "pages"), "must name at least one page");
    for (size_t i = 0; i < pages.size(); ++i) {
        if (!pages[i].is_string() || pages[i].get<std::string>().empty())
            Fail(At(At(where, "pages"), i), "must be a page name");
        const std::string page = pages[i].get<std::string>();
        if (std::find(controller.pages.begin(), controller.pages.end(), page) != controller.pages.end())
            Fail(At(At(where, "pages"), i), "\"" + page + "\" is named twice");
        controller.pages.push_back(page);
    }
    auto pageIndex = [&](const std::string& page, const std::string& at) {
        auto it = std::find(controller.pages.begin(), controller.pages.end(), page);
        if (it == controller.pages.end()) Fail(at, "\"" + page + "\" is not a page of \"" + controller.name + "\"");
        return static_cast<int>(it - controller.pages.begin());
    };
    if (auto selected = OptString(o, "selected", where)) controller.selected = pageIndex(*selected, At(where, "selected"));

    const json& links = ArrayOf(o, "links", where);
    for (size_t i = 0; i < links.size(); ++i) {
        const std::string at = At(At(where, "links"), i);
        RequireObject(links[i], at);
        ControllerLinkDesc link;
        link.child = RequiredName(links[i], "child", at);
        link.controller = RequiredName(links[i], "controller", at);
        const json* map = Member(links[i], "pages");
        if (!map || !map->is_object()) Fail(At(at, "pages"), "must map pages to pages");
        for (const auto& [from, to] : map->items()) {
            pageIndex(from, At(At(at, "pages"), from));
            if (!to.is_string()) Fail(At(At(at, "pages"), from), "must be a page name");
            link.pages[from] = to.get<std::string>();
        }
        controller.links.push_back(std::move(link));
    }
    return controller;
}

KeyframeDesc ReadKeyframe(const json& o, TrackProperty property, const std::string& where) {
    RequireObject(o, where);
    KeyframeDesc key;
    key.time = Number(o, "time", 0, where);
    if (key.time < 0) Fail(At(where, "time"), "must not be negative");
    key.ease = Choice(o, "ease", Ease::Linear, kEases, where);
    key.tween = Bool(o, "tween", true, where);
    const json* value = Member(o, "value");
    if (!value) Fail(At(where, "value"), "is missing");
    const std::string at = At(where, "value");
    switch (property) {
        case TrackProperty::XY:
        case TrackProperty::Size:
        case TrackProperty::Scale: key.value = ToVec2(*value, at); break;
        case TrackProperty::Alpha:
            if (!value->is_number()) Fail(at, "must be a number");
            key.value = {std::clamp(value->get<float>(), 0.0f, 1.0f), 0};
            break;
        case TrackProperty::Visible:
            if (!value->is_boolean()) Fail(at, "must be true or false");
            key.flag = value->get<bool>();
            break;
        case TrackProperty::Page:
            if (!value->is_string()) Fail(at, "must be a page name");
            key.page = value->get<std::string>();
            break;
    }
    return key;
}

TransitionDesc ReadTransition(const json& o, const std::string& where) {
    RequireObject(o, where);
    TransitionDesc transition;
    transition.name = RequiredName(o, "name", where);
    const json& tracks = ArrayOf(o, "tracks", where);
    for (size_t i = 0; i < tracks.size(); ++i) {
        const std::string at = At(At(where, "tracks"), i);
        RequireObject(tracks[i], at);
        TrackDesc track;
        track.target = String(tracks[i], "target", at);
        if (!Member(tracks[i], "property")) Fail(At(at, "property"), "is missing");
        track.property = Choice(tracks[i], "property", TrackProperty::XY, kProperties, at);
        if (track.property == TrackProperty::Page) track.controller = RequiredName(tracks[i], "controller", at);
        const json& keys = ArrayOf(tracks[i], "keys", at);
        if (keys.empty()) Fail(At(at, "keys"), "must hold at least one keyframe");
        for (size_t k = 0; k < keys.size(); ++k)
            track.keys.push_back(ReadKeyframe(keys[k], track.property, At(At(at, "keys"), k)));
        std::stable_sort(track.keys.begin(), track.keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
        transition.duration = std::max(transition.duration, track.keys.back().time);
        transition.tracks.push_back(std::move(track));
    }
    return transition;
}

void ReadComponent(const json& o, ComponentDesc& component, const std::string& where) {
    component.opaque = Bool(o, "opaque", true, where);
    component.clip = Bool(o, "clip", false, where);
    const json& controllers = ArrayOf(o, "controllers", where);
    for (size_t i = 0; i < controllers.size(); ++i) {
        const std::string at = At(At(where, "controllers"), i);
        ControllerDesc controller = ReadController(controllers[i], at);
        for (const auto& other : component.controllers)
            if (other.name == controller.name) Fail(at, "controller \"" + controller.name + "\" is named twice");
        component.controllers.push_back(std::move(controller));
    }
    const json& children = ArrayOf(o, "children", where);
    for (size_t i = 0; i < children.size(); ++i) {
        const std::string at = At(At(where, "children"), i);
        ChildDesc child = ReadChild(children[i], at);
        // Per-page values must name pages that exist.
        for (const GearDesc& gear : child.gears) {
            auto it = std::find_if(component.controllers.begin(), component.controllers.end(),
                                   [&](const auto& c) { return c.name == gear.controller; });
            if (it == component.controllers.end()) Fail(at, "no controller \"" + gear.controller + "\"");
            for (const auto& [page, values] : gear.pages)
                if (std::find(it->pages.begin(), it->pages.end(), page) == it->pages.end())
                    Fail(at, "\"" + page + "\" is not a page of \"" + gear.controller + "\"");
        }
        component.children.push_back(std::move(child));
    }
    const json& transitions = ArrayOf(o, "transitions", where);
    for (size_t i = 0; i < transitions.size(); ++i)
        component.transitions.push_back(ReadTransition(transitions[i], At(At(where, "transitions"), i)));
}

std::shared_ptr<PackageItem> ReadItem(const json& o, const std::string& where) {
    RequireObject(o, where);
    auto item = std::make_shared<PackageItem>();
    item->id = RequiredName(o, "id", where);
    item->name = RequiredName(o, "name", where);
    if (item->name.find('/') != std::string::npos) Fail(At(where, "name"), "must not hold \"/\"");
    if (!Member(o, "type")) Fail(At(where, "type"), "is missing");
    item->type = Choice(o, "type", ObjectType::Component, kItemTypes, where);
    auto width = OptNumber(o, "width", where), height = OptNumber(o, "height", where);
    item->sizeGiven = width || height;
    item->width = std::max(width.value_or(0), 0.0f);
    item->height = std::max(height.value_or(0), 0.0f);
    switch (item->type) {
        case ObjectType::Image: {
            item->file = String(o, "file", where);
            item->color = OptColor(o, "color", where);
            if (const json* shape = Member(o, "shape")) {
                const std::string at = At(where, "shape");
                RequireObject(*shape, at);
                ImageShape s;
                s.fill = OptColor(*shape, "fill", at).value_or(s.fill);
                s.border = std::max(Number(*shape, "border", 0, at), 0.0f);
                s.borderColor = OptColor(*shape, "borderColor", at).value_or(s.borderColor);
                s.radius = std::max(Number(*shape, "radius", 0, at), 0.0f);
                item->shape = s;
            }
            if (item->file.empty() == !item->shape) Fail(where, "an image has either a file or a shape");
            if (item->shape && !item->sizeGiven) Fail(where, "a shape image needs its size");
            break;
        }
        case ObjectType::Graph: item->graph = ReadGraph(o, where); break;
        case ObjectType::Loader: item->loader = ReadLoader(o, where); break;
        case ObjectType::Component: ReadComponent(o, item->component, where); break;
    }
    return item;
}

bool ValidPackageId(const std::string& id) {
    return id.size() == 8 &&
           std::all_of(id.begin(), id.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

}  // namespace

std::unique_ptr<PackageReader::Result> PackageReader::Read(std::string_view description, std::string* error) {
    try {
        const json root = json::parse(description);
        RequireObject(root, "package");
        auto result = std::make_unique<Result>();
        result->name = RequiredName(root, "name", "package");
        if (result->name.find('/') != std::string::npos) Fail("package.name", "must not hold \"/\"");
        result->id = String(root, "id", "package");
        if (!ValidPackageId(result->id)) Fail("package.id", "must be 8 letters or digits");
        const std::string where = "package " + result->name;
        const json& items = ArrayOf(root, "items", where);
        std::set<std::string> names, ids;
        for (size_t i = 0; i < items.size(); ++i) {
            const std::string at = At(At(where, "items"), i);
            auto item = ReadItem(items[i], at);
            if (!names.insert(item->name).second) Fail(at, "item name \"" + item->name + "\" is used twice");
            if (!ids.insert(item->id).second) Fail(at, "item id \"" + item->id + "\" is used twice");
            item->packageId = result->id;
            item->packageName = result->name;
            result->items.push_back(std::move(item));
        }
        return result;
    } catch (const json::exception& e) {
        if (error) *error = std::string("not JSON: ") + e.what();
    } catch (const Fault& e) {
        if (error) *error = e.what();
    }
    return nullptr;
}

}  // namespace platform
