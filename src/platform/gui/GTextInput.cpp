/*
 * Adds a caret, keyboard editing and a prompt to the text field. The root hands over focus through
 * SetFocused and passes keys to HandleKey, whose changes go through Edit: text first, then caret,
 * then the change event. The caret is a byte offset on a character boundary, with its x position
 * measured whenever it is placed.
 */
#include "platform/gui/GTextInput.h"

#include "platform/gui/GRoot.h"
#include "platform/gui/PackageItem.h"
#include "platform/gui/Utf8.h"

namespace platform {
namespace {
constexpr float kCaretWidth = 2;
constexpr float kPromptAlpha = 0.5f;
}  // namespace

void GTextInput::SetPromptText(const std::string& prompt) {
    MarkChanged();
    if (IsDisposed() || prompt == prompt_) return;
    prompt_ = prompt;
    UpdateLayout();
}

// Moves the caret to the end even when the text is the same, and does not raise OnChanged.
void GTextInput::SetText(const std::string& text) {
    MarkChanged();
    GTextField::SetText(text);
    PlaceCaret(Text().size());
}

Markup GTextInput::MarkupOf() const { return ShowsPrompt() ? Markup::Color : Markup::None; }

std::string GTextInput::LayoutSource() const { return ShowsPrompt() ? prompt_ : Text(); }

void GTextInput::SetFocused(bool focused) {
    MarkChanged();
    if (focused == focused_) return;
    focused_ = focused;
    // Focus decides whether an empty field shows its prompt, so the layout's source may just have
    // changed.
    UpdateLayout();
    PlaceCaret(Text().size());
}

void GTextInput::HandleKey(const KeyEvent& event) {
    if (IsDisposed() || !focused_) return;
    const std::string text = Text();
    switch (event.key) {
    case EditKey::None: {
        std::string typed;
        for (char c : event.text)
            if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) typed += c;
        // With "helo", the caret at 3 and "l" typed, this gives "hello" and the caret at 4.
        if (!typed.empty()) Edit(text.substr(0, caret_) + typed + text.substr(caret_), caret_ + typed.size());
        break;
    }
    case EditKey::Backspace:
        if (caret_ > 0) {
            const size_t start = PreviousCodepointStart(text, caret_);
            Edit(text.substr(0, start) + text.substr(caret_), start);
        }
        break;
    case EditKey::Delete:
        if (caret_ < text.size()) {
            size_t end = caret_;
            NextCodepoint(text, end);
            Edit(text.substr(0, caret_) + text.substr(end), caret_);
        }
        break;
    case EditKey::Left: PlaceCaret(PreviousCodepointStart(text, caret_)); break;
    case EditKey::Right:
        if (caret_ < text.size()) {
            size_t next = caret_;
            NextCodepoint(text, next);
            PlaceCaret(next);
        }
        break;
    case EditKey::Home: PlaceCaret(0); break;
    case EditKey::End: PlaceCaret(text.size()); break;
    case EditKey::Return:
    // Goes through the root, which calls SetFocused(false) here, so that both agree on the focus.
    case EditKey::Escape: GRoot::Instance().SetFocus(nullptr); break;
    }
}

void GTextInput::Edit(std::string text, size_t caret) {
    // Calls the base version, as this class's own SetText would send the caret to the end.
    GTextField::SetText(text);
    PlaceCaret(caret);
    onChanged_.Call();
}

void GTextInput::PlaceCaret(size_t caret) {
    caret_ = std::min(caret, Text().size());
    TextRun before;
    // The width of the text before the caret, laid out with no width limit, is the caret's
    // distance from the line's start.
    before.text = Text().substr(0, caret_);
    caretX_ = TextLayout::Build({before}, GetTextFormat(), 0).Width();
}

void GTextInput::DrawContent(Renderer& renderer, const Affine& toPixels, float alpha, bool grayed) {
    GTextField::DrawContent(renderer, toPixels, ShowsPrompt() ? alpha * kPromptAlpha : alpha, grayed);
    if (!focused_) return;
    const auto& lines = Layout().Lines();
    // The line's x carries the horizontal alignment. Without lines the caret stands at 0, as high
    // as the font size.
    const float x = (lines.empty() ? 0 : lines[0].x) + caretX_;
    const float height = lines.empty() ? GetTextFormat().size : lines[0].height;
    const Affine m = toPixels * Affine::Translate(x, LayoutTop());
    renderer.FillQuad(RectQuad(m, kCaretWidth, height), Tinted(GetTextFormat().color, alpha, grayed));
}

void GTextInput::ConstructFromItem() {
    GTextField::ConstructFromItem();
    SetPromptText(GetPackageItem()->text.prompt);
}

void GTextInput::SetupFromChild(const ChildDesc& desc) {
    GTextField::SetupFromChild(desc);
    if (desc.textField) SetPromptText(desc.textField->prompt);
}

}  // namespace platform
