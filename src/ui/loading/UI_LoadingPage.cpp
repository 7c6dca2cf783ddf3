#include "ui/loading/UI_LoadingPage.h"

#include <algorithm>

#include "platform/gui/Transition.h"
#include "platform/gui/UIPackage.h"
#include "ui/loading/UI_LoadingPrivacyDialog.h"

namespace Gen::UIBinding::Loading {

namespace {

// The bar shows no share of work done: its light sweeps across it for as long as the page lives.
void Sweep(const std::weak_ptr<platform::GProgressBar>& bar) {
    auto owner = bar.lock();
    platform::Transition* sweep = owner ? owner->GetTransition("sweep") : nullptr;
    if (!sweep || owner->IsDisposed()) return;
    sweep->Play([bar] { Sweep(bar); });
}

// The consent dialog stands above the page, its panel over the bar.
bool UnderConsentDialog(const platform::GObject& page) {
    const platform::GComponent* parent = page.Parent();
    if (!parent) return false;
    const auto& children = parent->Children();
    auto above =
        std::find_if(children.begin(), children.end(), [&](const auto& child) { return child.get() == &page; });
    return std::any_of(above, children.end(), [](const auto& child) {
        return child->Visible() && dynamic_cast<const ::Loading::UI_LoadingPrivacyDialog*>(child.get());
    });
}

}  // namespace

std::shared_ptr<UI_LoadingPage> UI_LoadingPage::CreateInstance() {
    return std::dynamic_pointer_cast<UI_LoadingPage>(platform::UIPackage::CreateObjectFromURL(URL));
}

void UI_LoadingPage::OnConstruct() {
    m_MainProgress = std::dynamic_pointer_cast<platform::GProgressBar>(GetChild("m_proBar"));
    if (m_MainProgress) Sweep(m_MainProgress);
}

// The sweep behind the consent dialog would only redraw what nobody sees: it waits where it is
// until the dialog goes.
void UI_LoadingPage::OnUpdate() {
    platform::Transition* sweep = m_MainProgress ? m_MainProgress->GetTransition("sweep") : nullptr;
    if (sweep) sweep->SetPaused(UnderConsentDialog(*this));
}

}  // namespace Gen::UIBinding::Loading
