/*
 * Splits marked-up text into runs in one pass and, separately, fills in template variables. The
 * parser copies plain text up to the next bracket and lets a tag handler try it: the handler
 * returns the position after the tag, or npos to have the bracket taken as text. Open colours form
 * a stack while the link is a single string; text runs are stamped with both, image runs with the
 * link alone. A handler must leave that state as it was when it refuses a tag.
 */
#include "platform/gui/RichText.h"

#include <cctype>

namespace platform {
namespace {

// Reads the attributes of a tag from `pos` (just after the tag name) to its closing '>'; the
// position after the tag, or npos when the tag does not close.
size_t ReadAttributes(std::string_view text, size_t pos, std::map<std::string, std::string>& attributes) {
    auto skipSpace = [&] {
        while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos]))) ++pos;
    };
    while (true) {
        skipSpace();
        if (pos >= text.size()) return std::string_view::npos;
        if (text[pos] == '>') return pos + 1;
        if (text.substr(pos, 2) == "/>") return pos + 2;
        const size_t nameStart = pos;
        while (pos < text.size() && (std::isalnum(static_cast<unsigned char>(text[pos])) || text[pos] == '-')) ++pos;
        // No name can start here, as with a stray quote or a '/' without its '>', so the whole tag
        // is refused.
        if (pos == nameStart) return std::string_view::npos;
        std::string name(text.substr(nameStart, pos - nameStart));
        skipSpace();
        // An attribute without a value also refuses the tag.
        if (pos >= text.size() || text[pos] != '=') return std::string_view::npos;
        ++pos;
        skipSpace();
        if (pos >= text.size()) return std::string_view::npos;
        std::string value;
        if (text[pos] == '\'' || text[pos] == '"') {
            // Only the same kind of quote ends the value, so it may hold '>' or the other quote.
            const size_t close = text.find(text[pos], pos + 1);
            if (close == std::string_view::npos) return std::string_view::npos;
            value = text.substr(pos + 1, close - pos - 1);
            pos = close + 1;
        } else {
            const size_t start = pos;
            // A lone slash does not end an unquoted value: "src=a/b>" gives "a/b", and "src=a/>"
            // gives "a".
            while (pos < text.size() && !std::isspace(static_cast<unsigned char>(text[pos])) && text[pos] != '>' &&
                   text.substr(pos, 2) != "/>")
                ++pos;
            value = text.substr(start, pos - start);
        }
        // When an attribute is repeated, the last one wins.
        attributes[name] = std::move(value);
    }
}

// The character after the name must end it, so "<a" does not match "<abc>"; nor does a name at the
// very end of the text.
bool StartsWithTag(std::string_view text, size_t pos, std::string_view tag) {
    if (text.substr(pos, tag.size()) != tag) return false;
    const size_t after = pos + tag.size();
    return after < text.size() &&
           (std::isspace(static_cast<unsigned char>(text[after])) || text[after] == '>' || text[after] == '/');
}

class Parser {
public:
    Parser(std::string_view text, Markup markup) : text_(text), markup_(markup) {}

    std::vector<TextRun> Run() {
        size_t pos = 0;
        while (pos < text_.size()) {
            const size_t next = markup_ == Markup::None ? std::string_view::npos : text_.find_first_of("[<", pos);
            if (next == std::string_view::npos) {
                Append(text_.substr(pos));
                break;
            }
            Append(text_.substr(pos, next - pos));
            const size_t after = text_[next] == '[' ? ColorTag(next) : HtmlTag(next);
            if (after == std::string_view::npos) {
                // Only the bracket becomes text and the scan goes on right behind it, so a good
                // tag inside a failed one still counts: "[x[color=#ff0000]" gives the text "[x"
                // and then the colour.
                Append(text_.substr(next, 1));
                pos = next + 1;
            } else {
                pos = after;
            }
        }
        // The runs are moved out, so a Parser serves a single call.
        return std::move(runs_);
    }

private:
    size_t ColorTag(size_t pos) {
        constexpr std::string_view open = "[color=", close = "[/color]";
        if (text_.substr(pos, close.size()) == close) {
            // Closing returns to the enclosing colour. With none open the tag is still consumed,
            // which is how it disappears from the text.
            if (!colors_.empty()) colors_.pop_back();
            return pos + close.size();
        }
        if (text_.substr(pos, open.size()) != open) return std::string_view::npos;
        const size_t end = text_.find(']', pos);
        if (end == std::string_view::npos) return std::string_view::npos;
        std::string_view value = text_.substr(pos + open.size(), end - pos - open.size());
        value = value.substr(0, value.find(','));  // a gradient shows in its first colour
        auto color = ColorFromHex(value);
        if (!color) return std::string_view::npos;
        colors_.push_back(*color);
        return end + 1;
    }

    size_t HtmlTag(size_t pos) {
        if (markup_ != Markup::Rich) return std::string_view::npos;
        if (text_.substr(pos, 4) == "</a>") {
            link_.clear();
            return pos + 4;
        }
        std::map<std::string, std::string> attributes;
        if (StartsWithTag(text_, pos, "<img")) {
            const size_t after = ReadAttributes(text_, pos + 4, attributes);
            // Looking up a missing "src" yields an empty string, so an image without a source is
            // refused like a malformed tag.
            if (after == std::string_view::npos || attributes["src"].empty()) return std::string_view::npos;
            TextRun run;
            run.kind = TextRun::Kind::Image;
            run.image = attributes["src"];
            run.link = link_;
            runs_.push_back(std::move(run));
            return after;
        }
        if (StartsWithTag(text_, pos, "<a")) {
            const size_t after = ReadAttributes(text_, pos + 2, attributes);
            if (after == std::string_view::npos) return std::string_view::npos;
            // Links do not nest: a new one replaces the current one, and without "href" the text
            // counts as outside links.
            link_ = attributes["href"];
            return after;
        }
        return std::string_view::npos;
    }

    // Joins text to the last run when colour and link are equal, which hides the parser's
    // piecemeal calls: "a<b" arrives in three parts and ends as one run. An image run in between
    // prevents joining.
    void Append(std::string_view text) {
        if (text.empty()) return;
        const std::optional<Color> color = colors_.empty() ? std::nullopt : std::optional<Color>(colors_.back());
        if (!runs_.empty()) {
            TextRun& last = runs_.back();
            if (last.kind == TextRun::Kind::Text && last.color == color && last.link == link_) {
                last.text += text;
                return;
            }
        }
        TextRun run;
        run.text = text;
        run.color = color;
        run.link = link_;
        runs_.push_back(std::move(run));
    }

    std::string_view text_;
    Markup markup_;
    std::vector<Color> colors_;
    std::string link_;
    std::vector<TextRun> runs_;
};

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view text, Markup markup) { return Parser(text, markup).Run(); }

// Works in one pass from left to right; inserted values are not scanned again, so braces in them
// stay as they are.
std::string RichText::ApplyTemplate(std::string_view text, const std::map<std::string, std::string>& vars) {
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t open = text.find('{', pos);
        if (open == std::string_view::npos) break;
        // The backslash is left out and the brace copied: "\{a}" gives "{a}". Past the start, the
        // character before pos is a brace, so the backslash lies at or after pos and the length
        // cannot go below zero.
        if (open > 0 && text[open - 1] == '\\') {
            out.append(text.substr(pos, open - pos - 1));
            out += '{';
            pos = open + 1;
            continue;
        }
        out.append(text.substr(pos, open - pos));
        const size_t close = text.find('}', open);
        // An unclosed brace ends the scan, and the copy after the loop takes it and the rest as
        // they stand.
        if (close == std::string_view::npos) {
            pos = open;
            break;
        }
        if (close == open + 1) {
            out += "{}";
            pos = close + 1;
            continue;
        }
        const std::string_view tag = text.substr(open + 1, close - open - 1);
        const size_t equals = tag.find('=');
        // The name ends at the first '=', so "{n=a=b}" has the default "a=b". A variable set to an
        // empty string still takes precedence over the default.
        auto it = vars.find(std::string(tag.substr(0, equals)));
        if (it != vars.end())
            out += it->second;
        else if (equals != std::string_view::npos)
            out.append(tag.substr(equals + 1));
        pos = close + 1;
    }
    out.append(text.substr(std::min(pos, text.size())));
    return out;
}

}  // namespace platform
