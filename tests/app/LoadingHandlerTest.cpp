#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/LoadingHandler.h"
#include "core/base/BaseMaster.h"
#include "core/bridge/MobileConst.h"
#include "core/data/SaveManager.h"
#include "platform/engine/App.h"
#include "platform/engine/FileIO.h"
#include "platform/engine/Preferences.h"
#include "platform/gui/GButton.h"
#include "platform/gui/GRoot.h"
#include "platform/gui/GTextField.h"
#include "platform/gui/Transition.h"
#include "support/CaseName.h"
#include "support/GameStart.h"
#include "support/RecordingBridge.h"
#include "ui/loading/UI_LoadingPage.h"

namespace {

using Gen::UIBinding::Loading::UI_LoadingPage;

platform::Preferences& Prefs() { return platform::Preferences::Instance(); }

std::shared_ptr<UI_LoadingPage> LoadingPage() {
    for (const auto& child : platform::GRoot::Instance().Children())
        if (auto page = std::dynamic_pointer_cast<UI_LoadingPage>(child))
            if (!page->IsDisposed()) return page;
    return nullptr;
}

// The start of a player who has never got through loading, headless, with the consent dialog
// answered by taps on its buttons.
class LoadingTest : public ::testing::Test {
protected:
    GameManager& Begin() { return start.Begin(540, 960); }

    // Steps until the consent dialog shows; the frames it took, or -1.
    int StepUntilAsked(int frameBound = 300) {
        return GameStart::StepUntil([] { return GameStart::ConsentDialog() != nullptr; }, frameBound);
    }
    static void Answer(bool yes) {
        auto dialog = GameStart::ConsentDialog();
        ASSERT_NE(dialog, nullptr);
        const auto& button = yes ? dialog->m_m_btnYes : dialog->m_m_btnNo;
        ASSERT_NE(button, nullptr);
        GameStart::Tap(GameStart::CentreOf(*button));
    }
    // The value under the key in the preferences as written to the data directory.
    std::optional<int> Stored(const std::string& key) const {
        const auto file = nlohmann::json::parse(
            platform::ReadFile(start.DataDirectory() / platform::Preferences::FileName).value_or(""), nullptr, false);
        if (!file.is_object() || !file.contains(key) || !file[key].is_number_integer()) return std::nullopt;
        return file[key].get<int>();
    }

    GameStart start{GameStart::Consent::AsNewPlayer};
};

TEST_F(LoadingTest, WithTheRemoteValueOffTheStartRunsThroughAndRemembersIt) {
    RecordingBridge::Install().RemoteInt("pp_popup_turn", 0);
    Begin();
    ASSERT_GE(start.StepUntilDealt(), 0);
    EXPECT_EQ(GameStart::ConsentDialog(), nullptr);
    EXPECT_EQ(Prefs().GetInt(LoadingHandler::AgreePrivacyCheck), 1);
    EXPECT_FALSE(Prefs().HasKey(LoadingHandler::AgreePrivacyCheck_DM));
    EXPECT_EQ(Stored(LoadingHandler::AgreePrivacyCheck), 1);
}

TEST_F(LoadingTest, YesIsRememberedAndLoadingEndsOnTheNextFrame) {
    auto& manager = Begin();
    ASSERT_GE(StepUntilAsked(), 0);
    // Asked at the last step: the tables, the packages and the deal state are in place behind it.
    EXPECT_NE(LoadingPage(), nullptr);
    EXPECT_TRUE(SaveManager::Instance().InGameSaveData.SeedId.has_value());
    GameStart::Step(30);
    EXPECT_FALSE(manager.IsReady()) << "loading waits for the answer";

    Answer(true);
    EXPECT_EQ(GameStart::ConsentDialog(), nullptr);
    EXPECT_EQ(Prefs().GetInt(LoadingHandler::AgreePrivacyCheck_DM, -1), 1);
    EXPECT_EQ(Stored(LoadingHandler::AgreePrivacyCheck_DM), 1) << "saved at once";
    GameStart::Step();
    EXPECT_TRUE(manager.IsReady());
    EXPECT_EQ(LoadingPage(), nullptr) << "the page goes with the loading";
    EXPECT_EQ(Prefs().GetInt(LoadingHandler::AgreePrivacyCheck), 1);
    EXPECT_GE(start.StepUntilDealt(), 0);
    EXPECT_FALSE(platform::App::Instance().QuitRequested());
    for (const auto& error : start.Errors()) ADD_FAILURE() << error;
}

TEST_F(LoadingTest, NoStoresTheAnswerAndQuitsWithoutEnteringTheGame) {
    auto& manager = Begin();
    ASSERT_GE(StepUntilAsked(), 0);
    Answer(false);
    EXPECT_TRUE(platform::App::Instance().QuitRequested());
    EXPECT_EQ(GameStart::ConsentDialog(), nullptr);
    EXPECT_EQ(Prefs().GetInt(LoadingHandler::AgreePrivacyCheck_DM, -1), 0);
    EXPECT_EQ(Stored(LoadingHandler::AgreePrivacyCheck_DM), 0);
    // Not through loading: the next start asks again.
    EXPECT_FALSE(Prefs().HasKey(LoadingHandler::AgreePrivacyCheck));
    GameStart::Step(5);
    EXPECT_FALSE(manager.IsReady());
}

// The device's language, as the host answers it, and the consent dialog as a player of that
// language reads it.
struct ConsentWording {
    const char* language;
    const char* title;
    const char* content;  // a part of the content text
    const char* yes;
    const char* no;
    const char* loading;
};
void PrintTo(const ConsentWording& wording, std::ostream* os) { *os << wording.language; }

class LoadingLanguageTest : public LoadingTest, public ::testing::WithParamInterface<ConsentWording> {};

TEST_P(LoadingLanguageTest, ThePageAndTheConsentDialogReadInTheDevicesLanguage) {
    const ConsentWording& wording = GetParam();
    RecordingBridge::Install().strings[MobileApp::MobileConst::GetLanguageCode()] = wording.language;
    Begin();
    ASSERT_GE(StepUntilAsked(), 0);
    auto dialog = GameStart::ConsentDialog();
    ASSERT_NE(dialog->m_bg, nullptr);
    EXPECT_EQ(dialog->m_bg->Text(), wording.title);
    ASSERT_NE(dialog->m_bg->GetTextField(), nullptr);
    EXPECT_EQ(dialog->m_bg->GetTextField()->ShownText(), wording.title);
    ASSERT_NE(dialog->m_content, nullptr);
    const std::string content = dialog->m_content->ShownText();
    EXPECT_NE(content.find(wording.content), std::string::npos) << content;
    EXPECT_NE(content.find("href='link1'"), std::string::npos) << content;
    EXPECT_NE(content.find("href='link2'"), std::string::npos) << content;
    for (const auto& [button, text] : {std::pair{dialog->m_m_btnYes, wording.yes}, {dialog->m_m_btnNo, wording.no}}) {
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->Text(), text);
        ASSERT_NE(button->GetTextField(), nullptr);
        EXPECT_EQ(button->GetTextField()->ShownText(), text);
    }
    auto page = LoadingPage();
    ASSERT_NE(page, nullptr);
    auto loading = page->FindChild<platform::GTextField>("t0");
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->ShownText(), wording.loading);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, LoadingLanguageTest,
    ::testing::Values(
        ConsentWording{"en", "Your Privacy", "Please read our <a href='link1'>[color=#2f7a4d]Privacy Policy", "Accept",
                       "Decline", "Loading…"},
        ConsentWording{"fr", "Votre vie privée", "[color=#2f7a4d]politique de confidentialité[/color]", "Accepter",
                       "Refuser", "Chargement…"},
        ConsentWording{"ar", "خصوصيتك", "[color=#2f7a4d]سياسة الخصوصية[/color]", "قبول", "رفض", "جارٍ التحميل…"}),
    [](const ::testing::TestParamInfo<ConsentWording>& wording) { return std::string(wording.param.language); });

// What the preferences hold from earlier starts, whether this start asks, and, when it asks, the
// answer tapped and the consent reported to the Java layer for it: only an answer that differs from
// the stored one is reported.
struct EarlierAnswer {
    const char* name;
    std::optional<int> agreeCheck, answer;
    bool asks;
    bool tapYes = true;
    std::vector<std::string> reported = {};
};
void PrintTo(const EarlierAnswer& answer, std::ostream* os) { *os << answer.name; }

class LoadingEarlierAnswerTest : public LoadingTest, public ::testing::WithParamInterface<EarlierAnswer> {};

TEST_P(LoadingEarlierAnswerTest, OnlyAPlayerNeverThroughLoadingIsAsked) {
    const EarlierAnswer& earlier = GetParam();
    auto& bridge = RecordingBridge::Install();
    bridge.RemoteInt("pp_popup_turn", 1);
    if (earlier.agreeCheck) Prefs().SetInt(LoadingHandler::AgreePrivacyCheck, *earlier.agreeCheck);
    if (earlier.answer) Prefs().SetInt(LoadingHandler::AgreePrivacyCheck_DM, *earlier.answer);
    auto& manager = Begin();
    const int frames =
        GameStart::StepUntil([&manager] { return manager.IsReady() || GameStart::ConsentDialog() != nullptr; }, 300);
    ASSERT_GE(frames, 0);
    EXPECT_EQ(GameStart::ConsentDialog() != nullptr, earlier.asks);
    if (earlier.asks) {
        Answer(earlier.tapYes);
        GameStart::Step();
        EXPECT_EQ(Prefs().GetInt(LoadingHandler::AgreePrivacyCheck_DM, -1), earlier.tapYes ? 1 : 0);
        EXPECT_EQ(Stored(LoadingHandler::AgreePrivacyCheck_DM), earlier.tapYes ? 1 : 0);
    }
    // The consent value of every report, in order.
    std::vector<std::string> reported;
    const std::string prefix = "Set|" + MobileApp::MobileConst::SetUserConsent() + "|";
    for (const auto& call : bridge.calls)
        if (call.rfind(prefix, 0) == 0) reported.push_back(call.substr(prefix.size(), 1));
    EXPECT_EQ(reported, earlier.reported);
    EXPECT_EQ(manager.IsReady(), earlier.tapYes);
    EXPECT_EQ(platform::App::Instance().QuitRequested(), !earlier.tapYes);
}

INSTANTIATE_TEST_SUITE_P(Starts, LoadingEarlierAnswerTest,
                         ::testing::Values(EarlierAnswer{"SecondStart", 1, std::nullopt, false},
                                           EarlierAnswer{"SecondStartAfterYes", 1, 1, false},
                                           EarlierAnswer{"FirstYes", std::nullopt, std::nullopt, true, true, {"1"}},
                                           EarlierAnswer{"FirstNo", std::nullopt, std::nullopt, true, false, {"0"}},
                                           EarlierAnswer{"YesAfterNo", std::nullopt, 0, true, true, {"1"}},
                                           EarlierAnswer{"NoAfterYes", std::nullopt, 1, true, false, {"0"}},
                                           EarlierAnswer{"YesAlreadyGivenButNeverThrough", std::nullopt, 1, true, true},
                                           EarlierAnswer{"NoAlreadyGivenButNeverThrough", std::nullopt, 0, true,
                                                         false}),
                         CaseName());

// The new-day reset runs at step 4, before step 5 restores the deal state; on a later start of the
// same day the counters stay.
class LoadingNewDayTest : public LoadingTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LoadingNewDayTest, TheDailyCountersStartAgainBeforeTheDealIsRestored) {
    const bool newDay = GetParam();
    RecordingBridge::Install().RemoteInt("pp_popup_turn", 0);
    auto& manager = Begin();
    BaseMaster::Session.IsNewDay = newDay;
    auto& saves = SaveManager::Instance();
    saves.GlobalSaveData.RoundToDayNumber = 5;
    saves.PlayerSaveData.TodayPlayCount = 3;

    int resetFrame = -1, restoredFrame = -1, todayAtReset = -1;
    for (int frame = 1; frame <= 200 && !manager.IsReady(); ++frame) {
        GameStart::Step();
        if (resetFrame < 0 && saves.GlobalSaveData.RoundToDayNumber == 0) {
            resetFrame = frame;
            todayAtReset = saves.PlayerSaveData.TodayPlayCount;
        }
        if (restoredFrame < 0 && saves.InGameSaveData.SeedId) restoredFrame = frame;
    }
    ASSERT_TRUE(manager.IsReady());
    ASSERT_GT(restoredFrame, 0);
    if (newDay) {
        ASSERT_GT(resetFrame, 0);
        EXPECT_EQ(todayAtReset, 0);
        // 0.2 s between the two steps.
        EXPECT_EQ(restoredFrame - resetFrame, 12);
    } else {
        EXPECT_EQ(resetFrame, -1);
        EXPECT_EQ(saves.GlobalSaveData.RoundToDayNumber, 5);
        // The first hand of the start counts on top of the day's earlier ones.
        EXPECT_EQ(saves.PlayerSaveData.TodayPlayCount, 4);
    }
}

INSTANTIATE_TEST_SUITE_P(Days, LoadingNewDayTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& day) { return day.param ? "NewDay" : "SameDay"; });

// The loading page shows once the seven frames of tables have passed, and stays for the fixed
// waits: 0.5 s and four times 0.2 s, 78 frames at 60 Hz, and the one frame of the notification
// set-up, when nothing waits for an answer (without a session bus the permission is denied at once).
TEST_F(LoadingTest, ThePageShowsAfterTheTablesAndStaysForTheFixedWaits) {
    RecordingBridge::Install().RemoteInt("pp_popup_turn", 0);
    auto& manager = Begin();
    const int shown = GameStart::StepUntil([] { return LoadingPage() != nullptr; }, 100);
    ASSERT_GT(shown, 0);
    EXPECT_LE(shown, 7) << "shown as soon as the seven frames of tables have passed";
    auto page = LoadingPage();
    EXPECT_FALSE(page->GetChild("mTextBtnNode")->Visible());
    ASSERT_NE(page->m_MainProgress, nullptr);

    // The bar's light keeps sweeping: its 1.2 s pass has started again within the page's time.
    auto* sweep = page->m_MainProgress->GetTransition("sweep");
    ASSERT_NE(sweep, nullptr);
    GameStart::Step(75);
    EXPECT_TRUE(sweep->Playing());
    const int stayed = GameStart::StepUntil([&manager] { return manager.IsReady(); }, 300);
    EXPECT_EQ(75 + stayed, 79);
    EXPECT_TRUE(page->IsDisposed());
}

}  // namespace
