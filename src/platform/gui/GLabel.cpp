/*
 * Keeps the title and icon as strings and passes each on to the child that shows it, as long as
 * that child exists. The children are looked up in SetupKind, so values set before then reach no
 * child.
 */
#include "platform/gui/GLabel.h"

#include "platform/gui/GTextField.h"
#include "platform/gui/PackageItem.h"

namespace platform {

void GLabel::SetTitle(const std::string& title) {
    if (IsDisposed()) return;
    title_ = title;
    if (auto object = titleObject_.lock()) object->SetText(title);
}

void GLabel::SetIcon(const std::string& url) {
    if (IsDisposed()) return;
    icon_ = url;
    if (auto object = iconObject_.lock()) object->SetIcon(url);
}

std::shared_ptr<GTextField> GLabel::GetTextField() const {
    return std::dynamic_pointer_cast<GTextField>(titleObject_.lock());
}

void GLabel::SetupKind() {
    titleObject_ = GetChild("title");
    iconObject_ = GetChild("icon");
    const LabelDesc& desc = GetPackageItem()->label;
    // An authored title or icon replaces what the children were authored with.
    auto title = titleObject_.lock();
    // With no authored title the child's own text is taken over, so Title() agrees with what is
    // shown.
    title_ = desc.title.empty() && title ? title->Text() : desc.title;
    auto icon = iconObject_.lock();
    icon_ = desc.icon.empty() && icon ? icon->Icon() : desc.icon;
    SetTitle(title_);
    SetIcon(icon_);
}

}  // namespace platform
