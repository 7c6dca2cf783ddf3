/*
 * Checks choosing a card style through the dialogs, from the style list to the preview and on to
 * the table. The parameterised tests run once for each of the three styles and start from the
 * normal one. They separate three steps: tapping a card only moves the mark, the view button opens
 * a preview, and only the preview's use button stores the style and raises the CardStyle event.
 * The fixture listens on the event bus and counts those events in restyled. A last test starts
 * from a stored number that matches no style.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/event/EventBinding.h"
#include "core/event/EventBus.h"
#include "core/event/SettingEvent.h"
#include "core/style/StyleConfig.h"
#include "platform/gui/Controller.h"
#include "platform/gui/GLoader.h"
#include "platform/json/TextFormat.h"
#include "support/CaseName.h"
#include "ui/dialogs/DialogStart.h"
#include "ui/dialogs/settings/module/Setting_Exterior.h"
#include "ui/dialogs/style/StyleConfirmPanel.h"
#include "ui/dialogs/style/StylePanel.h"
#include "ui/pages/PlayPageComs/BackgroundButton.h"
#include "view/GameView.h"
#include "view/area/TableauView.h"
#include "view/card/CardView.h"

namespace {

using namespace Managers::UI::Dialogs::Style;

// Holds pointers to members, so that one test body can reach the right card and view button of
// whichever panel is open, as in (*list).*c.card.
struct StyleCase {
    const char* name;
    StyleMode mode;
    std::shared_ptr<platform::GComponent> StylePanel::*card;
    std::shared_ptr<platform::GButton> StylePanel::*view;
    const char* kingOfHearts;
};
// gtest finds this by argument-dependent lookup and prints the case name in messages, where it
// would otherwise dump the bytes of the struct.
void PrintTo(const StyleCase& c, std::ostream* os) { *os << c.name; }

const StyleCase kStyles[] = {
    {"normal", StyleMode::Base, &StylePanel::com_Normal, &StylePanel::button_Normal, "ui://Common/FrontHeart13_##"},
    {"night", StyleMode::Night, &StylePanel::com_Night, &StylePanel::button_Night, "ui://Common/FrontHeart_Night_13"},
    {"eye", StyleMode::Eye, &StylePanel::com_Eye, &StylePanel::button_Eye, "ui://Common/FrontHeart_huyan_13"},
};

// Packs the three marks into one string in the order normal, night, eye, using the first letter of
// each controller's page. "FTF" means only night is marked; a missing controller shows as "?"
// instead of crashing the test.
std::string Marks(const StylePanel& list) {
    std::string marks;
    for (const auto* controller : {list.normalController, list.nightController, list.eyeController})
        marks += controller ? controller->SelectedPage().substr(0, 1) : "?";
    return marks;
}

// DialogStart is already a gtest fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class StylePanelTest : public DialogStart, public ::testing::WithParamInterface<StyleCase> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(Start());
        // Registered after Start, so events raised while the game starts are not counted. The
        // handler captures this, and the binding is a member so that it lives as long as the
        // counter it writes to.
        binding = std::make_unique<EventBinding<SettingEvent>>([this](SettingEvent e) {
            if (e.MSG == ESettingEvent::CardStyle) ++restyled;
        });
        EventBus<SettingEvent>::Register(*binding);
    }
    void TearDown() override { EventBus<SettingEvent>::Deregister(*binding); }

    std::shared_ptr<StylePanel> OpenStyles() {
        auto settings = OpenSettings();
        EXPECT_NE(settings, nullptr);
        if (!settings) return nullptr;
        TapOn(settings->exterior->button_Style);
        Wait(0.3f);
        return Showing<StylePanel>();
    }
    static std::string TableBackground() {
        return GameStart::Page()->gamePanelRef()->ButtonBackground->MainButton->Url();
    }

    std::unique_ptr<EventBinding<SettingEvent>> binding;
    int restyled = 0;
};

TEST_P(StylePanelTest, PreviewThenUseRestylesTheTableAndClosesEveryDialog) {
    const StyleCase& c = GetParam();
    auto list = OpenStyles();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Marks(*list), "TFF") << "the current style is marked";

    TapOn((*list).*c.card);
    // For the normal style the tapped card is the one already marked, and the mark has to stay
    // there.
    const std::string marked = c.mode == StyleMode::Base ? "TFF" : c.mode == StyleMode::Night ? "FTF" : "FFT";
    EXPECT_EQ(Marks(*list), marked);
    EXPECT_EQ(SettingDataManger::Instance().Style(), static_cast<int>(StyleMode::Base)) << "a mark applies nothing";
    EXPECT_EQ(restyled, 0);

    TapOn((*list).*c.view);
    Wait(0.3f);
    auto preview = Showing<StyleConfirmPanel>();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->styleMode, c.mode);
    EXPECT_EQ(preview->loader_GameBg->Url(), StyleConfig::Get(StyleConfig::GameBgDictionary, c.mode));
    EXPECT_EQ(preview->loader_KWatermark->Url(), StyleConfig::Get(StyleConfig::KWaterMarkBgDictionary, c.mode));
    // The size is asserted before the loop because an empty list would pass the checks inside it
    // without making one.
    ASSERT_EQ(preview->loader_PokerBacks.size(), 21u);
    for (const auto& back : preview->loader_PokerBacks) {
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->Url(), StyleConfig::Get(StyleConfig::PokerBackSuitDictionary, c.mode));
    }
    ASSERT_EQ(preview->loader_AWatermarks.size(), 4u);
    for (const auto& mark : preview->loader_AWatermarks) {
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->Url(), StyleConfig::Get(StyleConfig::AWatermarkDictionary, c.mode));
    }
    EXPECT_EQ(preview->loader_diamond_13->Url(),
              std::string(c.kingOfHearts).replace(std::string(c.kingOfHearts).find("Heart"), 5, "Diamond"));

    TapOn(preview->button_Use);
    Wait(0.6f);
    EXPECT_FALSE(DialogManager::instance().hasAnyDialog());
    EXPECT_EQ(Showing<SettingsPanel>(), nullptr);
    EXPECT_EQ(SettingDataManger::Instance().Style(), static_cast<int>(c.mode));
    // Exactly one event, also for the normal case, where the stored number does not change.
    EXPECT_EQ(restyled, 1);
    EXPECT_EQ(TableBackground(), StyleConfig::Get(StyleConfig::GameBgDictionary, c.mode));
    EXPECT_FALSE(Paused()) << "the closed settings screen resumed the hand";

    // The cards on the table take the style's back.
    const auto& column = GameStart::View()->GetTableauView()->GetFaceUpCards()[6];
    ASSERT_FALSE(column.empty());
    const auto& card = *column.back();
    const auto back = card.FindChild<platform::GLoader>("icon_bg");
    const auto face = card.FindChild<platform::GLoader>("icon_front");
    ASSERT_NE(back, nullptr);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(back->Url(), StyleConfig::Get(StyleConfig::PokerBackSuitDictionary, c.mode));
    // The style gives a pattern that is filled with suit name and rank, so the expected address
    // follows whatever card was dealt here.
    EXPECT_EQ(face->Url(),
              platform::Format(StyleConfig::Get(StyleConfig::PokerSuitDictionary, c.mode),
                               SuitName(card.GetPokerCard().Suit), static_cast<int>(card.GetPokerCard().Rank)));
}

TEST_P(StylePanelTest, ExitFromThePreviewKeepsTheMarkAndTheStyle) {
    const StyleCase& c = GetParam();
    auto list = OpenStyles();
    ASSERT_NE(list, nullptr);
    // Goes straight to the view button without tapping the card, so the mark has to stay on normal
    // for night and eye too.
    TapOn((*list).*c.view);
    Wait(0.3f);
    auto preview = Showing<StyleConfirmPanel>();
    ASSERT_NE(preview, nullptr);
    TapOn(preview->button_Exit);
    Wait(0.3f);
    EXPECT_EQ(Showing<StyleConfirmPanel>(), nullptr);
    // Compared with the earlier pointer: the list stayed open under the preview and was not built
    // anew.
    EXPECT_EQ(Showing<StylePanel>(), list);
    EXPECT_EQ(Marks(*list), "TFF");
    EXPECT_EQ(restyled, 0);
    EXPECT_EQ(SettingDataManger::Instance().Style(), static_cast<int>(StyleMode::Base));

    TapOn(list->button_Exit);
    Wait(0.3f);
    EXPECT_EQ(Showing<StylePanel>(), nullptr);
    EXPECT_NE(Showing<SettingsPanel>(), nullptr) << "back on the settings screen";
}

// Two test bodies times three styles gives six runs.
INSTANTIATE_TEST_SUITE_P(Styles, StylePanelTest, ::testing::ValuesIn(kStyles), CaseName());

}  // namespace

namespace {

// Separate from StylePanelTest because this test runs once and has no StyleCase to read.
class DamagedStyleTest : public DialogStart {};

TEST_F(DamagedStyleTest, AStoredStyleOutsideTheThreeMarksNoCardAndTheTableFallsBackToNormal) {
    ASSERT_NO_FATAL_FAILURE(Start());
    Settings().CardStyle = 42;  // a damaged settings file
    // Raised by hand so that the table picks its background again from the damaged number.
    EventBus<SettingEvent>::Raise(SettingEvent::CardStyle());
    EXPECT_EQ(GameStart::Page()->gamePanelRef()->ButtonBackground->MainButton->Url(),
              StyleConfig::Get(StyleConfig::GameBgDictionary, StyleMode::Base));

    auto settings = OpenSettings();
    ASSERT_NE(settings, nullptr);
    TapOn(settings->exterior->button_Style);
    Wait(0.3f);
    auto list = Showing<StylePanel>();
    ASSERT_NE(list, nullptr);
    // 42 equals none of the three modes, so no card is marked, yet the list still opens and can be
    // used.
    EXPECT_EQ(Marks(*list), "FFF");
    TapOn(list->button_Night);
    Wait(0.3f);
    auto preview = Showing<StyleConfirmPanel>();
    ASSERT_NE(preview, nullptr);
    TapOn(preview->button_Use);
    Wait(0.6f);
    EXPECT_EQ(Settings().CardStyle, static_cast<int>(StyleMode::Night)) << "a good style mends the setting";
}

}  // namespace
