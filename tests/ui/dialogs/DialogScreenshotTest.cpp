/*
 * Opens the game-flow dialogs at two screen sizes, saves a picture of each and checks that its
 * content pane fits the root and differs visibly from the bare table. The table is shot before the
 * first dialog opens, so one reference picture serves all the cases of a run. The dialogs then go
 * up one after another, and each is closed and given 0.6 s to leave before the next one opens.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "platform/engine/Random.h"
#include "platform/render/Bitmap.h"
#include "support/CaseName.h"
#include "support/Screenshot.h"
#include "ui/dialogs/CompleteDialogRebuild.h"
#include "ui/dialogs/ConditionCompleteDialog.h"
#include "ui/dialogs/DialogFixture.h"
#include "ui/dialogs/NewGameDialogRebuild.h"
#include "ui/dialogs/PlayAnotherDialogRebuild.h"
#include "ui/dialogs/ReplayDialog.h"

namespace {

using namespace Managers::UI::Dialogs;
using Managers::UI::Utils::Dialog;
using Managers::UI::Utils::DialogArgs;

struct ScreenCase {
    const char* name;
    int width, height;
};
// GoogleTest finds this overload through the argument's namespace and prints the screen's name in
// messages instead of the bytes of the struct.
void PrintTo(const ScreenCase& screen, std::ostream* os) { *os << screen.name; }

// Each game-flow dialog over the dealt hand, drawn by the software renderer once its opening has played,
// written as PNGs under the build tree's screenshots folder.
class DialogScreenshotTest : public DialogFixture, public ::testing::WithParamInterface<ScreenCase> {
protected:
    // A fatal assertion inside StartAt leaves just that function. The wrapper turns it into a
    // fatal failure of SetUp, and GoogleTest then skips the test body.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartAt(GetParam().width, GetParam().height)); }

    // Sum of the differences in r, g and b. For (10, 20, 30) against (40, 10, 30) it is 30 + 10 +
    // 0 = 40, which is below the 60 the test asks for.
    static int Distance(platform::Color a, platform::Color b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    }
};

TEST_P(DialogScreenshotTest, EachDialogOverTheTable) {
    CompleteDialogArgs complete;
    complete.Score = 4235;
    complete.Time = 317;
    complete.MoveSteps = 96;
    complete.IsNewBestScore = true;
    complete.IsNewBestMoveSteps = true;
    PlayAnotherDialogArgs journey;
    journey.IsCondition = true;
    struct Case {
        const char* name;
        std::function<std::shared_ptr<Dialog>()> open;
    };
    const Case cases[] = {
        {"complete", [&] { return CompleteDialogRebuild::OpenDialog({DialogArgs::value_type(complete)}); }},
        {"condition-complete", [] { return ConditionCompleteDialog::OpenDialog({}); }},
        {"new-game", [] { return NewGameDialogRebuild::OpenDialog({}); }},
        {"play-another", [] { return PlayAnotherDialogRebuild::OpenDialog({}); }},
        {"play-another-journey",
         [&] { return PlayAnotherDialogRebuild::OpenDialog({DialogArgs::value_type(journey)}); }},
        {"replay", [] { return ReplayDialog::OpenDialog({}); }},
    };
    const auto table = Screenshot::Shoot(std::string("dialog-table-") + GetParam().name + ".png");
    ASSERT_NE(table, nullptr);
    // The result dialog shows a randomly drawn percentage. Seeding right before the loop, where
    // that dialog comes first, keeps the figure the same from run to run.
    platform::Random::SetSeed(7);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto dialog = c.open();
        ASSERT_NE(dialog, nullptr);
        // The badges show at 1.5 s; the banner closes itself at 2 s.
        Wait(1.7f);
        const auto shot = Screenshot::Shoot(std::string("dialog-") + c.name + "-" + GetParam().name + ".png");
        ASSERT_NE(shot, nullptr);
        // The panel lies on the screen and stands out from the darkened table.
        const auto& content = *dialog->contentPane();
        const auto topLeft = content.LocalToGlobal({0, 0});
        const auto bottomRight = content.LocalToGlobal({content.Width(), content.Height()});
        const auto& root = platform::GRoot::Instance();
        EXPECT_GE(topLeft.x, 0);
        EXPECT_GE(topLeft.y, 0);
        EXPECT_LE(bottomRight.x, root.Width());
        EXPECT_LE(bottomRight.y, root.Height());
        // The centre is converted from interface coordinates to screen pixels. The same x and y
        // then serve both pictures, as they were shot at one screen size.
        const auto centre = GameStart::ToScreen(GameStart::CentreOf(content));
        const int x = static_cast<int>(centre.x), y = static_cast<int>(centre.y);
        EXPECT_GT(Distance(shot->PixelAt(x, y), table->PixelAt(x, y)), 60) << "no panel at the centre";
        dialog->Close();
        Wait(0.6f);
    }
    // Errors gathered over the whole run are reported last, so they do not keep any picture from
    // being written.
    for (const auto& error : start.Errors()) ADD_FAILURE() << error;
}

INSTANTIATE_TEST_SUITE_P(Screens, DialogScreenshotTest,
                         ::testing::Values(ScreenCase{"portrait", 540, 960}, ScreenCase{"landscape", 960, 540}),
                         CaseName());

}  // namespace
