/*
 * Turns the JSON description of a UI package into PackageItem objects. PackageReader::Read parses
 * the text, checks the package's name and id, and passes each entry to ReadItem, which picks the
 * reader for its type; component kinds go on to ReadComponent, and from there to controllers,
 * children and transitions. The helpers carry a path, `where`, down the tree, and the first error
 * is thrown as a Fault with that path, so the caller gets a whole package or none. References to
 * other items are put into URL form at most, not looked up.
 */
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

// An error in the description's content, kept apart from the JSON library's exceptions so that
// Read can word the two differently. Other exceptions, such as std::bad_alloc, pass through Read.
struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Being noreturn lets Choice end on this call without a return value, and lets a switch case end
// on it without a break.
[[noreturn]] void Fail(const std::string& where, const std::string& what) { throw Fault(where + ": " + what); }

// Both forms of At extend the path shown in errors, giving for example "package
// Main.items[2].children[0].x".
std::string At(const std::string& where, std::string_view key) { return where + "." + std::string(key); }

std::string At(const std::string& where, size_t index) { return where + "[" + std::to_string(index) + "]"; }

// A null value counts as absent, so every optional key may be written as null. The pointer goes
// into the parsed document and is good only while that lives.
const json* Member(const json& object, std::string_view key) {
    auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

std::optional<float> OptNumber(const json& o, std::string_view key, const std::string& where) {
    const json* v = Member(o, key);
    if (!v) return std::nullopt;
    if (!v->is_number()) Fail(At(where, key), "must be a number");
    const float value = v->get<float>();
    // A number too large for a float, such as 1e39, turns into infinity and is refused here,
    // before it can reach any layout arithmetic.
    if (!std::isfinite(value)) Fail(At(where, key), "is out of range");
    return value;
}

// The fallback stands in for an absent key only; a value of the wrong type still fails.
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

// Absent and empty look the same to the caller. Where the difference matters, OptString is used
// instead.
std::string String(const json& o, std::string_view key, const std::string& where) {
    return OptString(o, key, where).value_or("");
}

// An empty text is refused just like an absent key.
std::string RequiredName(const json& o, std::string_view key, const std::string& where) {
    std::string name = String(o, key, where);
    if (name.empty()) Fail(At(where, key), "is missing");
    return name;
}

int Int(const json& o, std::string_view key, int fallback, const std::string& where) {
    const json* v = Member(o, key);
    if (!v) return fallback;
    // Only numbers written as integers pass: 3 is taken, 3.0 is not.
    if (!v->is_number_integer()) Fail(At(where, key), "must be a whole number");
    const auto value = v->get<int64_t>();
    // The range is tested on the 64-bit value, before it is narrowed to int.
    if (value < -1000000 || value > 1000000) Fail(At(where, key), "is out of range");
    return static_cast<int>(value);
}

Vec2 ToVec2(const json& v, const std::string& where) {
    // Exactly two entries are needed; [1, 2, 3] fails rather than losing its last number.
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
        Fail(where, "must be a pair of numbers");
    return {v[0].get<float>(), v[1].get<float>()};
}

std::optional<Vec2> OptVec2(const json& o, std::string_view key, const std::string& where) {
    const json* v = Member(o, key);
    if (!v) return std::nullopt;
    return ToVec2(*v, At(where, key));
}

std::optional<Color> OptColor(const json& o, std::string_view key, const std::string& where) {
    auto text = OptString(o, key, where);
    if (!text) return std::nullopt;
    auto color = ColorFromHex(*text);
    if (!color) Fail(At(where, key), "must be #RRGGBB or #RRGGBBAA");
    return color;
}

// Looks the text up in a name table, with case counting. An absent key gives the fallback, but an
// unknown name is an error, so a misspelt option does not silently turn into the default.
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
    // Static because the function returns a reference: a local empty array would be gone by the
    // time the caller loops over it.
    static const json kEmpty = json::array();
    const json* v = Member(o, key);
    if (!v) return kEmpty;
    if (!v->is_array()) Fail(At(where, key), "must be a list");
    return *v;
}

// Needed before keys are read: looking a key up in a number or a list finds nothing, so without
// this check such a value would pass as an object with every default.
void RequireObject(const json& v, const std::string& where) {
    if (!v.is_object()) Fail(where, "must be an object");
}

// The stated length of these tables must match their entries. A larger one would leave pairs with
// empty names at the end, and Choice would match an empty text to them.
constexpr std::array<std::pair<std::string_view, Ease>, 31> kEases{{
    {"Linear", Ease::Linear},           {"InSine", Ease::InSine},
    {"OutSine", Ease::OutSine},         {"InOutSine", Ease::InOutSine},
    {"InQuad", Ease::InQuad},           {"OutQuad", Ease::OutQuad},
    {"InOutQuad", Ease::InOutQuad},     {"InCubic", Ease::InCubic},
    {"OutCubic", Ease::OutCubic},       {"InOutCubic", Ease::InOutCubic},
    {"InQuart", Ease::InQuart},         {"OutQuart", Ease::OutQuart},
    {"InOutQuart", Ease::InOutQuart},   {"InQuint", Ease::InQuint},
    {"OutQuint", Ease::OutQuint},       {"InOutQuint", Ease::InOutQuint},
    {"InExpo", Ease::InExpo},           {"OutExpo", Ease::OutExpo},
    {"InOutExpo", Ease::InOutExpo},     {"InCirc", Ease::InCirc},
    {"OutCirc", Ease::OutCirc},         {"InOutCirc", Ease::InOutCirc},
    {"InBack", Ease::InBack},           {"OutBack", Ease::OutBack},
    {"InOutBack", Ease::InOutBack},     {"InElastic", Ease::InElastic},
    {"OutElastic", Ease::OutElastic},   {"InOutElastic", Ease::InOutElastic},
    {"InBounce", Ease::InBounce},       {"OutBounce", Ease::OutBounce},
    {"InOutBounce", Ease::InOutBounce},
}};

// Serves both package items and inline children; ReadChild then refuses the kinds that cannot be
// written inline.
constexpr std::array<std::pair<std::string_view, ObjectType>, 11> kItemTypes{{
    {"component", ObjectType::Component},
    {"image", ObjectType::Image},
    {"graph", ObjectType::Graph},
    {"loader", ObjectType::Loader},
    {"text", ObjectType::Text},
    {"richtext", ObjectType::RichText},
    {"input", ObjectType::Input},
    {"button", ObjectType::Button},
    {"label", ObjectType::Label},
    {"progressbar", ObjectType::ProgressBar},
    {"list", ObjectType::List},
}};

constexpr std::array<std::pair<std::string_view, FillType>, 6> kFills{{
    {"none", FillType::None},
    {"scale", FillType::Scale},
    {"scaleMatchHeight", FillType::ScaleMatchHeight},
    {"scaleMatchWidth", FillType::ScaleMatchWidth},
    {"scaleFree", FillType::ScaleFree},
    {"scaleNoBorder", FillType::ScaleNoBorder},
}};

constexpr std::array<std::pair<std::string_view, AlignType>, 3> kAligns{
    {{"left", AlignType::Left}, {"center", AlignType::Center}, {"right", AlignType::Right}}};

constexpr std::array<std::pair<std::string_view, VertAlignType>, 3> kVertAligns{
    {{"top", VertAlignType::Top}, {"middle", VertAlignType::Middle}, {"bottom", VertAlignType::Bottom}}};

constexpr std::array<std::pair<std::string_view, TrackProperty>, 6> kProperties{{
    {"xy", TrackProperty::XY},
    {"size", TrackProperty::Size},
    {"scale", TrackProperty::Scale},
    {"alpha", TrackProperty::Alpha},
    {"visible", TrackProperty::Visible},
    {"page", TrackProperty::Page},
}};

// The values go straight into GraphDesc::rect, so "empty" means a graph that draws nothing.
constexpr std::array<std::pair<std::string_view, bool>, 2> kGraphShapes{{{"rect", true}, {"empty", false}}};

constexpr std::array<std::pair<std::string_view, AutoSizeType>, 3> kAutoSizes{
    {{"none", AutoSizeType::None}, {"both", AutoSizeType::Both}, {"height", AutoSizeType::Height}}};

constexpr std::array<std::pair<std::string_view, FillMethod>, 3> kFillMethods{
    {{"none", FillMethod::None}, {"horizontal", FillMethod::Horizontal}, {"vertical", FillMethod::Vertical}}};

constexpr std::array<std::pair<std::string_view, FillOrigin>, 4> kFillOrigins{{{"left", FillOrigin::Left},
                                                                               {"right", FillOrigin::Right},
                                                                               {"top", FillOrigin::Top},
                                                                               {"bottom", FillOrigin::Bottom}}};

constexpr std::array<std::pair<std::string_view, ListLayoutType>, 3> kLayouts{
    {{"column", ListLayoutType::SingleColumn},
     {"row", ListLayoutType::SingleRow},
     {"flow", ListLayoutType::FlowHorizontal}}};

constexpr std::array<std::pair<std::string_view, ScrollType>, 3> kScrolls{
    {{"none", ScrollType::None}, {"horizontal", ScrollType::Horizontal}, {"vertical", ScrollType::Vertical}}};

// An item name of the package as a URL; URLs stay as they are.
std::string Qualify(const std::string& reference, const std::string& package) {
    if (reference.empty() || reference.starts_with("ui://")) return reference;
    return "ui://" + package + "/" + reference;
}

// Absent keys keep the defaults of GraphDesc, and a negative line size is read as 0.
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
    // The url is kept as written; Qualify is not applied to it, unlike a list's default item.
    loader.url = String(o, "url", where);
    loader.fill = Choice(o, "fill", FillType::None, kFills, where);
    loader.align = Choice(o, "align", AlignType::Left, kAligns, where);
    loader.verticalAlign = Choice(o, "valign", VertAlignType::Top, kVertAligns, where);
    return loader;
}

// Shared by text, rich text and input. The type only decides the default of autoSize; all keys are
// read for each of the three.
TextDesc ReadText(const json& o, ObjectType type, const std::string& where) {
    TextDesc text;
    text.text = String(o, "text", where);
    TextFormat& f = text.format;
    f.font = String(o, "font", where);
    // The default size passes through the same test as a given one. Zero or less is an error here,
    // not clamped as the outline is.
    f.size = Number(o, "fontSize", f.size, where);
    if (f.size <= 0) Fail(At(where, "fontSize"), "must be positive");
    f.color = OptColor(o, "color", where).value_or(f.color);
    f.align = Choice(o, "align", AlignType::Left, kAligns, where);
    f.verticalAlign = Choice(o, "valign", VertAlignType::Top, kVertAligns, where);
    f.outline = std::max(Number(o, "outline", 0, where), 0.0f);
    f.outlineColor = OptColor(o, "outlineColor", where).value_or(f.outlineColor);
    // An input keeps the size it is given, as the box typed into.
    const AutoSizeType natural = type == ObjectType::Input ? AutoSizeType::None : AutoSizeType::Both;
    text.autoSize = Choice(o, "autoSize", natural, kAutoSizes, where);
    text.ubb = Bool(o, "ubb", false, where);
    text.vars = Bool(o, "vars", false, where);
    text.prompt = String(o, "prompt", where);
    return text;
}

// Without any of the three keys there is no fill at all, which the child can tell apart from an
// authored fill with default values.
std::optional<ImageFill> ReadImageFill(const json& o, const std::string& where) {
    if (!Member(o, "fillMethod") && !Member(o, "fillOrigin") && !Member(o, "fillAmount")) return std::nullopt;
    ImageFill fill;
    fill.method = Choice(o, "fillMethod", FillMethod::None, kFillMethods, where);
    // The default origin has to follow the method: Left with a vertical method would fail the
    // check below, although the author gave no origin.
    const FillOrigin start = fill.method == FillMethod::Vertical ? FillOrigin::Top : FillOrigin::Left;
    fill.origin = Choice(o, "fillOrigin", start, kFillOrigins, where);
    const bool vertical = fill.origin == FillOrigin::Top || fill.origin == FillOrigin::Bottom;
    // The origin must lie on the method's axis: "horizontal" with "top" is refused, "vertical"
    // with "bottom" passes. With method "none" any origin is accepted.
    if (fill.method != FillMethod::None && vertical != (fill.method == FillMethod::Vertical))
        Fail(At(where, "fillOrigin"), "does not go with the fill method");
    // Amounts outside the range are pulled in, so 1.4 is read as 1.
    fill.amount = std::clamp(Number(o, "fillAmount", 1, where), 0.0f, 1.0f);
    return fill;
}

// Inline lists may hold inline lists; deeper than this the description is refused, before the
// reading (and later the building) recurses itself off the stack.
constexpr int kMaxListNesting = 32;

// Declared ahead because ReadList and ReadChild call each other.
ChildDesc ReadChild(const json& o, const std::string& where, const std::string& package, int nesting);

// `nesting` counts the lists this one is inside.
ListDesc ReadList(const json& o, const std::string& where, const std::string& package, int nesting) {
    // The outermost list has nesting 0, so 32 lists may sit inside one another (0 to 31) and the
    // next one fails before its items are read.
    if (nesting >= kMaxListNesting)
        Fail(where, "lists are nested more than " + std::to_string(kMaxListNesting) + " deep");
    ListDesc list;
    list.layout = Choice(o, "layout", ListLayoutType::SingleColumn, kLayouts, where);
    // A row scrolls sideways unless told otherwise; columns and flowing lists scroll vertically.
    const ScrollType natural = list.layout == ListLayoutType::SingleRow ? ScrollType::Horizontal : ScrollType::Vertical;
    list.scroll = Choice(o, "scroll", natural, kScrolls, where);
    list.lineGap = Number(o, "lineGap", 0, where);
    list.columnGap = Number(o, "columnGap", 0, where);
    list.autoResizeItem = Bool(o, "autoResizeItem", true, where);
    list.defaultItem = Qualify(String(o, "defaultItem", where), package);
    const json& items = ArrayOf(o, "items", where);
    for (size_t i = 0; i < items.size(); ++i) {
        const std::string at = At(At(where, "items"), i);
        // This is the only place where nesting grows. ReadChild hands the number on unchanged, so
        // it counts lists and not children.
        ChildDesc item = ReadChild(items[i], at, package, nesting + 1);
        // An inline item has no reference and stays empty. Children of a component do not get this
        // step and keep their reference as written.
        item.item = Qualify(item.item, package);
        // Refused here because the check of gears against controllers in ReadComponent sees only a
        // component's direct children.
        if (!item.gears.empty()) Fail(At(at, "gears"), "a list item has no controller to follow");
        if (!item.relations.empty()) Fail(At(at, "relations"), "a list places its items itself");
        list.items.push_back(std::move(item));
    }
    return list;
}

// Every value stays optional, so that a page that leaves one out can be told from a page that sets
// it to false, 0 or an empty text.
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

// A child either names a package item or is described inline. With an item named, the "type" key
// is not read and the kind comes from that item; without one, the type picks which of graph,
// loader, textField and list gets filled.
ChildDesc ReadChild(const json& o, const std::string& where, const std::string& package, int nesting) {
    RequireObject(o, where);
    ChildDesc child;
    child.name = String(o, "name", where);
    child.item = String(o, "item", where);
    if (child.item.empty()) {
        // With neither item nor type the child is a graph, and ReadGraph in turn defaults to a
        // visible rectangle.
        child.type = Choice(o, "type", ObjectType::Graph, kItemTypes, where);
        switch (child.type) {
        case ObjectType::Image:
        case ObjectType::Button:
        case ObjectType::Label:
        // These kinds can only be used through a package item.
        case ObjectType::ProgressBar: Fail(At(where, "type"), "a child of this type names its item");
        case ObjectType::Graph: child.graph = ReadGraph(o, where); break;
        case ObjectType::Loader: child.loader = ReadLoader(o, where); break;
        case ObjectType::Text:
        case ObjectType::RichText:
        case ObjectType::Input: child.textField = ReadText(o, child.type, where); break;
        // Passes nesting on as it is; ReadList checks it against the limit.
        case ObjectType::List: child.list = ReadList(o, where, package, nesting); break;
        case ObjectType::Component: break;
        }
    } else {
        // Only for a child made from an item: for an inline text the same key has already been
        // read into textField.
        child.text = OptString(o, "text", where);
    }
    // From here on the keys are read for every child, whatever its kind; nothing checks that they
    // suit it.
    child.icon = OptString(o, "icon", where);
    child.min = OptNumber(o, "min", where);
    child.max = OptNumber(o, "max", where);
    child.value = OptNumber(o, "value", where);
    child.fill = ReadImageFill(o, where);
    child.x = Number(o, "x", 0, where);
    child.y = Number(o, "y", 0, where);
    // Left unset when absent, so a missing size differs from a size of 0.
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
    // For an inline text this key has also set the colour of its format in ReadText.
    child.color = OptColor(o, "color", where);

    const json& relations = ArrayOf(o, "relations", where);
    for (size_t i = 0; i < relations.size(); ++i) {
        const std::string at = At(At(where, "relations"), i);
        RequireObject(relations[i], at);
        RelationDesc relation;
        // An empty or absent target means the parent.
        relation.target = String(relations[i], "target", at);
        const json& types = ArrayOf(relations[i], "types", at);
        for (size_t t = 0; t < types.size(); ++t) {
            const std::string typeAt = At(At(at, "types"), t);
            // Tested before get, which would otherwise throw the JSON library's own exception;
            // Read would then report "not JSON" without the path.
            if (!types[t].is_string()) Fail(typeAt, "must be a text");
            auto type = RelationTypeFromName(types[t].get<std::string>());
            if (!type) Fail(typeAt, "\"" + types[t].get<std::string>() + "\" is not a relation");
            relation.types.push_back(*type);
        }
        child.relations.push_back(std::move(relation));
    }

    // Only the form of the gears is checked here. Whether the controller and its pages exist is
    // checked by ReadComponent, which knows the controllers.
    const json& gears = ArrayOf(o, "gears", where);
    for (size_t i = 0; i < gears.size(); ++i) {
        const std::string at = At(At(where, "gears"), i);
        RequireObject(gears[i], at);
        GearDesc gear;
        gear.controller = RequiredName(gears[i], "controller", at);
        const json* pages = Member(gears[i], "pages");
        // The object must be there, but it may be empty.
        if (!pages || !pages->is_object()) Fail(At(at, "pages"), "must be an object of pages");
        for (const auto& [page, values] : pages->items())
            gear.pages[page] = ReadGearPage(values, At(At(at, "pages"), page));
        child.gears.push_back(std::move(gear));
    }
    return child;
}

// Pages are kept in authored order, and the selected one is stored as an index into that order:
// "b" out of "a", "b", "c" gives 1.
ControllerDesc ReadController(const json& o, const std::string& where) {
    RequireObject(o, where);
    ControllerDesc controller;
    controller.name = RequiredName(o, "name", where);
    const json& pages = ArrayOf(o, "pages", where);
    // The selection defaults to index 0, which needs a page to point at.
    if (pages.empty()) Fail(At(where, "pages"), "must name at least one page");
    for (size_t i = 0; i < pages.size(); ++i) {
        if (!pages[i].is_string() || pages[i].get<std::string>().empty())
            Fail(At(At(where, "pages"), i), "must be a page name");
        const std::string page = pages[i].get<std::string>();
        // Pages are found by name, so a second one of the same name could never be reached.
        if (std::find(controller.pages.begin(), controller.pages.end(), page) != controller.pages.end())
            Fail(At(At(where, "pages"), i), "\"" + page + "\" is named twice");
        controller.pages.push_back(page);
    }
    // Searches controller.pages by reference, so it gives right answers only after the loop above
    // has filled them.
    auto pageIndex = [&](const std::string& page, const std::string& at) {
        auto it = std::find(controller.pages.begin(), controller.pages.end(), page);
        if (it == controller.pages.end()) Fail(at, "\"" + page + "\" is not a page of \"" + controller.name + "\"");
        return static_cast<int>(it - controller.pages.begin());
    };
    if (auto selected = OptString(o, "selected", where))
        controller.selected = pageIndex(*selected, At(where, "selected"));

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
            // Called for its check alone; the index is not needed.
            pageIndex(from, At(At(at, "pages"), from));
            if (!to.is_string()) Fail(At(At(at, "pages"), from), "must be a page name");
            // The page on the nested side is checked only for being a text, as the nested
            // component's controllers are not known here.
            link.pages[from] = to.get<std::string>();
        }
        controller.links.push_back(std::move(link));
    }
    return controller;
}

// The form of "value" depends on the track's property, so the property has to be read before any
// of its keyframes.
KeyframeDesc ReadKeyframe(const json& o, TrackProperty property, const std::string& where) {
    RequireObject(o, where);
    KeyframeDesc key;
    key.time = Number(o, "time", 0, where);
    if (key.time < 0) Fail(At(where, "time"), "must not be negative");
    key.ease = Choice(o, "ease", Ease::Linear, kEases, where);
    key.tween = Bool(o, "tween", true, where);
    const json* value = Member(o, "value");
    // Only an absent or null value is missing; false and 0 are proper values.
    if (!value) Fail(At(where, "value"), "is missing");
    const std::string at = At(where, "value");
    switch (property) {
    case TrackProperty::XY:
    case TrackProperty::Size:
    case TrackProperty::Scale: key.value = ToVec2(*value, at); break;
    case TrackProperty::Alpha:
        if (!value->is_number()) Fail(at, "must be a number");
        // Alpha travels in x, limited to 0 to 1; y is unused.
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

// Tracks are read in order and the transition lasts as long as the latest keyframe of any of them;
// without tracks its duration stays 0.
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
        // Checked on its own, since Choice would quietly read an absent property as "xy".
        if (!Member(tracks[i], "property")) Fail(At(at, "property"), "is missing");
        track.property = Choice(tracks[i], "property", TrackProperty::XY, kProperties, at);
        // Only page tracks need a controller. Its name is not compared with the component's
        // controllers.
        if (track.property == TrackProperty::Page) track.controller = RequiredName(tracks[i], "controller", at);
        const json& keys = ArrayOf(tracks[i], "keys", at);
        // Also guards the call to back() further down, which needs a keyframe to exist.
        if (keys.empty()) Fail(At(at, "keys"), "must hold at least one keyframe");
        for (size_t k = 0; k < keys.size(); ++k)
            track.keys.push_back(ReadKeyframe(keys[k], track.property, At(At(at, "keys"), k)));
        // Keyframes may be written in any order. The sort is stable, so those sharing a time keep
        // their authored order, as needed for two values at one instant.
        std::stable_sort(track.keys.begin(), track.keys.end(),
                         [](const auto& a, const auto& b) { return a.time < b.time; });
        // After the sort the last key holds the track's latest time: tracks ending at 0.5 and 1.2
        // give 1.2.
        transition.duration = std::max(transition.duration, track.keys.back().time);
        transition.tracks.push_back(std::move(track));
    }
    return transition;
}

// Fills the component in place for all the kinds built from one. Controllers are read before
// children, because each child's gears are checked against them.
void ReadComponent(const json& o, ComponentDesc& component, const std::string& where, const std::string& package) {
    component.opaque = Bool(o, "opaque", true, where);
    component.clip = Bool(o, "clip", false, where);
    const json& controllers = ArrayOf(o, "controllers", where);
    for (size_t i = 0; i < controllers.size(); ++i) {
        const std::string at = At(At(where, "controllers"), i);
        ControllerDesc controller = ReadController(controllers[i], at);
        // Gears refer to controllers by name, so a repeated name would leave the later one out of
        // reach.
        for (const auto& other : component.controllers)
            if (other.name == controller.name) Fail(at, "controller \"" + controller.name + "\" is named twice");
        component.controllers.push_back(std::move(controller));
    }
    const json& children = ArrayOf(o, "children", where);
    for (size_t i = 0; i < children.size(); ++i) {
        const std::string at = At(At(where, "children"), i);
        // Nesting starts again at 0 for each child, as a component is not itself inside an inline
        // list here.
        ChildDesc child = ReadChild(children[i], at, package, 0);
        // Per-page values must name pages that exist.
        for (const GearDesc& gear : child.gears) {
            auto it = std::find_if(component.controllers.begin(), component.controllers.end(),
                                   [&](const auto& c) { return c.name == gear.controller; });
            // Must come before the page check, which looks through `it`.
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

// Reads what all items share, then the part for the item's type; the other parts keep their
// defaults. The package id and name are left for Read to fill in.
std::shared_ptr<PackageItem> ReadItem(const json& o, const std::string& where, const std::string& package) {
    RequireObject(o, where);
    auto item = std::make_shared<PackageItem>();
    item->id = RequiredName(o, "id", where);
    item->name = RequiredName(o, "name", where);
    if (item->name.find('/') != std::string::npos) Fail(At(where, "name"), "must not hold \"/\"");
    // Choice would otherwise take an item without a type for a component.
    if (!Member(o, "type")) Fail(At(where, "type"), "is missing");
    item->type = Choice(o, "type", ObjectType::Component, kItemTypes, where);
    auto width = OptNumber(o, "width", where), height = OptNumber(o, "height", where);
    // Records that a size was written at all, even as 0, which width and height alone cannot tell.
    item->sizeGiven = width || height;
    // A negative size is read as 0.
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
        // Both sides are equal exactly when the image has neither (true == true) or both (false ==
        // false), so one test refuses the two cases.
        if (item->file.empty() == !item->shape) Fail(where, "an image has either a file or a shape");
        if (item->shape && !item->sizeGiven) Fail(where, "a shape image needs its size");
        break;
    }
    case ObjectType::Graph: item->graph = ReadGraph(o, where); break;
    case ObjectType::Loader: item->loader = ReadLoader(o, where); break;
    case ObjectType::Text:
    case ObjectType::RichText:
    case ObjectType::Input: item->text = ReadText(o, item->type, where); break;
    // A list item is the outermost list, so it starts the count at 0.
    case ObjectType::List: item->list = ReadList(o, where, package, 0); break;
    case ObjectType::Button:
    case ObjectType::Label:
        // Title and icon stand beside the component's own keys in the same object, so both readers
        // are given `o`.
        item->label.title = String(o, "title", where);
        item->label.icon = String(o, "icon", where);
        ReadComponent(o, item->component, where, package);
        break;
    case ObjectType::ProgressBar:
        // Absent keys keep the defaults of ProgressDesc: 0, 100 and 50.
        item->progress.min = Number(o, "min", item->progress.min, where);
        item->progress.max = Number(o, "max", item->progress.max, where);
        item->progress.value = Number(o, "value", item->progress.value, where);
        ReadComponent(o, item->component, where, package);
        break;
    case ObjectType::Component: ReadComponent(o, item->component, where, package); break;
    }
    return item;
}

// PackageItem::IdURL joins package id and item id without a separator, so the fixed length of 8 is
// what shows where the item id starts.
bool ValidPackageId(const std::string& id) {
    return id.size() == 8 &&
           std::all_of(id.begin(), id.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

}  // namespace

// Returns null on failure and writes the reason to `error` if one was passed; on success `error`
// is left untouched. Only the first problem found is reported.
std::unique_ptr<PackageReader::Result> PackageReader::Read(std::string_view description, std::string* error) {
    try {
        // Every reference and pointer the readers use goes into this object, so it has to live
        // until the result is complete. What the result keeps is copied out of it.
        const json root = json::parse(description);
        RequireObject(root, "package");
        auto result = std::make_unique<Result>();
        result->name = RequiredName(root, "name", "package");
        if (result->name.find('/') != std::string::npos) Fail("package.name", "must not hold \"/\"");
        result->id = String(root, "id", "package");
        if (!ValidPackageId(result->id)) Fail("package.id", "must be 8 letters or digits");
        // Once the name is known, it starts the path of every later error.
        const std::string where = "package " + result->name;
        const json& items = ArrayOf(root, "items", where);
        // Names and ids are kept apart: each must be unique among its own kind, but one item's
        // name may equal another's id.
        std::set<std::string> names, ids;
        for (size_t i = 0; i < items.size(); ++i) {
            const std::string at = At(At(where, "items"), i);
            auto item = ReadItem(items[i], at, result->name);
            if (!names.insert(item->name).second) Fail(at, "item name \"" + item->name + "\" is used twice");
            if (!ids.insert(item->id).second) Fail(at, "item id \"" + item->id + "\" is used twice");
            // URL and IdURL give full addresses only after these two are set. The resolver is not
            // set here.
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
