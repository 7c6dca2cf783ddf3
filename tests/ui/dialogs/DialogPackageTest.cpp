/*
 * Checks the "Dialog" UI package against the names the game-flow dialogs look up, then checks how
 * those dialogs behave when the names are gone. The first test walks three tables of expectations,
 * creating a new item for every row and resolving the row's child, controller or transition on it.
 * The second swaps the loaded package for a copy stripped of children, controllers and
 * transitions, opens the dialogs on it one at a time and compares the captured error log with the
 * controls that should be reported missing. A single callback counter runs through that second
 * test, so its order of steps matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/gui/Controller.h"
#include "platform/gui/GButton.h"
#include "platform/gui/GComponent.h"
#include "platform/gui/GTextField.h"
#include "platform/gui/UIPackage.h"
#include "support/LogCapture.h"
#include "ui/dialogs/CompleteDialogRebuild.h"
#include "ui/dialogs/ConditionCompleteDialog.h"
#include "ui/dialogs/DialogFixture.h"
#include "ui/dialogs/NewGameDialogRebuild.h"
#include "ui/dialogs/PlayAnotherDialogRebuild.h"
#include "ui/dialogs/ReplayDialog.h"

namespace {

using namespace Managers::UI::Dialogs;
using Managers::UI::Utils::DialogArgs;

enum class Kind { Object, Component, Button, Text };

// The switch has no default, so a compiler can warn when a new Kind lacks a name. The "?" is
// reached just for a value outside the enumerators.
const char* KindName(Kind kind) {
    switch (kind) {
    case Kind::Object: return "object";
    case Kind::Component: return "component";
    case Kind::Button: return "button";
    case Kind::Text: return "text";
    }
    return "?";
}

// A null object gives false for every kind, because casting a null pointer yields null, so a
// missing child fails in the same way as one of the wrong type. The casts also accept classes
// derived from the one named.
bool IsKind(const std::shared_ptr<platform::GObject>& object, Kind kind) {
    switch (kind) {
    case Kind::Object: return object != nullptr;
    case Kind::Component: return std::dynamic_pointer_cast<platform::GComponent>(object) != nullptr;
    case Kind::Button: return std::dynamic_pointer_cast<platform::GButton>(object) != nullptr;
    case Kind::Text: return std::dynamic_pointer_cast<platform::GTextField>(object) != nullptr;
    }
    return false;
}

// Every child, controller and transition the game-flow dialogs bind by name.
struct Bound {
    const char* item;
    // Dotted path from the item's root, one child name for each level, as GetChildByPath takes it.
    const char* path;
    Kind kind;
};
// Containers have rows of their own ahead of the children inside them, so when a path breaks the
// first failing row shows the level where it broke.
const Bound kChildren[] = {
    {"CompleteDialog", "ResultInfo", Kind::Component},
    {"CompleteDialog", "ResultInfo.VerticalResultInfo", Kind::Component},
    {"CompleteDialog", "ResultInfo.VerticalResultInfo.Text_ScoreNumber", Kind::Text},
    {"CompleteDialog", "ResultInfo.VerticalResultInfo.Text_TimeNumber", Kind::Text},
    {"CompleteDialog", "ResultInfo.VerticalResultInfo.Text_MoveStepNumber", Kind::Text},
    {"CompleteDialog", "ResultInfo.HorizontalResultInfo", Kind::Component},
    {"CompleteDialog", "ResultInfo.HorizontalResultInfo.Text_Score", Kind::Text},
    {"CompleteDialog", "ResultInfo.HorizontalResultInfo.Text_Time", Kind::Text},
    {"CompleteDialog", "ResultInfo.HorizontalResultInfo.Text_Moves", Kind::Text},
    {"CompleteDialog", "ResultInfo.ScoreVerticalNewBest", Kind::Object},
    {"CompleteDialog", "ResultInfo.TimeVerticalNewBest", Kind::Object},
    {"CompleteDialog", "ResultInfo.MoveVerticalNewBest", Kind::Object},
    {"CompleteDialog", "ResultInfo.CompleteDefeat", Kind::Component},
    {"CompleteDialog", "ResultInfo.CompleteDefeat.Text_Defeat", Kind::Text},
    {"CompleteDialog", "Button_NewGame", Kind::Button},
    {"NewGameDialog", "Button_NewGame", Kind::Button},
    {"NewGameDialog", "Button_Replay", Kind::Button},
    {"NewGameDialog", "Button_Cancel", Kind::Button},
    {"NewGameDialog", "Button_Background", Kind::Button},
    {"NewGameDialog", "TabDrawCard", Kind::Component},
    {"NewGameDialog", "TabDrawCard.Button_Draw1", Kind::Button},
    {"NewGameDialog", "TabDrawCard.Button_Draw3", Kind::Button},
    {"PlayAnotherDialog", "Bg", Kind::Component},
    {"PlayAnotherDialog", "Bg.title", Kind::Text},
    {"PlayAnotherDialog", "Button_NewGame", Kind::Button},
    {"PlayAnotherDialog", "Button_NewGame.title", Kind::Text},
    {"PlayAnotherDialog", "Button_GoBack", Kind::Button},
    {"ReplayDialog", "Button_Replay", Kind::Button},
    {"ReplayDialog", "Button_Cancel", Kind::Button},
    {"ReplayDialog", "WindowSmall", Kind::Component},
    {"ReplayDialog", "WindowSmall.Button_Close", Kind::Button},
};

struct BoundController {
    const char* item;
    const char* owner;  // "" for the item itself
    const char* controller;
    // The test selects these pages in turn and reads each one back.
    std::vector<std::string> pages;
};
const BoundController kControllers[] = {
    {"CompleteDialog", "", "IsEnoughAdapter", {"Vertical", "Horizontal"}},
    {"NewGameDialog", "", "IsEnoughAdapter", {"Vertical", "Horizontal"}},
    {"NewGameDialog", "TabDrawCard", "Draw", {"Draw1", "Draw3"}},
    {"PlayAnotherDialog", "", "IsEnoughAdapter", {"Vertical", "Horizontal"}},
};

struct BoundTransition {
    const char* item;
    // As in BoundController, an empty string means the item itself.
    const char* owner;
    const char* transition;
};
// The owner matters here: NewGameDialog and its TabDrawCard both have a transition named "come",
// and the two rows look for different ones.
const BoundTransition kTransitions[] = {
    {"CompleteDialog", "", "Vertical_Come"},
    {"CompleteDialog", "", "Horizontal_Come"},
    {"NewGameDialog", "", "come"},
    {"NewGameDialog", "", "out"},
    {"NewGameDialog", "TabDrawCard", "come"},
    {"NewGameDialog", "TabDrawCard", "back"},
};

// Null comes back both when no object is made and when the object is not a component, so callers
// need a single null check.
std::shared_ptr<platform::GComponent> Create(const char* item) {
    return std::dynamic_pointer_cast<platform::GComponent>(platform::UIPackage::CreateObject("Dialog", item));
}

// An empty path returns the item unchanged, null included, so the caller's check also catches an
// item that could not be created. Otherwise the result is null when the path leads to something
// that is not a component.
std::shared_ptr<platform::GComponent> Owner(const std::shared_ptr<platform::GComponent>& item, const char* path) {
    if (std::string(path).empty()) return item;
    return std::dynamic_pointer_cast<platform::GComponent>(item->GetChildByPath(path));
}

using DialogPackageTest = DialogFixture;

TEST_F(DialogPackageTest, TheShippedItemsHoldEveryBoundChildControllerAndTransition) {
    // Capturing starts before the first item is created, so the zero-error check at the end covers
    // everything this test builds.
    LogCapture log;
    for (const auto& bound : kChildren) {
        auto item = Create(bound.item);
        ASSERT_NE(item, nullptr) << bound.item;
        EXPECT_TRUE(IsKind(item->GetChildByPath(bound.path), bound.kind))
            << bound.item << ": " << bound.path << " is not a " << KindName(bound.kind);
    }
    for (const auto& bound : kControllers) {
        auto owner = Owner(Create(bound.item), bound.owner);
        ASSERT_NE(owner, nullptr) << bound.item << "." << bound.owner;
        const auto* controller = owner->GetController(bound.controller);
        ASSERT_NE(controller, nullptr) << bound.item << ": " << bound.controller;
        for (const auto& page : bound.pages) {
            // A second, non-const lookup, as the pointer above is const and selecting a page
            // changes the controller. Two pages are listed in each row, so whichever page was
            // selected at first, at least one of the two calls has to move the controller.
            platform::Controller* writable = owner->GetController(bound.controller);
            writable->SetSelectedPage(page);
            EXPECT_EQ(writable->SelectedPage(), page) << bound.item << ": " << bound.controller;
        }
    }
    for (const auto& bound : kTransitions) {
        auto owner = Owner(Create(bound.item), bound.owner);
        ASSERT_NE(owner, nullptr) << bound.item << "." << bound.owner;
        EXPECT_NE(owner->GetTransition(bound.transition), nullptr) << bound.item << ": " << bound.transition;
    }
    // This item has no row in the tables, so being creatable as a component is all that is asked
    // of it.
    EXPECT_NE(Create("ConditionCompleteDialog"), nullptr);
    EXPECT_EQ(log.Count(platform::LogType::Error), 0u);
}

// Each dialog opened on a package whose items lack every child: it must come up, log what is missing and
// leave its controls inert.
TEST_F(DialogPackageTest, ADialogWhoseItemLacksItsChildrenOpensInertAndSaysWhatIsMissing) {
    // The macro has to expand to a string literal, since it is joined to the path at compile time.
    std::ifstream file(KLONDIKE_SOURCE_DIR "/assets/ui/Dialog.json");
    ASSERT_TRUE(file);
    auto package = nlohmann::json::parse(file);
    // The reference makes the erasures change the parsed document itself. Erasing a key that an
    // item lacks does nothing, so items without controllers or transitions need no special case.
    // The rest of each item stays, which keeps it creatable by name.
    for (auto& item : package["items"]) {
        item.erase("children");
        item.erase("controllers");
        item.erase("transitions");
    }
    // The shipped package has to go first, so that the name "Dialog" leads to the stripped copy
    // from here on.
    ASSERT_TRUE(platform::UIPackage::RemovePackage("Dialog"));
    std::string error;
    ASSERT_NE(platform::UIPackage::AddPackage(package.dump(), {}, &error), nullptr) << error;

    struct Case {
        const char* name;
        std::function<std::shared_ptr<Managers::UI::Utils::Dialog>()> open;
        // Paths that must turn up in the log as missing children, written exactly as the dialog
        // asks for them.
        std::vector<std::string> buttons;
    };
    // Shared by all the dialogs and by the banner at the end. It has to stay 0 through the loop
    // and reach 1 when the banner closes, so a stray call from an earlier dialog would also spoil
    // the last check.
    int callbacks = 0;
    const auto count = [&] { ++callbacks; };
    CompleteDialogArgs complete;
    complete.OnNewGameClick = count;
    NewGameArgs newGame;
    newGame.OnNewGameClick = newGame.OnResumeClick = newGame.OnCancelClick = count;
    PlayAnotherDialogArgs another;
    // Selects the variant for a journey hand, which shows other texts than the plain dialog.
    another.IsCondition = true;
    another.OnNewGameClick = another.OnGoBackClick = count;
    ReplayArgs replay;
    replay.OnReplayClick = count;
    // The lambdas hold references to the argument records above, so the records have to outlive
    // this table; both are locals of the test.
    const Case cases[] = {
        {"CompleteDialogRebuild",
         [&] { return CompleteDialogRebuild::OpenDialog({DialogArgs::value_type(complete)}); },
         {"Button_NewGame"}},
        {"NewGameDialogRebuild",
         [&] { return NewGameDialogRebuild::OpenDialog({DialogArgs::value_type(newGame)}); },
         {"Button_NewGame", "Button_Replay", "Button_Cancel", "Button_Background", "TabDrawCard.Button_Draw1",
          "TabDrawCard.Button_Draw3"}},
        {"PlayAnotherDialogRebuild",
         [&] { return PlayAnotherDialogRebuild::OpenDialog({DialogArgs::value_type(another)}); },
         {"Button_NewGame", "Button_GoBack"}},
        {"ReplayDialog",
         [&] { return ReplayDialog::OpenDialog({DialogArgs::value_type(replay)}); },
         {"Button_Replay", "Button_Cancel", "WindowSmall.Button_Close"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each dialog. Button_NewGame is expected in three of the cases, and
        // with a shared log the first dialog's message would satisfy the other two.
        LogCapture log;
        auto dialog = c.open();
        ASSERT_NE(dialog, nullptr);
        ASSERT_NE(dialog->contentPane(), nullptr);
        // Long enough for delayed steps to run and log before the errors are collected. It also
        // passes the 2 s for which the result dialog ignores New Game, so the tap below is not
        // stopped by that lock alone.
        Wait(2.5f);
        const auto errors = log.Of(platform::LogType::Error);
        // Searches for a part of a line, so the text around the expected words may differ.
        const auto logged = [&](const std::string& part) {
            return std::any_of(errors.begin(), errors.end(),
                               [&](const std::string& line) { return line.find(part) != std::string::npos; });
        };
        // Besides the missing children, the dialog has to report that a click handler found no
        // button, and that message carries the dialog's own name.
        EXPECT_TRUE(logged(std::string("Dialog:AddButtonClick could not found button:") + c.name));
        for (const auto& button : c.buttons) EXPECT_TRUE(logged("Missing child \"" + button + "\"")) << button;
        // Taps where the controls would be reach nothing.
        GameStart::Tap(GameStart::CentreOf(*dialog));
        // Zero after the tap shows that no handler ran, and the open dialog on the next line shows
        // that the tap did not close it either.
        EXPECT_EQ(callbacks, 0);
        EXPECT_TRUE(dialog->isOpen());
        dialog->Close();
        Wait(0.5f);
        EXPECT_TRUE(dialog->IsDisposed()) << "closes even without its transitions";
    }

    // The banner needs no child to close itself and hand back.
    ConditionCompleteDialogArgs banner;
    // The stripped package is still loaded here, so the banner too is opened on an item without
    // children.
    banner.OnCloseCallback = count;
    auto dialog = ConditionCompleteDialog::OpenDialog({DialogArgs::value_type(banner)});
    // 2.1 s is 126 frames at 60 a second, just past the 120 frames of the banner's 2 s.
    Wait(2.1f);
    EXPECT_TRUE(dialog->IsDisposed());
    EXPECT_EQ(callbacks, 1);
}

}  // namespace
