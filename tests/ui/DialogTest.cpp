/*
 * Drives the dialog base class and its manager through small dialogs that log the calls they
 * receive. Opening registers a dialog, runs its steps and lays a dark layer beneath it; closing
 * undoes this, at once or after a fade, depending on who animates. The manager is a singleton and
 * the root is shared, so the tests look at the order of the root's children as well as at the
 * dialogs. Time moves only when a test steps it, which lets fades and waits be checked midway.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/GButton.h"
#include "platform/gui/GRoot.h"
#include "platform/gui/GTextField.h"
#include "ui/UiFixture.h"
#include "ui/utils/DialogX.h"

using Managers::UI::Utils::Dialog;
using Managers::UI::Utils::DialogArgs;
using Managers::UI::Utils::DialogManager;
using Managers::UI::Utils::DialogX;

namespace {

// A dialog that records the base's calls into it; T names its item and placement.
template <class T>
class RecordingDialog : public DialogX<T> {
public:
    // The steps in the order they ran, so that a test can compare the whole sequence at once.
    std::vector<std::string> calls;
    int exits = 0;

protected:
    // Logs the number of arguments too: one argument gives "InitData:1".
    void InitData(const DialogArgs& args) override { calls.push_back("InitData:" + std::to_string(args.size())); }
    void OnInit() override {
        calls.push_back("OnInit");
        // The base depends on T, so its members are found only through this->. T::Item and T::Mode
        // can be read here because the body is instantiated after T is complete.
        this->SetContentWith("UiTest", T::Item, T::Mode);
    }
    void OnEnter() override { calls.push_back("OnEnter"); }
    void OnExit() override {
        calls.push_back("OnExit");
        ++exits;
    }
    void InitTouchListener() override { calls.push_back("InitTouchListener"); }
};

class FramedDialog : public RecordingDialog<FramedDialog> {
public:
    static constexpr const char* Item = "FramedDialog";
    static constexpr FixMode Mode = FixMode::Center;
};

class PlainDialog : public RecordingDialog<PlainDialog> {
public:
    static constexpr const char* Item = "PlainDialog";
    static constexpr FixMode Mode = FixMode::Center;
};

class FullDialog : public RecordingDialog<FullDialog> {
public:
    static constexpr const char* Item = "FullDialog";
    static constexpr FixMode Mode = FixMode::Full;
};

// Animated by the base's scale and fade.
class PoppingDialog : public RecordingDialog<PoppingDialog> {
public:
    static constexpr const char* Item = "PlainDialog";
    static constexpr FixMode Mode = FixMode::Center;

protected:
    // Hands the animation to the base, so closing this dialog takes time where the others close at
    // once.
    bool useContentAnimation() const override { return false; }
};

// An argument record, as the game's dialogs have them.
struct TestArgs {
    int level = 0;
    std::function<void()> onOk;
    // Only declared here, since the struct is still incomplete inside its own body; the definition
    // follows it.
    static const TestArgs Default;
};
const TestArgs TestArgs::Default{};

class ArgsDialog : public RecordingDialog<ArgsDialog> {
public:
    static constexpr const char* Item = "PlainDialog";
    static constexpr FixMode Mode = FixMode::Center;
    // Holds the default until InitData() runs, which it doesn't when a dialog is opened without
    // arguments.
    TestArgs args = TestArgs::Default;

protected:
    // Replaces the recording version, so InitData doesn't appear in this dialog's calls.
    void InitData(const DialogArgs& given) override { args = ArgsRecord<TestArgs>(given); }
};

class DialogTest : public UiFixture {
protected:
    // Shared by the whole process, so an open dialog or a queued opening is state that outlives a
    // single call.
    DialogManager& manager = DialogManager::instance();

    // Each open dialog has its own layer under this common name, so the count shows whether one
    // was added or left over.
    static int ModalLayers() {
        const auto names = RootNames();
        return static_cast<int>(std::count(names.begin(), names.end(), "DialogModalLayer"));
    }
};

}  // namespace

TEST_F(DialogTest, OpeningRunsTheStepsOnceAndReopeningReturnsTheOpenDialog) {
    auto dialog = FramedDialog::OpenDialog({std::any(1)});
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->calls, (std::vector<std::string>{"InitData:1", "OnInit", "OnEnter", "InitTouchListener"}));
    EXPECT_EQ(dialog->Name(), "FramedDialog");
    EXPECT_EQ(dialog->SceneName(), "FramedDialog");
    EXPECT_TRUE(dialog->isOpen());
    EXPECT_TRUE(FramedDialog::isShowing());
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"DialogModalLayer", "FramedDialog"}));
    EXPECT_TRUE(dialog->Touchable()) << "the content animates itself, so the dialog takes touches at once";

    // The new argument goes nowhere: the open dialog is returned with its four recorded steps
    // unchanged.
    auto again = FramedDialog::OpenDialog({std::any(2)});
    EXPECT_EQ(again, dialog);
    EXPECT_EQ(dialog->calls.size(), 4u) << "no step runs twice";
    EXPECT_EQ(ModalLayers(), 1);

    auto plain = PlainDialog::OpenDialog();
    EXPECT_EQ(plain->calls, (std::vector<std::string>{"OnInit", "OnEnter", "InitTouchListener"}))
        << "no arguments, no InitData";
}

TEST_F(DialogTest, EachDialogDarkensWhatLiesBelowWithItsOwnLayer) {
    auto framed = FramedDialog::OpenDialog();
    // Lets the first layer finish its fade, so it stands at 0.7 while the second is still at 0.
    Advance(0.25f);
    auto plain = PlainDialog::OpenDialog();
    EXPECT_EQ(RootNames(),
              (std::vector<std::string>{"DialogModalLayer", "FramedDialog", "DialogModalLayer", "PlainDialog"}));
    const auto first = platform::GRoot::Instance().GetChildAt(0);
    // Taken before Close(), after which the dialog no longer gives out its layer although the
    // layer is still fading.
    const auto second = plain->modalLayer();
    ASSERT_NE(second, nullptr);
    EXPECT_FLOAT_EQ(first->Alpha(), 0.7f);
    EXPECT_FLOAT_EQ(second->Alpha(), 0);
    Advance(0.25f);
    EXPECT_FLOAT_EQ(second->Alpha(), 0.7f);

    plain->Close();
    EXPECT_EQ(plain->modalLayer(), nullptr) << "forgotten at once";
    Advance(0.1f);
    EXPECT_GT(second->Alpha(), 0);
    EXPECT_LT(second->Alpha(), 0.7f);
    // Together with the 0.1 s above this makes 0.25 s, the time within which the layer also fades
    // in.
    Advance(0.15f);
    EXPECT_TRUE(second->IsDisposed());
    EXPECT_FALSE(first->IsDisposed());
    EXPECT_FLOAT_EQ(first->Alpha(), 0.7f);
}

TEST_F(DialogTest, CloseUnregistersAndHasRunOnExitBeforeItReturns) {
    auto dialog = FramedDialog::OpenDialog();
    int closes = 0;
    dialog->onClose().Add([&] { ++closes; });
    dialog->Close();
    EXPECT_FALSE(dialog->isOpen());
    EXPECT_FALSE(FramedDialog::isShowing());
    EXPECT_TRUE(dialog->IsDisposed());
    EXPECT_EQ(dialog->exits, 1);
    EXPECT_EQ(closes, 1);

    // The shared pointer keeps the object alive after disposal, so a second call is still valid.
    dialog->Close();
    EXPECT_EQ(closes, 1) << "closing a closed dialog does nothing";

    auto fresh = FramedDialog::OpenDialog();
    EXPECT_NE(fresh, dialog) << "the next opening makes a new dialog";
    EXPECT_EQ(fresh->calls, (std::vector<std::string>{"OnInit", "OnEnter", "InitTouchListener"}));
}

TEST_F(DialogTest, CloseAllDialogClosesEveryOpenDialog) {
    auto framed = FramedDialog::OpenDialog();
    auto plain = PlainDialog::OpenDialog();
    auto full = FullDialog::OpenDialog();
    EXPECT_TRUE(manager.hasAnyDialog());

    manager.CloseAllDialog();
    EXPECT_FALSE(manager.hasAnyDialog());
    // The three classes share no type but Dialog closely enough for one list, hence the casts to
    // the base.
    for (const Dialog* dialog :
         {static_cast<Dialog*>(framed.get()), static_cast<Dialog*>(plain.get()), static_cast<Dialog*>(full.get())}) {
        EXPECT_FALSE(dialog->isOpen()) << dialog->Name();
        EXPECT_TRUE(dialog->IsDisposed()) << dialog->Name();
    }
    EXPECT_EQ(framed->exits + plain->exits + full->exits, 3);
    // Runs once more with nothing open, which has to be harmless.
    manager.CloseAllDialog();
}

TEST_F(DialogTest, GetAndCloseDialogByClass) {
    EXPECT_EQ(manager.GetDialog<PlainDialog>(), nullptr);
    // Closing a class that has no open dialog is allowed and leaves the manager as it was.
    manager.CloseDialog<PlainDialog>();
    auto plain = manager.OpenDialog<PlainDialog>();
    auto framed = manager.OpenDialog<FramedDialog>();
    EXPECT_EQ(manager.GetDialog<PlainDialog>(), plain);
    manager.CloseDialog<PlainDialog>();
    EXPECT_FALSE(plain->isOpen());
    EXPECT_FALSE(manager.HasDialog<PlainDialog>());
    EXPECT_TRUE(framed->isOpen());
}

TEST_F(DialogTest, CloseButtonsInTheFrameAndInTheContentCloseTheDialog) {
    auto framed = FramedDialog::OpenDialog();
    // The dot steps into a child: closeButton is looked up inside frame, while the plain dialog
    // has it directly in its content.
    auto inFrame = framed->contentPane()->GetChildByPath("frame.closeButton");
    ASSERT_NE(inFrame, nullptr);
    TapOn(*inFrame);
    EXPECT_FALSE(framed->isOpen());

    auto plain = PlainDialog::OpenDialog();
    auto direct = plain->contentPane()->GetChild("closeButton");
    ASSERT_NE(direct, nullptr);
    TapOn(*direct);
    EXPECT_FALSE(plain->isOpen());
}

TEST_F(DialogTest, ThrottledButtonsTakeOnePressPerInterval) {
    struct Case {
        float interval;
        std::vector<int> callsAfterEachPress;  // presses at 0, 0.5 and 1.0 s
    };
    // With no interval each press counts. With 1 s the press at 0.5 s falls inside the wait and is
    // dropped, and the one at 1.0 s counts again, hence 1, 1, 2.
    for (const Case& c : {Case{0, {1, 2, 3}}, Case{1, {1, 1, 2}}}) {
        SCOPED_TRACE(c.interval);
        Advance(2);  // the first press of a throttled button counts from start-up
        auto dialog = FramedDialog::OpenDialog();
        int calls = 0;
        auto ok = dialog->AddButtonClick(
            "node.Button_Ok", [&] { ++calls; }, c.interval);
        ASSERT_NE(ok, nullptr);
        // The button comes back as a general object, so the cast checks its real type.
        EXPECT_NE(std::dynamic_pointer_cast<platform::GButton>(ok), nullptr);
        std::vector<int> seen;
        for (int press = 0; press < 3; ++press) {
            if (press > 0) Step(29);
            TapOn(*ok);
            seen.push_back(calls);
        }
        EXPECT_EQ(seen, c.callsAfterEachPress);
        dialog->Close();
    }
}

TEST_F(DialogTest, AMissingButtonIsReportedAndGivesNothing) {
    auto dialog = FramedDialog::OpenDialog();
    EXPECT_EQ(dialog->AddButtonClick("node.Button_None", [] {}), nullptr);
    // The message names the dialog and its content address, not the path that was looked for.
    EXPECT_TRUE(Logged("Dialog:AddButtonClick could not found button:FramedDialog, in:ui://uitest01d1"));
    // The overload that takes an object accepts an empty pointer and gives nothing back.
    EXPECT_EQ(dialog->AddButtonClick(std::shared_ptr<platform::GObject>(), [] {}), nullptr);
}

TEST_F(DialogTest, ContentPlacementFollowsTheRoot) {
    auto centred = FramedDialog::OpenDialog();
    auto full = FullDialog::OpenDialog();
    EXPECT_EQ(centred->contentPane()->Name(), "FramedDialog");
    EXPECT_EQ(centred->contentPane()->SortingOrder(), 1000);
    EXPECT_EQ(centred->Pivot(), (platform::Vec2{0.5f, 0.5f}));
    // Half of what the content leaves free: on a 1080 by 1920 root, a 600 by 400 dialog sits at
    // (480 / 2, 1520 / 2).
    EXPECT_EQ(centred->XY(), (platform::Vec2{240, 760}));
    EXPECT_EQ(full->Size(), (platform::Vec2{1080, 1920}));

    // Turning the screen recentres the same dialog at (1320 / 2, 680 / 2), and the full one takes
    // the new size along with its content.
    platform::GRoot::Instance().ApplyScreenSize(1920, 1080);
    EXPECT_EQ(centred->XY(), (platform::Vec2{660, 340}));
    EXPECT_EQ(full->Size(), (platform::Vec2{1920, 1080}));
    EXPECT_EQ(full->contentPane()->Size(), (platform::Vec2{1920, 1080}));
}

TEST_F(DialogTest, TheBaseAnimationPopsInAndOut) {
    auto dialog = PoppingDialog::OpenDialog();
    EXPECT_EQ(dialog->Scale(), (platform::Vec2{0.7f, 0.7f}));
    EXPECT_FLOAT_EQ(dialog->Alpha(), 0);
    // Touches are refused while the dialog grows, and again while it fades out.
    EXPECT_FALSE(dialog->Touchable());
    Advance(0.42f);
    EXPECT_EQ(dialog->Scale(), (platform::Vec2{1, 1}));
    EXPECT_FLOAT_EQ(dialog->Alpha(), 1);
    EXPECT_TRUE(dialog->Touchable());

    dialog->Close();
    EXPECT_FALSE(dialog->IsDisposed()) << "disposed when the fade ends";
    // OnExit belongs to the end of the fade here, not to the call of Close().
    EXPECT_EQ(dialog->exits, 0);
    EXPECT_FALSE(dialog->Touchable());
    Advance(0.32f);
    EXPECT_TRUE(dialog->IsDisposed());
    EXPECT_EQ(dialog->exits, 1);
}

TEST_F(DialogTest, ContentTextsAreLocalised) {
    // The dictionary is filled before the dialog opens, so its title can be translated as the
    // content is set.
    LanguageMgr::Instance().InitConfigDict(std::vector<LanguageRow>{
        Row({{"textKey", "languageName"}, {"en", "English"}}), Row({{"textKey", "dialog_title"}, {"en", "Replay?"}})});
    auto dialog = PlainDialog::OpenDialog();
    auto title = dialog->contentPane()->FindChild<platform::GTextField>("title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->Text(), "Replay?");
}

TEST_F(DialogTest, DeferredOpeningsWaitForASecondWithoutDialogs) {
    std::vector<std::string> opened;
    // Each entry opens a dialog when called and notes its name, so opened shows which entries ran
    // and in what order.
    manager.waitCreateDialogList.push_back([&] { opened.push_back(PlainDialog::OpenDialog()->Name()); });
    manager.waitCreateDialogList.push_back([&] { opened.push_back(FramedDialog::OpenDialog()->Name()); });
    auto blocking = FullDialog::OpenDialog();
    // Far more than a second passes, but an open dialog holds the count at zero.
    for (int i = 0; i < 90; ++i) {
        Step();
        manager.Update();
    }
    EXPECT_TRUE(opened.empty());
    EXPECT_FLOAT_EQ(manager.emptyDialogDuration(), 0);

    blocking->Close();
    // 55 steps stay just short of the second and the 10 that follow go past it, so the wait is
    // pinned from both sides.
    for (int i = 0; i < 55; ++i) {
        Step();
        manager.Update();
    }
    EXPECT_TRUE(opened.empty());
    for (int i = 0; i < 10; ++i) {
        Step();
        manager.Update();
    }
    EXPECT_EQ(opened, (std::vector<std::string>{"PlainDialog"})) << "one at a time, and only while none is open";
    EXPECT_FLOAT_EQ(manager.emptyDialogDuration(), 0) << "a dialog opened: the count starts again";
}

TEST_F(DialogTest, ArgumentRecordsFallBackToTheirDefault) {
    int oks = 0;
    struct Case {
        DialogArgs args;
        int level;
        bool callback;
    };
    // A matching record is used as given. A bare int 7 is the wrong type, so level falls back to 0
    // rather than becoming 7, and an empty list does the same.
    const Case cases[] = {
        {{std::any(TestArgs{7, [&] { ++oks; }})}, 7, true},
        {{std::any(7)}, 0, false},
        {{}, 0, false},
    };
    for (const Case& c : cases) {
        auto dialog = ArgsDialog::OpenDialog(c.args);
        EXPECT_EQ(dialog->args.level, c.level);
        EXPECT_EQ(static_cast<bool>(dialog->args.onOk), c.callback);
        // Calling an empty std::function throws, so the two default cases skip it and oks ends at
        // 1.
        if (dialog->args.onOk) dialog->args.onOk();
        dialog->Close();
    }
    EXPECT_EQ(oks, 1);
}
