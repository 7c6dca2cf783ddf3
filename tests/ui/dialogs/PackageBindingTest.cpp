/*
 * Checks that the user interface packages still hold what the dialog code looks up by name. One
 * test walks a table of bindings, builds the package item of each row, follows the child path and
 * verifies the type of the object found, or the controller or transition on it. The other builds
 * items by name and checks that they come out as the program's own classes and not as plain
 * components. Start must run first in both, since the items are created from the packages and
 * classes that are set up by then.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/gui/GButton.h"
#include "platform/gui/GList.h"
#include "platform/gui/GLoader.h"
#include "platform/gui/GTextField.h"
#include "platform/gui/UIPackage.h"
#include "support/LogCapture.h"
#include "ui/dialogs/DialogStart.h"
#include "ui/dialogs/guide/GuideMoveAnimationUI.h"
#include "ui/dialogs/settings/StatisticsInfoUI.h"
#include "ui/dialogs/settings/StatisticsPanel.h"
#include "ui/dialogs/settings/module/Setting_Exterior.h"
#include "ui/dialogs/settings/module/Setting_Information.h"
#include "ui/dialogs/settings/module/Setting_Perferences.h"
#include "ui/dialogs/settings/module/Setting_VisualStyle.h"

namespace {

using platform::GComponent;
using platform::GObject;
namespace Settings = Managers::UI::Dialogs::Settings;
namespace Module = Managers::UI::Dialogs::Settings::Module;

// What a row expects at its path. The first six values are about the object itself, the last two
// about something named that belongs to it.
enum class Kind { Object, Component, Button, Text, Loader, List, Controller, Transition };

// One expected lookup. For example, {"Settings/Setting_Exterior", "TabDrawCard", Kind::Controller,
// "Draw"} builds Setting_Exterior from the Settings package, finds its child TabDrawCard and asks
// that child for a controller named Draw.
struct Binding {
    const char* item;  // package/item
    std::string path;  // dotted child path; "" for the item itself
    Kind kind;
    // Stays empty for the other kinds, which is why most rows of the table can leave it out.
    std::string name = {};  // of a controller or a transition on the object at the path
};

// A dynamic cast, so classes derived from T pass as well and a null object gives false. As a plain
// function template it can also be stored in the case table of the second test.
template <class T>
bool Is(const std::shared_ptr<GObject>& object) {
    return std::dynamic_pointer_cast<T>(object) != nullptr;
}

// Every child, controller and transition the settings, statistics, style, reset and guide screens bind
// by name, as their packages hold them.
std::vector<Binding> Bindings() {
    // Names are spelled exactly as the packages have them, odd spellings included, because the
    // lookup is by string. A path may occur in several rows when more than one thing is expected
    // of it: TapSettingDrawCard must be a component and must also carry the Draw controller.
    std::vector<Binding> rows = {
        {"Dialog/ResetDialog", "Button_Reset", Kind::Object},
        {"Dialog/ResetDialog", "Button_Cancel", Kind::Object},
        {"Dialog/ResetDialog", "WindowSmall.Button_Close", Kind::Object},
        {"Settings/SettingsPanel", "StastisiticsPanel", Kind::Component},
        {"Settings/SettingsPanel", "ListView_Setting", Kind::List},
        {"Settings/SettingsPanel", "Button_Back", Kind::Button},
        {"Settings/SettingsPanel", "Button_TestDialog", Kind::Object},
        {"Settings/SettingsPanel", "BannerTarget", Kind::Object},
        {"Settings/SettingsPanel", "", Kind::Transition, "EnterStastisitics"},
        {"Settings/SettingsPanel", "", Kind::Transition, "ExitStastisitics"},
        {"Settings/SettingsPanel", "", Kind::Transition, "come"},
        {"Settings/SettingsPanel", "", Kind::Transition, "out"},
        {"Settings/SettingList", "Setting_Exterior", Kind::Component},
        {"Settings/SettingList", "Setting_Perferences", Kind::Component},
        {"Settings/SettingList", "Setting_Information", Kind::Component},
        {"Settings/SettingList", "Setting_VisualStyle", Kind::Component},
        {"Settings/StatisticsPanel", "ListView_Draw", Kind::List},
        {"Settings/StatisticsPanel", "TapSettingDrawCard", Kind::Component},
        {"Settings/StatisticsPanel", "TapSettingDrawCard.Button_Draw1", Kind::Button},
        {"Settings/StatisticsPanel", "TapSettingDrawCard.Button_Draw3", Kind::Button},
        {"Settings/StatisticsPanel", "TapSettingDrawCard", Kind::Controller, "Draw"},
        {"Settings/StatisticsPanel", "Button_Back", Kind::Button},
        {"Settings/StatisticsPanel", "BannerTarget", Kind::Object},
        {"Settings/StatisticsPair", "StatisticsIDraw1", Kind::Component},
        {"Settings/StatisticsPair", "StatisticsIDraw3", Kind::Component},
        {"Settings/StatisticsPair", "", Kind::Controller, "TapDrawState"},
        {"Settings/StatisticsInfoUI", "Button_Reset", Kind::Button},
        {"Settings/Setting_Exterior", "TabDrawCard", Kind::Component},
        {"Settings/Setting_Exterior", "TabDrawCard.Button_Draw1", Kind::Button},
        {"Settings/Setting_Exterior", "TabDrawCard.Button_Draw3", Kind::Button},
        {"Settings/Setting_Exterior", "TabDrawCard", Kind::Controller, "Draw"},
        {"Settings/Setting_Exterior", "TabDrawCard", Kind::Transition, "come"},
        {"Settings/Setting_Exterior", "TabDrawCard", Kind::Transition, "back"},
        {"Settings/Setting_Exterior", "Button_Style", Kind::Button},
        {"Settings/Setting_Exterior", "Button_Statistics", Kind::Button},
        {"Settings/Setting_Information", "Button_HowToPlay", Kind::Button},
        {"Settings/Setting_Information", "Button_TermofService", Kind::Button},
        {"Settings/Setting_Information", "Button_PrivacyPolicy", Kind::Button},
        {"Style/StylePanel", "ListView_StyleAll", Kind::List},
        {"Style/StylePanel", "ListView_StyleAll", Kind::Component},
        {"Style/StylePanel", "Button_Back", Kind::Button},
        {"Style/StylePanel", "BannerTarget", Kind::Object},
        {"Style/StyleConfirmPanel", "Loader_GameBg", Kind::Loader},
        {"Style/StyleConfirmPanel", "LicensingFlip.Loader_Back", Kind::Loader},
        {"Style/StyleConfirmPanel", "StylePlayingArea.Loader_KWatermark", Kind::Loader},
        {"Style/StyleConfirmPanel", "Button_Exit", Kind::Button},
        {"Style/StyleConfirmPanel", "Button_Use", Kind::Button},
        {"Style/StyleConfirmPanel", "", Kind::Controller, "Adapter"},
        {"Guide/GuideDialog", "Button_Skip", Kind::Button},
        {"Guide/GuideDialog", "Layout", Kind::Component},
        {"Guide/GuideDialog", "Layout.Text_Layout", Kind::Text},
        {"Guide/GuideDialog", "Layout.Text_Content", Kind::Text},
        {"Guide/GuideDialog", "Layout.NextPage.Button_Next", Kind::Button},
        {"Guide/GuideDialog", "Layout.NextPage.Button_Play", Kind::Button},
        {"Guide/GuideDialog", "Layout.NextPage.Button_Back", Kind::Button},
        {"Guide/GuideDialog", "Layout.NextPage.Text_StepNumber", Kind::Text},
        {"Guide/GuideDialog", "", Kind::Controller, "GuideStep"},
        {"Guide/GuideDialog", "", Kind::Controller, "Adapter"},
        {"Guide/GuideDialog", "GuideExcavateUI", Kind::Component},
        {"Guide/GuideDialog", "GuideExcavateUI", Kind::Controller, "Direction"},
        {"Guide/GuideDialog", "GuideMoveAnimationUI", Kind::Component},
        {"Guide/GuideMoveAnimationUI", "MoveAnimationPoker", Kind::Controller, "MoveAnimtion"},
        {"Guide/GuideMoveAnimationUI", "MoveAnimationPoker", Kind::Controller, "IsEnoughFront"},
    };
    // Takes the labels from the class itself, so a label added there is checked here without a
    // change to this table.
    for (const char* label : Settings::StatisticsInfoUI::ValueLabels)
        rows.push_back({"Settings/StatisticsInfoUI", std::string(label) + ".Text_value", Kind::Text});
    // Each switch gives two rows, one for the button and one for the IsOn controller on it, so
    // these seven names add fourteen rows.
    for (const char* name : {"Button_SoundEffect", "Button_ShockEffect", "Button_TapToMove", "Button_QuickPlay",
                             "Button_AutoComplete", "Button_AutoHints", "Button_GameOverPrompts"}) {
        rows.push_back({"Settings/Setting_Perferences", name, Kind::Button});
        rows.push_back({"Settings/Setting_Perferences", name, Kind::Controller, "IsOn"});
    }
    // The same pair of rows for the five switches of the other module.
    for (const char* name :
         {"Button_ShowScore", "Button_ShowTime", "Button_ShowCardCounts", "Button_Lefthanded", "Button_SkipWinning"}) {
        rows.push_back({"Settings/Setting_VisualStyle", name, Kind::Button});
        rows.push_back({"Settings/Setting_VisualStyle", name, Kind::Controller, "IsOn"});
    }
    // The three cards are separate items with the same inner names; the Style controller sits on
    // the card itself, hence the empty path.
    for (const char* card : {"Style/StyleCardNormal", "Style/StyleCardNight", "Style/StyleCardEye"}) {
        rows.push_back({card, "Button_View", Kind::Button});
        rows.push_back({card, "", Kind::Controller, "Style"});
    }
    for (const char* face : {"Loader_Diamond_6", "Loader_Heart_4", "Loader_Diamond_13", "Loader_Spade_7",
                             "Loader_Club_12", "Loader_Heart_9", "Loader_Club_4"})
        rows.push_back({"Style/StyleConfirmPanel", std::string("StylePlayingArea.") + face, Kind::Loader});
    // Counts from 1 and includes 21, giving Loader_Back1 to Loader_Back21. The unnumbered
    // Loader_Back in the table above is a different child, under LicensingFlip.
    for (int i = 1; i <= 21; ++i)
        rows.push_back({"Style/StyleConfirmPanel", "StylePlayingArea.Loader_Back" + std::to_string(i), Kind::Loader});
    // The icon is looked up inside each of Receiving1 to Receiving4, so a missing parent fails the
    // row too.
    for (int i = 1; i <= 4; ++i)
        rows.push_back({"Style/StyleConfirmPanel", "Receiving" + std::to_string(i) + ".icon", Kind::Loader});
    // Both screens own transitions with these four names, one for each pairing of orientation and
    // hand.
    for (const char* layout :
         {"Vertical_LeftMode", "Vertical_RightMode", "Horizontal_LeftMode", "Horizontal_RightMode"}) {
        rows.push_back({"Style/StyleConfirmPanel", "", Kind::Transition, layout});
        rows.push_back({"Guide/GuideDialog", "", Kind::Transition, layout});
    }
    // Steps 3 and 4 have one demonstration per orientation; steps 5 and 6 also differ by hand,
    // which makes twelve in all.
    for (const char* demo :
         {"Step3_VerticalMovePoker6", "Step3_HorizontalMovePoker6", "Step4_VerticalMovePokerK",
          "Step4_HorizontalMovePokerK", "Step5_FilpPoker_VerticalLeft", "Step5_FilpPoker_VerticalRight",
          "Step5_FilpPoker_HorizontalLeft", "Step5_FilpPoker_HorizontalRight", "Step6_UsingMove8_VerticalRight",
          "Step6_UsingMove8_HorizontalRight", "Step6_UsingMove8_VerticalLeft", "Step6_UsingMove8_HorizontalLeft"})
        rows.push_back({"Guide/GuideMoveAnimationUI", "", Kind::Transition, demo});
    return rows;
}

class PackageBindingTest : public DialogStart {};

// Builds a fresh object for every row, so no row depends on what an earlier one did. A missing
// object ends the test at once because the later checks need it, while a wrong object type is only
// recorded and the walk goes on.
TEST_F(PackageBindingTest, EveryBoundChildExistsWithItsKind) {
    ASSERT_NO_FATAL_FAILURE(Start());
    for (const Binding& row : Bindings()) {
        const std::string item = row.item;
        // Puts the item, path and name into any failure message; without it a failure in this loop
        // would not tell which row it came from.
        SCOPED_TRACE(item + " " + row.path + " " + row.name);
        // "Dialog/ResetDialog" has its slash at index 6, so the package is "Dialog" and the item
        // is "ResetDialog".
        const auto slash = item.find('/');
        auto root = std::dynamic_pointer_cast<GComponent>(
            platform::UIPackage::CreateObject(item.substr(0, slash), item.substr(slash + 1)));
        ASSERT_NE(root, nullptr);
        // An empty path means the item itself, so it bypasses the child lookup. The explicit
        // shared_ptr<GObject> gives both branches of the conditional a common type.
        const auto object = row.path.empty() ? std::shared_ptr<GObject>(root) : root->GetChildByPath(row.path);
        ASSERT_NE(object, nullptr) << "missing";
        // Null when the object is not a component. That is no failure yet, since for kinds such as
        // Text or Loader it does not matter.
        const auto component = std::dynamic_pointer_cast<GComponent>(object);
        switch (row.kind) {
        // Nothing more to check: the object was already found to exist.
        case Kind::Object: break;
        case Kind::Component: EXPECT_TRUE(component); break;
        case Kind::Button: EXPECT_TRUE(Is<platform::GButton>(object)); break;
        case Kind::Text: EXPECT_TRUE(Is<platform::GTextField>(object)); break;
        case Kind::Loader: EXPECT_TRUE(Is<platform::GLoader>(object)); break;
        case Kind::List: EXPECT_TRUE(Is<platform::GList>(object)); break;
        case Kind::Controller:
            // Controllers and transitions are reached through a component, so this must hold
            // before the pointer is used.
            ASSERT_TRUE(component);
            EXPECT_NE(component->GetController(row.name), nullptr);
            break;
        case Kind::Transition:
            ASSERT_TRUE(component);
            EXPECT_NE(component->GetTransition(row.name), nullptr);
            break;
        }
        // The object was created for this row alone and is released before the next one is built.
        root->Dispose();
    }
}

// Guards the link between package items and program classes. If an item came out as a plain
// component, casts to its class would give null even though all its children exist.
TEST_F(PackageBindingTest, ItemsBuildAsTheirProgramClasses) {
    ASSERT_NO_FATAL_FAILURE(Start());
    struct Case {
        const char* item;
        // Holds an instance of Is for the expected class, which lets one loop check items of
        // unrelated types.
        std::function<bool(const std::shared_ptr<GObject>&)> is;
    };
    const Case cases[] = {
        {"StatisticsPanel", Is<Settings::StatisticsPanel>},
        {"StatisticsInfoUI", Is<Settings::StatisticsInfoUI>},
        {"Setting_Exterior", Is<Module::Setting_Exterior>},
        {"Setting_Perferences", Is<Module::Setting_Perferences>},
        {"Setting_VisualStyle", Is<Module::Setting_VisualStyle>},
        {"Setting_Information", Is<Module::Setting_Information>},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        auto object = platform::UIPackage::CreateObject("Settings", c.item);
        EXPECT_TRUE(c.is(object));
        // A failed creation is already reported by the check above, as the cast of null is false;
        // the guard only keeps the loop going to the remaining items.
        if (object) object->Dispose();
    }
    auto demo = platform::UIPackage::CreateObject("Guide", "GuideMoveAnimationUI");
    EXPECT_TRUE(Is<Managers::UI::Dialogs::Guide::GuideMoveAnimationUI>(demo));
    // The streamed message is evaluated only when the check fails, and then the list has at least
    // one entry, so front() is valid.
    EXPECT_TRUE(start.Errors().empty()) << start.Errors().front();
}

}  // namespace
