/*
 * Turns a click on the text into a link event, with the link found in the layout as the event's
 * data.
 */
#include "platform/gui/GRichTextField.h"

namespace platform {

GRichTextField::GRichTextField() {
    OnClick().Add([this](EventContext& click) {
        const Vec2 local = GlobalToLocal(click.Position());
        // LinkAt counts from the top of the laid-out text, so LayoutTop is taken off the local
        // point.
        std::string link = Layout().LinkAt({local.x, local.y - LayoutTop()});
        if (link.empty()) return;
        EventContext context(this, click.Position());
        context.SetData(std::move(link));
        onClickLink_.Call(context);
    });
}

}  // namespace platform
