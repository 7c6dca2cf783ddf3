#pragma once

#include "platform/gui/GTextField.h"

namespace platform {

// A text field that reads rich markup: colours, inline images of image items
// (<img src='ui://Package/Item'/>) and links (<a href='id'>...</a>). A click on a link's text or
// image raises OnClickLink with the link's id as the context's data; the click goes on as usual.
class GRichTextField : public GTextField {
public:
    GRichTextField();
    EventListener& OnClickLink() { return onClickLink_; }

protected:
    Markup MarkupOf() const override { return Markup::Rich; }
    void DisposeContent() override { onClickLink_.Clear(); }

private:
    EventListener onClickLink_{this};
};

}  // namespace platform
