/*
 * Loads the UI packages, ties C++ component classes to named package items, registers the fonts
 * and finally puts the main panel on the UI root. Init has to run before EnterPage, because an
 * item created by name gets its C++ class only from a binding made earlier. The steps hand nothing
 * to each other directly: what they set up lives in the resource manager, the object factory and
 * the root. A new component class therefore needs its package loaded in SetupUIKit and its binding
 * made in RegisterUI.
 */
#include "ui/UIManager.h"

#include <memory>

#include "core/res/ResManager.h"
#include "platform/gui/GComponent.h"
#include "platform/gui/GRoot.h"
#include "platform/gui/UIObjectFactory.h"
#include "platform/gui/UIPackage.h"
#include "ui/dialogs/guide/GuideMoveAnimationUI.h"
#include "ui/dialogs/settings/StatisticsInfoUI.h"
#include "ui/dialogs/settings/StatisticsPanel.h"
#include "ui/dialogs/settings/module/Setting_Exterior.h"
#include "ui/dialogs/settings/module/Setting_Information.h"
#include "ui/dialogs/settings/module/Setting_Perferences.h"
#include "ui/dialogs/settings/module/Setting_VisualStyle.h"
#include "core/assets/AssetAddresses.h"
#include "ui/pages/PlayPage.h"
#include "ui/pages/PlayPageComs/BackgroundButton.h"
#include "ui/pages/PlayPageComs/ConditionArea.h"
#include "ui/pages/PlayPageComs/GuideArea.h"
#include "ui/pages/PlayPageComs/ScoreInfoArea.h"
#include "ui/pages/PlayPageComs/ToolsArea.h"
#include "view/GameView.h"
#include "view/anim/AniNode.h"
#include "view/area/FoundationView.h"
#include "view/area/StockView.h"
#include "view/area/TableauView.h"
#include "view/card/CardBlockView.h"
#include "view/card/CardEffect.h"
#include "view/card/CardView.h"
#include "view/win/WinAnimationConst.h"
#include "view/win/WinAnimationContainer.h"
#include "view/win/WinAnimationPokerItem.h"

namespace Managers::UI {

using Gen::AssetAddresses;

// The packages come first so that RegisterUI names items that are already loaded. No item is built
// here, so the bindings are in place before EnterPage creates the first one.
void UIManager::Init() {
    SetupUIKit();
    RegisterUI();
    RegisterFont();
}

void UIManager::SetupUIKit() {
    auto& resManager = ResManager::Instance();
    // The list holds pointers because a braced list of the addresses themselves would copy each
    // one. Main, Settings and Guide are the packages whose items RegisterUI binds.
    for (const UIPackageAddress* address :
         {&AssetAddresses::Common, &AssetAddresses::Dialog, &AssetAddresses::Evaluate, &AssetAddresses::Guide,
          &AssetAddresses::Journey, &AssetAddresses::Loading, &AssetAddresses::Main, &AssetAddresses::Settings,
          &AssetAddresses::Style, &AssetAddresses::Test})
        resManager.LoadUIPackage(*address);
}

void UIManager::RegisterUI() {
    using platform::UIObjectFactory;
    const std::string main = "ui://" + Package_Main + "/";
    UIObjectFactory::SetPackageItemExtension<CardView>(main + "PokerItem");
    UIObjectFactory::SetPackageItemExtension<CardBlockView>(main + "PokerBlockItem");
    UIObjectFactory::SetPackageItemExtension<CardEffect>(main + "CardEffect");
    UIObjectFactory::SetPackageItemExtension<AniNode>(main + "CardNode");
    UIObjectFactory::SetPackageItemExtension<FoundationView>(main + "ReceivingArea");
    UIObjectFactory::SetPackageItemExtension<StockView>(main + "DealArea");
    UIObjectFactory::SetPackageItemExtension<TableauView>(main + "PlayingArea");
    UIObjectFactory::SetPackageItemExtension<WinAnimationContainer>(main + "WinAnimationContainer");
    // This constant is already a whole URL, so it takes no package prefix.
    UIObjectFactory::SetPackageItemExtension<WinAnimationPokerItem>(WinAnimationConst::WinAnimationPokerItemUrl);
    UIObjectFactory::SetPackageItemExtension<GameView>(main + "GamePanel");
    // EnterPage builds this item, and its cast to PlayPage succeeds only through this binding.
    UIObjectFactory::SetPackageItemExtension<Pages::PlayPage>(main + "MainPanel");
    UIObjectFactory::SetPackageItemExtension<Pages::PlayPageComs::BackgroundButton>(main + "ButtonWindowChange");
    UIObjectFactory::SetPackageItemExtension<Pages::PlayPageComs::ToolsArea>(main + "ToolsArea");
    UIObjectFactory::SetPackageItemExtension<Pages::PlayPageComs::ScoreInfoArea>(main + "ScoreInfoArea");
    UIObjectFactory::SetPackageItemExtension<Pages::PlayPageComs::GuideArea>(main + "GuideTapMoveTip");
    UIObjectFactory::SetPackageItemExtension<Pages::PlayPageComs::ConditionArea>(main + "ConditionArea");

    namespace Settings = Dialogs::Settings;
    // The same scheme for the settings package. The modules are bound one by one, since each has
    // its own class.
    const std::string settings = "ui://" + Package_Settings + "/";
    UIObjectFactory::SetPackageItemExtension<Settings::StatisticsPanel>(settings + "StatisticsPanel");
    UIObjectFactory::SetPackageItemExtension<Settings::StatisticsInfoUI>(settings + "StatisticsInfoUI");
    UIObjectFactory::SetPackageItemExtension<Settings::Module::Setting_Exterior>(settings + "Setting_Exterior");
    UIObjectFactory::SetPackageItemExtension<Settings::Module::Setting_Perferences>(settings + "Setting_Perferences");
    UIObjectFactory::SetPackageItemExtension<Settings::Module::Setting_VisualStyle>(settings + "Setting_VisualStyle");
    UIObjectFactory::SetPackageItemExtension<Settings::Module::Setting_Information>(settings + "Setting_Information");
    UIObjectFactory::SetPackageItemExtension<Dialogs::Guide::GuideMoveAnimationUI>("ui://" + Package_Guide +
                                                                                   "/GuideMoveAnimationUI");
}

// Runs before EnterPage, so the fonts are registered by the time the page's texts are built.
void UIManager::RegisterFont() {
    auto& resManager = ResManager::Instance();
    resManager.RegisterFont(&AssetAddresses::Font_Font_Normal);
    resManager.RegisterFont(&AssetAddresses::Font_Font_CAI);
    resManager.RegisterFont(&AssetAddresses::Font_Font_IBMPLEXSERIF_BOLD);
    resManager.RegisterFont(&AssetAddresses::Font_Font_NTAILUB);
    resManager.RegisterFont(&AssetAddresses::Font_Font_SF_PRO_DISPLAY_SEMIBOLD_0);
}

// A failure here is quiet: if the item is not found or is no component, the function returns and
// the root stays without a page.
void UIManager::EnterPage() {
    // The package gets its page with the play page's class.
    if (!platform::UIPackage::GetItemByURL("ui://" + Package_Main + "/MainPanel")) return;
    // The factory hands out a general object. The cast gives null both when nothing was created
    // and when the item is not a component, so one check covers both cases.
    auto page =
        std::dynamic_pointer_cast<platform::GComponent>(platform::UIPackage::CreateObject(Package_Main, "MainPanel"));
    if (!page) return;
    auto& root = platform::GRoot::Instance();
    // The size is set before the relation is added. The relation carries later size changes of the
    // root over to the page, so the two have to start out equal to stay equal.
    page->SetSize(root.Width(), root.Height());
    page->AddRelation(&root, platform::RelationType::Size);
    root.AddChild(page);
    // Built before its extension was registered, the item is a plain component without a page.
    if (auto playPage = std::dynamic_pointer_cast<Pages::PlayPage>(page)) {
        // The page is already on the root and at full size when its own steps run, and OnCreate
        // comes before OnOpen.
        playPage->OnCreate();
        playPage->OnOpen();
    }
}

}  // namespace Managers::UI
