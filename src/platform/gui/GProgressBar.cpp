/*
 * Sizes or fills the bar children by the value's share of the range. SetupKind reads the range and
 * the bars' full lengths from the built component, SetupFromChild overrides the range, and each
 * later change of value, range or size ends in Update.
 */
#include "platform/gui/GProgressBar.h"

#include <algorithm>

#include "platform/gui/GImage.h"
#include "platform/gui/PackageItem.h"

namespace platform {

void GProgressBar::SetMin(float min) {
    if (IsDisposed()) return;
    min_ = min;
    Update();
}

void GProgressBar::SetMax(float max) {
    if (IsDisposed()) return;
    max_ = max;
    Update();
}

void GProgressBar::SetValue(float value) {
    if (IsDisposed()) return;
    value_ = value;
    Update();
}

float GProgressBar::Percent() const {
    // Also keeps the division below from a zero or negative range.
    if (max_ <= min_) return 0;
    return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void GProgressBar::Update() {
    const float share = Percent();
    auto show = [share](const std::shared_ptr<GObject>& bar, float length, bool vertical) {
        if (!bar) return;
        auto image = std::dynamic_pointer_cast<GImage>(bar);
        // A filled image keeps its size, since its fill amount already shows the share.
        if (image && image->GetFillMethod() != FillMethod::None)
            image->SetFillAmount(share);
        else if (vertical)
            bar->SetHeight(length * share);
        else
            bar->SetWidth(length * share);
    };
    show(bar_.lock(), barLength_, false);
    show(barVertical_.lock(), barVerticalLength_, true);
}

void GProgressBar::SetupKind() {
    const ProgressDesc& desc = GetPackageItem()->progress;
    min_ = desc.min;
    max_ = desc.max;
    value_ = desc.value;
    auto bar = GetChild("bar"), barVertical = GetChild("bar_v");
    bar_ = bar;
    barVertical_ = barVertical;
    // Measured before Update shrinks the bars; read later, an already cut length would be taken
    // for the full one.
    barLength_ = bar ? bar->Width() : 0;
    barVerticalLength_ = barVertical ? barVertical->Height() : 0;
    lastSize_ = Size();
    Update();
}

void GProgressBar::SetupFromChild(const ChildDesc& desc) {
    // Goes first, as it may resize the component and run OnSizeChanged; the entry's own range is
    // applied afterwards.
    GComponent::SetupFromChild(desc);
    if (desc.min) min_ = *desc.min;
    if (desc.max) max_ = *desc.max;
    if (desc.value) value_ = *desc.value;
    Update();
}

// The bar's full length keeps its distance to the edges as the progress bar is resized.
void GProgressBar::OnSizeChanged() {
    // A full length of 180 in a width of 200 becomes 280 at width 300, and a share of 0.5 then
    // shows 140.
    barLength_ += Width() - lastSize_.x;
    barVerticalLength_ += Height() - lastSize_.y;
    lastSize_ = Size();
    Update();
}

}  // namespace platform
