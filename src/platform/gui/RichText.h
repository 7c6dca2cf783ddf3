#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Color.h"

namespace platform {

// A piece of a text field's content: text in one style, or an inline image.
struct TextRun {
    enum class Kind { Text, Image };
    Kind kind = Kind::Text;
    std::string text;            // Text: UTF-8
    std::optional<Color> color;  // Text: from colour markup; none is the field's own colour
    std::string link;            // the id of the link the run lies in; empty outside links
    std::string image;           // Image: the ui:// URL of an image item

    bool operator==(const TextRun&) const = default;
};

// What markup a text is read with.
enum class Markup {
    None,   // the text as it stands
    Color,  // [color=#RRGGBB]...[/color]; the two-colour form [color=#a,#b] takes the first colour
    Rich,   // colour markup, <img src='ui://...'/> and <a href='id'>...</a>; quotes single or double
};

class RichText {
public:
    // Text split into runs. Markup that does not parse (an unknown tag, a bad colour, an unclosed
    // bracket) stays in the text as it stands; closing markup without its opening is dropped.
    static std::vector<TextRun> Parse(std::string_view text, Markup markup);
    // Template variables: "{name}" becomes the variable's value ("" when it has none),
    // "{name=default}" the value or the default; "\{" is a plain brace, as is "{}".
    static std::string ApplyTemplate(std::string_view text, const std::map<std::string, std::string>& vars);
};

}  // namespace platform
