#pragma once

#include <string>

#include "platform/engine/Input.h"
#include "platform/gui/GTextField.h"

namespace platform {

// A one-line text field the player types into. A touch on it gives it the keyboard focus (the
// root's), a touch elsewhere takes the focus away, and so do Return and Escape. While it has the
// focus it shows a caret and takes the keyboard's text and editing keys. The prompt text (with
// colour markup) shows, faded, while the text is empty and the field has no focus.
class GTextInput : public GTextField {
public:
    const std::string& PromptText() const { return prompt_; }
    void SetPromptText(const std::string& prompt);
    void SetText(const std::string& text) override;
    bool Focused() const { return focused_; }
    // Raised after each change of the text by the keyboard.
    EventListener& OnChanged() { return onChanged_; }

    // One piece of keyboard entry; the root passes it on to the focused field.
    void HandleKey(const KeyEvent& event);

protected:
    Markup MarkupOf() const override;
    std::string LayoutSource() const override;
    void DrawContent(Renderer& renderer, const Affine& toPixels, float alpha, bool grayed) override;
    void DisposeContent() override { onChanged_.Clear(); }
    void ConstructFromItem() override;
    void SetupFromChild(const ChildDesc& desc) override;

private:
    friend class GRoot;
    void SetFocused(bool focused);
    bool ShowsPrompt() const { return Text().empty() && !focused_; }
    void Edit(std::string text, size_t caret);
    void PlaceCaret(size_t caret);

    std::string prompt_;
    bool focused_ = false;
    size_t caret_ = 0;  // byte offset in the text, at a character's start
    float caretX_ = 0;
    EventListener onChanged_{this};
};

}  // namespace platform
