/*
 * Builds the loading page and its consent dialog from a UI package and checks that the program
 * classes find their parts. SetUp registers the pictures, the language table and the package
 * before it binds the classes, and TearDown takes the bindings away again. One test reads the log
 * to see that nothing was missing, another loads a deliberately faulty package and expects the
 * gaps to be logged, and the last follows the light of the progress bar while the dialog covers
 * the page.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/config/LanguageRow.h"
#include "core/lang/LanguageMgr.h"
#include "platform/gui/GRoot.h"
#include "platform/gui/Transition.h"
#include "platform/gui/UIObjectFactory.h"
#include "platform/gui/UIPackage.h"
#include "support/ShippedConfig.h"
#include "ui/UiFixture.h"
#include "ui/loading/LoadingBinder.h"
#include "ui/loading/UI_LoadingPage.h"
#include "ui/loading/UI_LoadingPrivacyDialog.h"
#include "ui/loading/UI_WindowSmall.h"

namespace {

using Gen::UIBinding::Loading::LoadingBinder;
using Gen::UIBinding::Loading::UI_LoadingPage;
using Loading::UI_LoadingPrivacyDialog;
using Loading::UI_WindowSmall;

// The loading package's items with their program classes, as the loading sequence makes them.
class LoadingBindingTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        files["Loading_Bg.png"] = PhotoPng();
        files["Loading_Title.png"] = PhotoPng();
        LanguageMgr::Instance().InitConfigDict(LoadShippedTable<std::vector<LanguageRow>>("language_config"));
        ASSERT_TRUE(AddPackage(std::string(KLONDIKE_SOURCE_DIR) + "/assets/ui/Loading.json"));
        LoadingBinder::BindAll();
    }
    void TearDown() override {
        // The extensions belong to the factory and not to the fixture, so without this they would
        // carry over into the next test of the process.
        platform::UIObjectFactory::ClearExtensions();
        UiFixture::TearDown();
    }
};

TEST_F(LoadingBindingTest, ThePackageItemsBindEveryPart) {
    auto page = UI_LoadingPage::CreateInstance();
    ASSERT_NE(page, nullptr);
    EXPECT_NE(page->m_MainProgress, nullptr);
    EXPECT_NE(page->GetChild("mTextBtnNode"), nullptr);

    auto dialog = UI_LoadingPrivacyDialog::CreateInstance();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->m_bg, nullptr);
    EXPECT_NE(dialog->m_bg->m_btnClose, nullptr);
    EXPECT_NE(dialog->m_bg->m_CloseBtn, nullptr);
    EXPECT_NE(dialog->m_bg->m_come, nullptr);
    EXPECT_NE(dialog->m_content, nullptr);
    EXPECT_NE(dialog->m_m_btnYes, nullptr);
    EXPECT_NE(dialog->m_m_btnNo, nullptr);
    EXPECT_NE(dialog->m_come, nullptr);
    // Both links of the consent text are there to be clicked.
    EXPECT_NE(dialog->m_content->Text().find("href='link1'"), std::string::npos);
    EXPECT_NE(dialog->m_content->Text().find("href='link2'"), std::string::npos);
    EXPECT_NE(UI_WindowSmall::CreateInstance(), nullptr);
    // A part that can't be bound is logged with the word Missing, as the faulty dialog below
    // shows, so this also covers parts not checked by name above.
    EXPECT_FALSE(Logged("Missing"));
}

TEST_F(LoadingBindingTest, AFaultyItemIsReportedAndLeftInertWithoutACrash) {
    // A consent dialog of another make: its window is a plain picture and it has no buttons.
    const std::string package = R"({"name": "Broken", "id": "brk00001", "items": [
        {"id": "b1", "name": "Frame", "type": "image", "width": 10, "height": 10, "shape": {"fill": "#ffffff"}},
        {"id": "b2", "name": "Dialog", "type": "component", "width": 100, "height": 100,
         "children": [{"name": "bg", "item": "Frame"}, {"name": "gap", "type": "graph"},
                      {"name": "content", "type": "richtext", "text": "x"}]}]})";
    std::string error;
    ASSERT_NE(platform::UIPackage::AddPackage(package, Resolver(), &error), nullptr) << error;
    // The address is the package id brk00001 followed by the item id b2. It has to be registered
    // before CreateObject runs, or the item would not be made as a UI_LoadingPrivacyDialog and the
    // cast below would give null.
    platform::UIObjectFactory::SetPackageItemExtension<UI_LoadingPrivacyDialog>("ui://brk00001b2");

    auto dialog =
        std::dynamic_pointer_cast<UI_LoadingPrivacyDialog>(platform::UIPackage::CreateObject("Broken", "Dialog"));
    ASSERT_NE(dialog, nullptr);
    // Child 0 exists under the right name, but it is an image and not a window, so the field stays
    // null and the child counts as missing.
    EXPECT_EQ(dialog->m_bg, nullptr);
    EXPECT_NE(dialog->m_content, nullptr);
    EXPECT_EQ(dialog->m_m_btnYes, nullptr);
    EXPECT_EQ(dialog->m_m_btnNo, nullptr);
    EXPECT_EQ(dialog->m_come, nullptr);
    // The dialog has three children, numbered 0 to 2. Number 0 has the wrong type, 3 and 4 lie
    // past the end, and there is no transition at all. Child 2, the rich text, is bound as usual.
    for (const char* part : {"Missing child #0", "Missing child #3", "Missing child #4", "Missing transition #0"}) {
        EXPECT_TRUE(Logged(part)) << part;
        EXPECT_TRUE(Logged(std::string(part) + " in ui://Broken/Dialog")) << "the item is named";
    }
}

// Behind the consent dialog the bar's light stands still where it was, so a page waiting for the
// answer draws nothing; it sweeps on from there once the dialog goes.
TEST_F(LoadingBindingTest, TheSweepWaitsBehindTheConsentDialogAndGoesOnFromWhereItStood) {
    auto& root = platform::GRoot::Instance();
    auto page = UI_LoadingPage::CreateInstance();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->m_MainProgress, nullptr);
    root.AddChild(page);
    auto glint = page->m_MainProgress->GetChild("glint");
    ASSERT_NE(glint, nullptr);
    Step(30);
    const float before = glint->X();
    // The light must be under way before the dialog comes, or standing still at its starting place
    // would pass for a pause.
    ASSERT_GT(before, -130.0f) << "mid-pass";

    auto dialog = UI_LoadingPrivacyDialog::CreateInstance();
    ASSERT_NE(dialog, nullptr);
    root.AddChild(dialog);
    Step(120);
    const float covered = glint->X();
    // Exact equality is meant here: a paused sweep doesn't write a new position, so not even a
    // rounding difference may appear.
    EXPECT_EQ(covered, before) << "still for two seconds behind the dialog";

    dialog->Dispose();
    // At 60 steps a second this is 0.2 s, short enough that the light is still on the same pass
    // and its X can be compared with the covered one.
    Step(12);
    EXPECT_GT(glint->X(), covered) << "going on across the bar, not from its start";
    auto* sweep = page->m_MainProgress->GetTransition("sweep");
    ASSERT_NE(sweep, nullptr);
    EXPECT_FALSE(sweep->Paused());
    Step(60);
    EXPECT_TRUE(sweep->Playing()) << "and again after its pass";
}

}  // namespace
