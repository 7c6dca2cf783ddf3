#include "ui/loading/UI_LoadingPage.h"

#include "platform/gui/Transition.h"
#include "platform/gui/UIPackage.h"

namespace Gen::UIBinding::Loading {

namespace {

// The bar shows no share of work done: its light sweeps across it for as long as the page lives.
void Sweep(const std::weak_ptr<platform::GProgressBar>& bar) {
    auto owner = bar.lock();
    platform::Transition* sweep = owner ? owner->GetTransition("sweep") : nullptr;
    if (!sweep || owner->IsDisposed()) return;
    sweep->Play([bar] { Sweep(bar); });
}

}  // namespace

std::shared_ptr<UI_LoadingPage> UI_LoadingPage::CreateInstance() {
    return std::dynamic_pointer_cast<UI_LoadingPage>(platform::UIPackage::CreateObjectFromURL(URL));
}

void UI_LoadingPage::OnConstruct() {
    m_MainProgress = std::dynamic_pointer_cast<platform::GProgressBar>(GetChild("m_proBar"));
    if (m_MainProgress) Sweep(m_MainProgress);
}

}  // namespace Gen::UIBinding::Loading
