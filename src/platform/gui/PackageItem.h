#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Vec.h"
#include "platform/gui/FillMethod.h"
#include "platform/gui/FillType.h"
#include "platform/gui/ListLayoutType.h"
#include "platform/gui/RelationType.h"
#include "platform/gui/TextFormat.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Color.h"
#include "platform/tween/Ease.h"

namespace platform {

// The kinds of package items and of inline children.
enum class ObjectType { Component, Image, Graph, Loader, Text, RichText, Input, Button, Label, ProgressBar, List };

// The kinds built from a component description (children, controllers, transitions).
inline bool IsComponentKind(ObjectType type) {
    return type == ObjectType::Component || type == ObjectType::Button || type == ObjectType::Label ||
           type == ObjectType::ProgressBar;
}

// The bytes of an image file of a package, by the file name the package gives; nothing when absent.
using ImageResolver = std::function<std::optional<std::string>(const std::string& file)>;

struct ImageShape {
    Color fill{255, 255, 255, 255};
    float border = 0;
    Color borderColor{0, 0, 0, 255};
    float radius = 0;
};

struct GraphDesc {
    bool rect = true;  // false: an empty placeholder that draws nothing and lets touches through
    Color fill{255, 255, 255, 255};
    float lineSize = 0;
    Color lineColor{0, 0, 0, 255};
};

struct LoaderDesc {
    std::string url;
    FillType fill = FillType::None;
    AlignType align = AlignType::Left;
    VertAlignType verticalAlign = VertAlignType::Top;
};

struct TextDesc {
    std::string text;
    TextFormat format;
    AutoSizeType autoSize = AutoSizeType::Both;
    bool ubb = false;    // colour markup in a plain text field
    bool vars = false;   // template variables from the start, so that their defaults show
    std::string prompt;  // input: shown while the text is empty
};

// A label's or a button's authored title and icon.
struct LabelDesc {
    std::string title;
    std::string icon;
};

struct ProgressDesc {
    float min = 0, max = 100, value = 50;
};

struct ImageFill {
    FillMethod method = FillMethod::None;
    FillOrigin origin = FillOrigin::Left;
    float amount = 1;
};

struct ChildDesc;

struct ListDesc {
    ListLayoutType layout = ListLayoutType::SingleColumn;
    ScrollType scroll = ScrollType::Vertical;
    float lineGap = 0, columnGap = 0;
    bool autoResizeItem = true;    // a column's items take its width, a row's its height
    std::string defaultItem;       // ui:// URL
    std::vector<ChildDesc> items;  // authored items; `item` is a ui:// URL
};

// The values a child takes on one controller page; what a page leaves out takes the child's
// authored value.
struct GearPage {
    std::optional<bool> visible, grayed, touchable;
    std::optional<float> x, y, width, height, alpha;
    std::optional<std::string> text, icon;
};

struct GearDesc {
    std::string controller;
    std::map<std::string, GearPage> pages;
};

struct RelationDesc {
    std::string target;  // a sibling's name; empty for the parent
    std::vector<RelationType> types;
};

struct ChildDesc {
    std::string name;
    std::string item;                     // an item name of the same package or a ui:// URL; empty for an inline object
    ObjectType type = ObjectType::Graph;  // of an inline object
    float x = 0, y = 0;
    std::optional<float> width, height;
    Vec2 pivot{0, 0};
    bool pivotAsAnchor = false;
    Vec2 scale{1, 1};
    float rotation = 0, alpha = 1;
    bool visible = true, touchable = true, grayed = false;
    int sortingOrder = 0;
    std::optional<Color> color;  // tint of an image or a loader; colour of a text
    std::optional<GraphDesc> graph;
    std::optional<LoaderDesc> loader;
    std::optional<TextDesc> textField;      // of an inline text, rich text or input
    std::optional<ListDesc> list;           // of an inline list
    std::optional<std::string> text, icon;  // a child item's text or title, and icon
    std::optional<float> min, max, value;   // a child progress bar's
    std::optional<ImageFill> fill;          // a child image's
    std::vector<RelationDesc> relations;
    std::vector<GearDesc> gears;
};

struct ControllerLinkDesc {
    std::string child;                         // dotted path of a nested component
    std::string controller;                    // its controller
    std::map<std::string, std::string> pages;  // this controller's page -> the nested one's page
};

struct ControllerDesc {
    std::string name;
    std::vector<std::string> pages;
    int selected = 0;
    std::vector<ControllerLinkDesc> links;
};

enum class TrackProperty { XY, Size, Scale, Alpha, Visible, Page };

struct KeyframeDesc {
    float time = 0;
    Vec2 value{0, 0};   // XY, Size, Scale; Alpha uses x
    bool flag = false;  // Visible
    std::string page;   // Page
    Ease ease = Ease::Linear;
    bool tween = true;  // false holds the value until the next keyframe
};

struct TrackDesc {
    std::string target;  // dotted child path; empty for the component itself
    TrackProperty property = TrackProperty::XY;
    std::string controller;          // Page
    std::vector<KeyframeDesc> keys;  // by time
};

struct TransitionDesc {
    std::string name;
    std::vector<TrackDesc> tracks;
    float duration = 0;
};

struct ComponentDesc {
    bool opaque = true;
    bool clip = false;
    std::vector<ChildDesc> children;
    std::vector<ControllerDesc> controllers;
    std::vector<TransitionDesc> transitions;
};

// One item of a package. Objects made from it share it, so it outlives its package's removal.
class PackageItem {
public:
    std::string packageId, packageName, id, name;
    ObjectType type = ObjectType::Component;
    float width = 0, height = 0;
    bool sizeGiven = false;

    std::string file;                 // image: a PNG through the package's resolver
    std::optional<ImageShape> shape;  // image: or a drawn shape
    std::optional<Color> color;       // image tint
    GraphDesc graph;
    LoaderDesc loader;
    ComponentDesc component;  // and buttons, labels, progress bars
    TextDesc text;            // text, rich text, input
    LabelDesc label;          // button, label
    ProgressDesc progress;
    ListDesc list;

    std::shared_ptr<const ImageResolver> resolver;

    // "ui://Package/Item".
    std::string URL() const { return "ui://" + packageName + "/" + name; }
    // "ui://" + package id + item id.
    std::string IdURL() const { return "ui://" + packageId + id; }

    // The decoded PNG, made on first use; nothing (logged once) when it cannot be had.
    std::shared_ptr<Bitmap> Image() const;
    // The image to draw at pixelWidth x pixelHeight output pixels. Drawn smaller than it is, it is a copy
    // at the largest size it was drawn at (decoded straight at that size when no full decode is held),
    // and the full decode is let go: a large picture shown small (a background, a card face) keeps,
    // and never holds more than, the pixels it shows.
    std::shared_ptr<Bitmap> ImageAt(int pixelWidth, int pixelHeight) const;
    // The image's own size in pixels; zero when it cannot be had.
    Vec2 ImageSize() const;
    // The shape at a size in design units, drawn at the pixels the UI root scales that to; the
    // last few sizes are kept.
    std::shared_ptr<Bitmap> ShapeImage(float designWidth, float designHeight) const;

private:
    // The PNG's bytes; nothing, and the image marked failed, when the file cannot be had.
    std::optional<std::string> ReadImageFile() const;
    // Decoded at pixelWidth x pixelHeight when smaller than it is (0: its own size); a failure is logged once.
    std::shared_ptr<Bitmap> Decode(const std::string& bytes, int pixelWidth, int pixelHeight) const;
    void Fail(const std::string& error) const;

    mutable std::shared_ptr<Bitmap> image_;
    mutable std::shared_ptr<Bitmap> drawn_;  // the scaled copy ImageAt hands out
    mutable Vec2 imageSize_;
    mutable bool imageFailed_ = false;
    mutable std::vector<std::shared_ptr<Bitmap>> shapes_;
};

}  // namespace platform
