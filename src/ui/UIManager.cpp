#include "ui/UIManager.h"

#include <memory>

#include "core/res/ResManager.h"
#include "platform/gui/GComponent.h"
#include "platform/gui/GRoot.h"
#include "platform/gui/UIPackage.h"
#include "ui/gen/AssetAddresses.h"

namespace Managers::UI {

using Gen::AssetAddresses;

void UIManager::Init() {
    SetupUIKit();
    RegisterUI();
    RegisterFont();
}

void UIManager::SetupUIKit() {
    auto& resManager = ResManager::Instance();
    for (const UIPackageAddress* address :
         {&AssetAddresses::Common, &AssetAddresses::Dialog, &AssetAddresses::Evaluate, &AssetAddresses::Guide,
          &AssetAddresses::Journey, &AssetAddresses::Loading, &AssetAddresses::Main, &AssetAddresses::Settings,
          &AssetAddresses::Style, &AssetAddresses::Test})
        resManager.LoadUIPackage(*address);
}

// The item classes (play page, table views, panels) bind themselves here as they are built.
void UIManager::RegisterUI() {}

void UIManager::RegisterFont() {
    auto& resManager = ResManager::Instance();
    resManager.RegisterFont(&AssetAddresses::Font_Font_Normal);
    resManager.RegisterFont(&AssetAddresses::Font_Font_CAI);
    resManager.RegisterFont(&AssetAddresses::Font_Font_IBMPLEXSERIF_BOLD);
    resManager.RegisterFont(&AssetAddresses::Font_Font_NTAILUB);
    resManager.RegisterFont(&AssetAddresses::Font_Font_SF_PRO_DISPLAY_SEMIBOLD_0);
}

void UIManager::EnterPage() {
    // The package gets its page with the play page's class.
    if (!platform::UIPackage::GetItemByURL("ui://" + Package_Main + "/MainPanel")) return;
    auto page = std::dynamic_pointer_cast<platform::GComponent>(platform::UIPackage::CreateObject(Package_Main, "MainPanel"));
    if (!page) return;
    auto& root = platform::GRoot::Instance();
    page->SetSize(root.Width(), root.Height());
    page->AddRelation(&root, platform::RelationType::Size);
    root.AddChild(page);
}

}  // namespace Managers::UI
