/*
 * Builds a list of debug rows each time the dialog is entered and wires them to game, ad and save
 * functions. OnInit must have loaded the content and found the list before OnEnter clears the old
 * rows and adds new ones through the Add helpers. AddLine also stores a refresh closure in
 * _actions, which OnUpdate runs on each update so that the status text stays current. Text rows go
 * through AddCheckedInput, whose callback result decides together with the closes flag whether the
 * dialog closes.
 */
#include "ui/dialogs/debug/TestDialog.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "core/base/BaseMaster.h"
#include "core/bridge/MobileBase.h"
#include "core/data/GameDataManager.h"
#include "game/control/ClassicGame.h"
#include "game/control/LevelManager.h"
#include "game/deal/GameUIConst.h"
#include "game/deal/TorvelSeedPresenter.h"
#include "game/ostrin/OstrinHandler.h"
#include "journey/JourneyManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Routine.h"
#include "platform/gui/Controller.h"
#include "platform/gui/GButton.h"
#include "platform/gui/GComponent.h"
#include "platform/gui/GTextInput.h"
#include "platform/json/TextFormat.h"
#include "services/ad/AdHandler.h"
#include "services/ad/AdIdentify.h"
#include "services/ad/MobileAd.h"
#include "services/track/EGameEndSource.h"
#include "ui/dialogs/EvaluateDialog.h"
#include "ui/dialogs/PrivacyDialog.h"
#include "ui/dialogs/debug/RemoteMapHelper.h"
#include "ui/dialogs/guide/GuideDialog.h"
#include "ui/dialogs/settings/SettingsPanel.h"
#include "ui/utils/tips/Toast.h"
#include "view/GameView.h"

namespace Utils::DebugTool {

namespace {

using Managers::UI::Utils::DialogManager;
using Managers::UI::Utils::Tips::Toast;
using Journey = Modules::Journey::JourneyManager;

// The result is a view into the caller's text and must not outlive it. The casts are needed
// because isspace is undefined for negative char values, such as UTF-8 bytes where char is signed.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

bool IsBlank(const std::string& text) { return Trim(text).empty(); }

void ChangeGameState(EGameState state) {
    if (auto* game = ClassicGame::Running()) game->Machine().ChangeState(*game, state);
}

}  // namespace

// from_chars skips no spaces, hence the trim, and takes no plus sign, so "+5" gives nothing. The
// end test refuses trailing text: "12a" reads as 12 but stops before the a. A number too big for
// int sets the error.
std::optional<int> TestDialog::ParseInt(std::string_view text, int min, int max) {
    text = Trim(text);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < min || value > max)
        return std::nullopt;
    return value;
}

std::optional<float> TestDialog::ParseFloat(std::string_view text, float min, float max) {
    text = Trim(text);
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "nan" and "inf". Every ordering comparison with NaN is false, so the
    // range test alone would let it through.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) ||
        value < min || value > max)
        return std::nullopt;
    return value;
}

std::string TestDialog::DealStateText() {
    const auto seedId = LevelManager::Instance().GetSeedId();
    if (!seedId) return {};
    const auto& data = GameDataManager::Instance();
    const int distribute = TorvelSeedPresenter::Instance().GetDistributeValue();
    const int games = data.GetGameCount();
    const int newGames = data.GetNewGameCount();
    const int wins = data.GetWinGameCount();
    // A zero distribute value picks the shorter text, so the placeholders after the seed shift:
    // {1} is the distribute value here but the game count below.
    if (distribute != 0)
        return platform::Format("当前模式Torvel,当前种子:{0},当前下发值：{1},第[{2}]局,NewGame局{3},赢局{4}", *seedId,
                                distribute, games, newGames, wins);
    return platform::Format("当前模式Torvel,当前种子:{0},总第[{1}]局,新手引导局{2},赢局{3}", *seedId, games, newGames,
                            wins);
}

void TestDialog::OnInit() {
    SetContentWith(_pkgName, "测试弹窗", FixMode::Full);
    _listView = FindContentChild<platform::GList>("list");
}

void TestDialog::InitTouchListener() { AddButtonClick("btnClose", Handler(&TestDialog::Close)); }

void TestDialog::OnUpdate() {
    Dialog::OnUpdate();
    // An action must not add rows: growing _actions during this loop would invalidate its
    // iterators.
    for (const auto& action : _actions) action();
}

void TestDialog::OnEnter() {
    // Old closures hold labels that are about to go back to the pool and may return as other rows,
    // so they are dropped before the list is refilled.
    _actions.clear();
    if (!_listView) return;
    _listView->RemoveChildrenToPool();

    AddLine([] { return platform::Format("GameVersion:{0}", BaseMaster::Session.Version.ToString()); });
    AddLine(&TestDialog::DealStateText);
    AddLine([] { return std::string("==========Game Play=========="); });
    // Each press multiplies again, from 0.36 to 3.6 to 36, and the value outlasts the dialog. The
    // next button sets 0.36 outright.
    AddButton(
        "移动动画放慢10倍", [] { GameUIConst::MOVE_TIME_LONG *= 10; }, false);
    AddButton(
        "恢复动画速度", [] { GameUIConst::MOVE_TIME_LONG = 0.36f; }, false);
    AddIntInput(
        "播放小人动画", 0, 99,
        [](int index) {
            if (auto* game = ClassicGame::Running())
                if (auto* view = dynamic_cast<GameView*>(game->GameView())) view->PlayActorAniDebug(index);
            DialogManager::instance().CloseDialog<Managers::UI::Dialogs::Settings::SettingsPanel>();
        },
        true);
    AddButton(
        "测试崩溃", [] { throw std::runtime_error("test exception"); }, false);
    AddButton(
        "商店评分", [] { MobileApp::MobileBase::OpenInappRatingDialog(); }, false);
    AddLine([] { return std::string("--------------------广告测试--------------------"); });
    AddFixedLine("--------------------弹窗--------------------");
    AddButton(
        "隐私弹窗", [] { Managers::UI::Dialogs::PrivacyDialog::OpenDialog(); }, false);
    AddButton(
        "评分引导", [] { Managers::UI::Dialogs::EvaluateDialog::OpenDialog(); }, true);
    AddButton(
        "新手引导", [] { Managers::UI::Dialogs::Guide::GuideDialog::OpenDialog(); }, true);
    AddButton(
        "Error日志", [] { platform::Log::Error("Log Error!"); }, false);
    AddButton(
        "插屏测试", [] { Handlers::AdHandler::Show(SDK::AD::AdIdentify::NewGame, Handlers::EInterType::Refresh); },
        false);
    AddButton(
        "原生插屏测试", [] { MobileApp::MobileAd::Load2ShowAd(2, ""); }, false);
    AddLine([] { return std::string("--------------------辅助工具--------------------"); });
    AddInput(
        "加载牌局",
        [](const std::string& text) {
            // AddInput counts any text as taken, so the dialog closes after this toast too.
            if (IsBlank(text)) {
                Toast::ShowTips("牌局不能为空！");
                return;
            }
            auto* game = ClassicGame::Running();
            if (!game) return;
            auto& levels = LevelManager::Instance();
            // The order matters: the deal in play is ended as a loss, then the seed is loaded, and
            // only then is the start parameter read, so that it belongs to the new deal.
            levels.OnClassicLose(SDK::Track::CoreExts::EGameEndSource::NewGame, true);
            levels.StartClassicGameBySeedId(std::string(Trim(text)));
            game->Start(levels.GetStartParam());
        },
        true);
    AddInput(
        "加载远程牌局",
        [](const std::string& text) {
            if (IsBlank(text)) {
                Toast::ShowTips("链接不能为空!");
                return;
            }
            // The routine gets its own copy of the address and uses nothing of the dialog, so it
            // can go on after the dialog closes.
            platform::Routines::Instance().Start(RemoteMapHelper::StartRemoteGame(std::string(Trim(text))));
        },
        true);
    AddLine([] { return std::string("----------------------------------------------"); });
    AddIntInput(
        "NewGame新局", 0, 1000000, [](int count) { GameDataManager::Instance().SetNewGameCount(count); }, true);
    AddLine([] { return std::string("--------------------Journey--------------------"); });
    AddIntInput(
        "：当前关卡", 0, 10000, [](int level) { Journey::SetCurrentActivityLevel(level); }, true);
    AddButton(
        "清除当前活动", [] { Journey::ClearCurrentActivity(); }, true);
    AddButton(
        "清除所有活动", [] { Journey::ClearAllActivity(); }, true);
    AddSwitch("开启简单模式", Journey::easyMode, [](bool on) { Journey::easyMode = on; });
    AddLine([] { return std::string("--------------------Ostrin--------------------"); });
    AddButton(
        "开启", [] { OstrinHandler::SetEnableByDebug(true); }, true);
    AddInput(
        "：速度",
        [](const std::string& text) {
            // The toast repeats these bounds by hand, so change both together. The lower bound
            // keeps timeScale above zero.
            constexpr float kMin = 0.1f, kMax = 100;
            if (auto speed = ParseFloat(text, kMin, kMax))
                OstrinHandler::timeScale = *speed;
            else
                Toast::ShowTips("请输入 0.1 到 100 之间的数");
        },
        false);
    AddLine([] { return std::string("--------------------Pellomar--------------------"); });
    AddButton(
        "胜利", [] { ChangeGameState(EGameState::Success); }, true);
    AddButton(
        "失败", [] { ChangeGameState(EGameState::Failure); }, true);
}

// Needs a list, which OnEnter has checked. A null result is logged here and stays null through the
// callers' casts, so that row is left out and the rest of the panel still builds.
std::shared_ptr<platform::GObject> TestDialog::AddItem(const std::string& itemName) {
    auto item = _listView->AddItemFromPool("ui://" + _pkgName + "/" + itemName);
    if (!item) platform::Log::Error("TestDialog: no item \"" + itemName + "\" in the package " + _pkgName);
    return item;
}

// The closure keeps its own copy of both functions and shares the label, so it does not depend on
// this call's locals. Without a label neither function is called.
void TestDialog::AddLine(std::function<std::string()> func, std::function<std::string()> other) {
    LineEntry entry{std::move(func), std::move(other),
                    std::dynamic_pointer_cast<platform::GLabel>(AddItem("测试分类"))};
    if (!entry.lable) return;
    entry.lable->SetWidth(_listView->Width());
    auto refresh = [entry] {
        std::string text = entry.func();
        // other is empty by default, and calling an empty std::function throws.
        if (entry.other)
            if (std::string more = entry.other(); !more.empty()) text += "\n" + more;
        if (text != entry.lable->Title()) entry.lable->SetTitle(text);
    };
    // Runs once now so the label has text before the first update; it must come before the move
    // below.
    refresh();
    _actions.push_back(std::move(refresh));
}

// Sets the title once and adds no action, so it suits text that does not change while the panel is
// open.
void TestDialog::AddFixedLine(const std::string& title) {
    auto label = std::dynamic_pointer_cast<platform::GLabel>(AddItem("测试分类"));
    if (!label) return;
    label->SetWidth(_listView->Width());
    label->SetTitle(title);
}

void TestDialog::AddButton(const std::string& title, std::function<void()> callback, bool closes) {
    auto button = std::dynamic_pointer_cast<platform::GButton>(AddItem("测试按钮"));
    if (!button) return;
    button->SetTitle(title);
    AddButtonClick(button, [this, callback = std::move(callback), closes] {
        // The callback runs before Close, so a dialog it opens is opened while this one is still
        // up. If it throws, Close is not reached.
        callback();
        if (closes) Close();
    });
}

void TestDialog::AddInput(const std::string& title, std::function<void(const std::string&)> callback, bool closes) {
    AddCheckedInput(
        title,
        [callback = std::move(callback)](const std::string& text) {
            callback(text);
            return true;
        },
        closes);
}

void TestDialog::AddIntInput(const std::string& title, int min, int max, std::function<void(int)> callback,
                             bool closes) {
    AddCheckedInput(
        title,
        [min, max, callback = std::move(callback)](const std::string& text) {
            const auto value = ParseInt(text, min, max);
            if (!value) {
                Toast::ShowTips("请输入 " + std::to_string(min) + " 到 " + std::to_string(max) + " 之间的整数");
                return false;
            }
            callback(*value);
            return true;
        },
        closes);
}

void TestDialog::AddCheckedInput(const std::string& title, std::function<bool(const std::string&)> callback,
                                 bool closes) {
    auto item = std::dynamic_pointer_cast<platform::GComponent>(AddItem("测试按钮输入"));
    if (!item) return;
    auto button = item->FindChild<platform::GButton>("btn");
    auto input = item->FindChild<platform::GTextInput>("n2");
    if (!button || !input) return;
    button->SetTitle(title);
    // The click handler takes the field weakly, so it does not keep the field alive.
    std::weak_ptr<platform::GTextInput> weakInput = input;
    AddButtonClick(button, [this, weakInput, callback = std::move(callback), closes] {
        auto field = weakInput.lock();
        // The callback comes first in the condition, so it runs whatever closes says. A field that
        // is gone reads as empty text, which the callbacks must handle.
        if (callback(field ? field->Text() : std::string()) && closes) Close();
    });
}

void TestDialog::AddSwitch(const std::string& title, bool state, std::function<void(bool)> callback) {
    auto button = std::dynamic_pointer_cast<platform::GButton>(AddItem("测试按钮开关"));
    if (!button) return;
    button->SetTitle(title);
    platform::Controller* page = button->GetController("switch");
    if (page) page->SetSelectedPage(state ? "on" : "off");
    // Copies of the click closure share this flag, and the const lambda can change it through the
    // pointer.
    auto current = std::make_shared<bool>(state);
    AddButtonClick(button, [page, current, callback = std::move(callback)] {
        *current = !*current;
        // Starting from true, the first click stores false, shows "off" and passes false on.
        // Without a controller only the page change is skipped.
        if (page) page->SetSelectedPage(*current ? "on" : "off");
        callback(*current);
    });
}

}  // namespace Utils::DebugTool
