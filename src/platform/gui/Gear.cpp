/*
 * Applies a controller page's values to one object. The constructor records the owner's current
 * value of each property that some page sets, so it must run before a page is applied; Apply then
 * takes the page's value or else the recorded one.
 */
#include "platform/gui/Gear.h"

#include "platform/gui/GObject.h"

namespace platform {

Gear::Gear(const Controller& controller, const GearDesc& desc, const GObject& owner)
    : controller_(&controller), pages_(desc.pages) {
    for (const auto& [page, values] : pages_) {
        if (values.visible) defaults_.visible = owner.Visible();
        if (values.grayed) defaults_.grayed = owner.Grayed();
        if (values.touchable) defaults_.touchable = owner.Touchable();
        // Position is recorded as a pair, as is size, because each is set in one call: if a page
        // sets only x to 50 on a child at (10, 20), it gives (50, 20).
        if (values.x || values.y) {
            defaults_.x = owner.X();
            defaults_.y = owner.Y();
        }
        if (values.width || values.height) {
            defaults_.width = owner.Width();
            defaults_.height = owner.Height();
        }
        if (values.alpha) defaults_.alpha = owner.Alpha();
        if (values.text) defaults_.text = owner.Text();
        if (values.icon) defaults_.icon = owner.Icon();
    }
}

void Gear::Apply(GObject& owner, const std::string& page) const {
    static const GearPage kNone;
    auto it = pages_.find(page);
    const GearPage& values = it != pages_.end() ? it->second : kNone;
    auto pick = [](const auto& value, const auto& fallback) { return value ? value : fallback; };
    // Tests whether a value is present, not what it is, so an authored false is applied. A
    // property no page sets is left alone.
    if (auto v = pick(values.visible, defaults_.visible)) owner.SetVisible(*v);
    if (auto v = pick(values.grayed, defaults_.grayed)) owner.SetGrayed(*v);
    if (auto v = pick(values.touchable, defaults_.touchable)) owner.SetTouchable(*v);
    if (defaults_.x) owner.SetXY(values.x.value_or(*defaults_.x), values.y.value_or(*defaults_.y));
    if (defaults_.width)
        owner.SetSize(values.width.value_or(*defaults_.width), values.height.value_or(*defaults_.height));
    if (auto v = pick(values.alpha, defaults_.alpha)) owner.SetAlpha(*v);
    if (auto v = pick(values.text, defaults_.text)) owner.SetText(*v);
    if (auto v = pick(values.icon, defaults_.icon)) owner.SetIcon(*v);
}

}  // namespace platform
