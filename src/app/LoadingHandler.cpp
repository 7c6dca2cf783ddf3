/*
 * Runs the loading sequence between the engine's set-up and the creation of the game, as one
 * routine that spreads its work over frames behind the loading page. Configuration comes first,
 * then the page, the services, the day change, the map and level state and the Journey; the
 * consent question comes last. The steps share static state: the agreed flag holds the routine
 * back until it is true, and click handlers on the page and the dialog change it. The stored
 * agreement is written just before the page goes.
 */
#include "app/LoadingHandler.h"

#include <algorithm>

#include "core/base/BaseMaster.h"
#include "core/bridge/MobileBase.h"
#include "core/condition/ConditionManager.h"
#include "core/config/ConfigManager.h"
#include "core/data/GameDataManager.h"
#include "core/data/SaveManager.h"
#include "core/lang/LanguageMgr.h"
#include "game/control/LevelManager.h"
#include "game/deal/GuideSeedManager.h"
#include "game/deal/MapLoader.h"
#include "game/deal/MapManager.h"
#include "game/deal/TorvelSeedPresenter.h"
#include "journey/JourneyManager.h"
#include "platform/engine/App.h"
#include "platform/engine/Log.h"
#include "platform/engine/Preferences.h"
#include "platform/gui/EventContext.h"
#include "platform/gui/GButton.h"
#include "platform/gui/GRichTextField.h"
#include "platform/gui/GRoot.h"
#include "services/ab/GameAbManager.h"
#include "services/ad/AdHandler.h"
#include "services/push/PushManager.h"
#include "services/track/GameTrackPresenter.h"
#include "services/track/TrackGameCommon.h"
#include "ui/UIManager.h"
#include "ui/journey/JourneyDialogs.h"
#include "ui/loading/LoadingBinder.h"
#include "ui/loading/UI_LoadingPage.h"
#include "ui/loading/UI_LoadingPrivacyDialog.h"

using Gen::UIBinding::Loading::UI_LoadingPage;
using SDK::Track::GameTrack::TrackGameCommon;

namespace {

platform::Preferences& Prefs() { return platform::Preferences::Instance(); }

// Full size over the UI root, following it as the screen turns.
void FillRoot(const std::shared_ptr<platform::GComponent>& component) {
    auto& root = platform::GRoot::Instance();
    component->SetSize(root.Width(), root.Height());
    component->AddRelation(&root, platform::RelationType::Size);
    root.AddChild(component);
    // With the root's full size this is 0, 0. A component that kept a width of 900 under a 1080
    // root would sit at 90.
    component->SetXY((root.Width() - component->Width()) / 2, (root.Height() - component->Height()) / 2);
}

// A text field missing from the package is passed over, so its links simply have no handler.
void AddLinkHandler(const std::shared_ptr<platform::GRichTextField>& text) {
    if (!text) return;
    text->OnClickLink().Add([](platform::EventContext& context) { LoadingHandler::OnAgreeClick(context.Data()); });
}

}  // namespace

platform::Routine LoadingHandler::Load() {
    TrackGameCommon::SdkInit();
    // Awaited before the page is built, because the page registers with the language manager,
    // which gets its dictionary here.
    co_await InitConfigs();

    auto page = ShowLoadView();
    if (auto node = page->GetChild("mTextBtnNode")) node->SetVisible(false);
    auto& ab = SDK::Ab::GameAbManager::Instance();
    ab.Init();
    // The flag is cleared only when the dialog is switched on and no agreement is stored; the
    // key's presence counts, not its value. In the other cases this step leaves the flag alone,
    // and if it is true WaitAgree finishes at once.
    if (ab.OpenPrivacyDialog() && !Prefs().HasKey(AgreePrivacyCheck)) _isAgreed = false;
    DoAgreeCheck(page);
    co_await platform::Seconds{0.5f};

    co_await SDK::Push::PushManager::Instance().Init();
    co_await platform::Seconds{0.2f};

    CheckNewDay();
    co_await platform::Seconds{0.2f};

    InitMapAndLevel();
    co_await platform::Seconds{0.2f};

    Managers::UI::UIManager::Init();
    Handlers::AdHandler::Init();
    // Set before the Journey starts, so its first steps already find the dialogs.
    Modules::Journey::JourneyManager::dialogs = &Modules::Journey::UI::JourneyDialogs::Instance();
    Modules::Journey::JourneyManager::AbTest();
    Modules::Journey::JourneyManager::Init();
    Modules::Journey::Condition::ConditionManager::Init();
    co_await platform::Seconds{0.2f};

    SDK::Push::PushManager::Instance().RefreshNotification();
    // Asked after the set-up above, so once the player agrees only the closing steps remain.
    CheckToShowDialog();
    co_await WaitAgree();

    // Reached only once the flag is true. A player who quits at the question leaves no key and can
    // be asked again at the next start, while one who was not asked gets the key too.
    Prefs().SetInt(AgreePrivacyCheck, 1);
    Prefs().Save();
    // The controller belongs to a button inside the page, so the pointer is cleared before the
    // page is disposed.
    _checkBtnState = nullptr;
    page->Dispose();
    MobileApp::MobileBase::OnGameEnter();
}

platform::Routine LoadingHandler::InitConfigs() {
    auto& config = ConfigManager::Instance();
    co_await config.Init();
    LanguageMgr::Instance().InitConfigDict(config.LanguageConfigDict());
    SDK::Track::GameTrack::GameTrackPresenter::Instance().Init(config.TrackConfig());
    MapLoader::InitConfig(config.PenkoConfig(), config.DunmereConfig(), config.TorvelConfig());
    // Without the game table there are no adaptive or guide deals; every pick then falls back.
    const auto& gameConfig = config.GameConfig();
    TorvelSeedPresenter::Instance().OnInit(
        gameConfig ? gameConfig->TableTorvelSeed : std::vector<TableTorvelSeedConfig>{},
        SaveManager::Instance().SeedData);
    GuideSeedManager::Instance().guideSeedConfigs =
        gameConfig ? gameConfig->TableGuideSeed : std::vector<TableGuideSeedConfig>{};
}

std::shared_ptr<UI_LoadingPage> LoadingHandler::ShowLoadView() {
    Gen::UIBinding::Loading::LoadingBinder::BindAll();
    auto page = UI_LoadingPage::CreateInstance();
    // Without its package the start still goes on, behind an empty page.
    if (!page) page = std::make_shared<UI_LoadingPage>();
    FillRoot(page);
    LanguageMgr::Instance().AddObserver(page, false);
    TrackGameCommon::LoadPageShow("loading_page", "");
    return page;
}

// Tab 0 is chosen when an agreement is stored, tab 1 with the check button when none is. If a part
// is missing the method returns early, and _checkBtnState may stay null, which its users test for.
void LoadingHandler::DoAgreeCheck(const std::shared_ptr<UI_LoadingPage>& page) {
    auto node = page->GetChild("mTextBtnNode");
    auto* component = dynamic_cast<platform::GComponent*>(node.get());
    if (!component) return;
    AddLinkHandler(component->FindChild<platform::GRichTextField>("textYes"));
    AddLinkHandler(component->FindChild<platform::GRichTextField>("textNo"));
    platform::Controller* tab = component->GetController("tab");
    if (!tab) return;
    if (Prefs().HasKey(AgreePrivacyCheck)) {
        tab->SetSelectedIndex(0);
        return;
    }
    tab->SetSelectedIndex(1);
    if (auto button = component->FindChild<platform::GButton>("m_btn")) {
        _checkBtnState = button->GetController("state");
        button->OnClick().Add([] { UpdateIsAgreed(); });
    }
}

// Flips the flag and shows the new state on the check button: from false it becomes true and index
// 0 is selected, from true it becomes false and index 1. After a yes in the by-country dialog the
// answer is fixed and clicks change nothing.
void LoadingHandler::UpdateIsAgreed() {
    if (_isClickYes) return;
    const bool previous = _isAgreed;
    _isAgreed = !_isAgreed;
    if (_checkBtnState) _checkBtnState->SetSelectedIndex(previous ? 1 : 0);
}

void LoadingHandler::OnAgreeClick(const std::string& link) {
    if (link == "link1")
        MobileApp::MobileBase::OpenPrivacyPage("");
    else if (link == "link2")
        MobileApp::MobileBase::OpenTermsServicePage("");
}

// Runs before InitMapAndLevel, so maps and levels start from the day's reset counters.
void LoadingHandler::CheckNewDay() {
    if (!BaseMaster::Session.IsNewDay) return;
    SaveManager::Instance().GlobalSaveData.RoundToDayNumber = 0;
    GameDataManager::Instance().ResetToday();
}

void LoadingHandler::InitMapAndLevel() {
    MapManager::Instance().Init();
    LevelManager::Instance().Init();
    LevelManager::Instance().CheckState();
}

void LoadingHandler::CheckToShowDialog() {
    if (_isAgreed) return;
    ShowConsentDialog(false);
}

// Tests the flag once a frame, so the click handlers can run in between; if it is already true, no
// frame is spent.
platform::Routine LoadingHandler::WaitAgree() {
    while (!_isAgreed) co_await platform::NextFrame{};
}

platform::Routine LoadingHandler::CheckEuropeUnion() {
    const std::string country = MobileApp::MobileBase::GetCountryCode();
    if (std::find(_euCountries.begin(), _euCountries.end(), country) == _euCountries.end() ||
        Prefs().HasKey(AgreePrivacyCheck))
        co_return;
    ShowConsentDialog(true);
    while (!_isClickYes) co_await platform::NextFrame{};
}

void LoadingHandler::UnloadLoadView(const std::shared_ptr<UI_LoadingPage>& page) { page->Dispose(); }

// With byCountry, a yes sets both flags and no consent value is stored or reported. Without it,
// the answer is reported to the bridge and stored, and the dialog has no close button, so it must
// be answered.
void LoadingHandler::ShowConsentDialog(bool byCountry) {
    auto dialog = Loading::UI_LoadingPrivacyDialog::CreateInstance();
    if (!dialog) {
        // Nobody could answer a dialog that is not there: the start goes on without the answer.
        platform::Log::Error("LoadingHandler: the consent dialog is missing from the Loading package");
        _isAgreed = true;
        return;
    }
    FillRoot(dialog);
    // The handlers are kept by the dialog's own buttons; a strong pointer in them would form a
    // cycle and keep the dialog alive.
    std::weak_ptr<Loading::UI_LoadingPrivacyDialog> weak = dialog;
    auto quit = [weak] {
        if (auto self = weak.lock()) self->Dispose();
        platform::App::Instance().RequestQuit();
    };
    if (dialog->m_m_btnYes) {
        dialog->m_m_btnYes->OnClick().Add([weak, byCountry] {
            auto self = weak.lock();
            // A second click after the dialog is disposed must stop here, or the toggle below
            // would turn the agreement off again.
            if (!self || self->IsDisposed()) return;
            if (byCountry) {
                _isClickYes = true;
                _isAgreed = true;
                if (_checkBtnState) _checkBtnState->SetSelectedIndex(0);
            } else {
                // The default of -1 stands for no answer yet. A stored 0 followed by a yes reports
                // true and stores 1; a repeated yes finds 1 and reports nothing.
                if (Prefs().GetInt(AgreePrivacyCheck_DM, -1) != 1) {
                    MobileApp::MobileBase::SetUserConsent(true);
                    Prefs().SetInt(AgreePrivacyCheck_DM, 1);
                    Prefs().Save();
                }
                // The toggle yields true because CheckToShowDialog opens this dialog only while
                // the flag is false; that ends WaitAgree.
                UpdateIsAgreed();
            }
            self->Dispose();
        });
    }
    if (dialog->m_m_btnNo) {
        dialog->m_m_btnNo->OnClick().Add([weak, byCountry, quit] {
            auto self = weak.lock();
            if (!self || self->IsDisposed()) return;
            if (!byCountry && Prefs().GetInt(AgreePrivacyCheck_DM, -1) != 0) {
                MobileApp::MobileBase::SetUserConsent(false);
                Prefs().SetInt(AgreePrivacyCheck_DM, 0);
                Prefs().Save();
            }
            // The agreed flag stays false, so the loading routine does not go on to store an
            // agreement while the program quits.
            quit();
        });
    }
    if (dialog->m_bg && dialog->m_bg->m_btnClose) {
        if (byCountry)
            dialog->m_bg->m_btnClose->OnClick().Add(quit);
        else
            dialog->m_bg->m_btnClose->SetVisible(false);
    }
    AddLinkHandler(dialog->m_content);
    LanguageMgr::Instance().AddObserver(dialog, false);
}

// Agreed is the resting state: only a start that has to ask clears it.
void LoadingHandler::ResetForTests() {
    _isAgreed = true;
    _isClickYes = false;
    _checkBtnState = nullptr;
}
