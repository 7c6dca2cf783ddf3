/*
 * Runs the raise service on a private session bus and sends it requests as a second start of the
 * game would. The directory picks the bus name, so a request reaches the service that was built
 * for the same directory. The last test follows a request through to the window, which is raised
 * from the app's frame.
 */
#include "platform/instance/WindowRaiseService.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cctype>
#include <string>

#include "platform/engine/App.h"
#include "platform/notify/DesktopNotifier.h"
#include "support/LogCapture.h"
#include "support/NotificationServer.h"
#include "support/TempDir.h"

using platform::WindowRaiseService;

namespace {

// A private session bus with nothing on it but what the test serves.
class WindowRaiseServiceTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(bus_.Up()); }
    std::string Address() const { return platform::notify::DesktopNotifier::SessionBusAddress(); }

    NotificationServer bus_{false};
    TempDir dir_, other_;
};

TEST_F(WindowRaiseServiceTest, ASecondStartsRequestReachesTheGameOnThatDirectoryOnly) {
    // Atomic because the callback runs on the service's thread while the test reads the count on
    // its own.
    std::atomic<int> raises = 0;
    WindowRaiseService service(Address(), dir_.Path(), [&] { ++raises; });
    std::string why;
    ASSERT_TRUE(WindowRaiseService::AskToRaise(Address(), dir_.Path(), &why)) << why;
    EXPECT_EQ(raises, 1) << "the answer comes once the game has been told";
    ASSERT_TRUE(WindowRaiseService::AskToRaise(Address(), dir_.Path() / "." / "", &why)) << why;
    EXPECT_EQ(raises, 2);

    // No service was built for this directory, so nothing answers under its name.
    EXPECT_FALSE(WindowRaiseService::AskToRaise(Address(), other_.Path(), &why));
    EXPECT_NE(why.find("the running game does not answer on the session bus"), std::string::npos) << why;
    EXPECT_FALSE(WindowRaiseService::AskToRaise("", dir_.Path(), &why));
    EXPECT_EQ(why, "there is no session bus");
    EXPECT_EQ(raises, 2);
}

TEST_F(WindowRaiseServiceTest, ANameAlreadyOwnedIsAWarningAndTheOwnerKeepsIt) {
    std::atomic<int> first = 0, second = 0;
    WindowRaiseService owner(Address(), dir_.Path(), [&] { ++first; });
    // Capturing starts after the owner is built and before the late service, because the warning
    // is logged while the latter is constructed.
    LogCapture log;
    WindowRaiseService late(Address(), dir_.Path(), [&] { ++second; });
    EXPECT_EQ(log.Of(platform::LogType::Warning),
              std::vector<std::string>{"A second start cannot raise this window: another program owns the name"});
    EXPECT_TRUE(WindowRaiseService::AskToRaise(Address(), dir_.Path()));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

TEST_F(WindowRaiseServiceTest, OneNamePerDirectoryWhateverItsSpelling) {
    const std::string name = WindowRaiseService::BusName(dir_.Path());
    EXPECT_EQ(WindowRaiseService::BusName(dir_.Path() / "."), name);
    // "sub" is never created, so the path must be reduced without needing its parts to exist.
    EXPECT_EQ(WindowRaiseService::BusName(dir_.Path() / "sub" / ".."), name);
    EXPECT_EQ(WindowRaiseService::BusName(dir_.Path().string() + "/"), name);
    EXPECT_NE(WindowRaiseService::BusName(other_.Path()), name);
    // A bus name's elements: letters, digits and "_", none beginning with a digit.
    ASSERT_EQ(name.size(), std::string("klondike.Game.d").size() + 16);
    EXPECT_EQ(name.rfind("klondike.Game.d", 0), 0u);
    for (const char digit : name.substr(15)) EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(digit))) << name;
}

// The request goes from the service's thread to the window in the next frame.
TEST_F(WindowRaiseServiceTest, TheWindowIsRaisedInTheNextFrame) {
    platform::AppConfig config;
    config.width = 120;
    config.height = 160;
    config.renderer = platform::RendererKind::Software;
    std::string error;
    auto& app = platform::App::Instance();
    ASSERT_TRUE(app.Start(config, &error)) << error;
    WindowRaiseService service(Address(), dir_.Path(), [] { platform::App::RequestRaise(); });
    // Created after Start so that the app's own startup messages are not counted below.
    LogCapture log;
    ASSERT_TRUE(WindowRaiseService::AskToRaise(Address(), dir_.Path(), &error)) << error;
    app.Frame(1.0f / 60.0f);
    EXPECT_EQ(log.Of(platform::LogType::Log),
              std::vector<std::string>{"The window is raised: another start asked for it"});
    // The first frame used up the request, so a second one must add no message.
    app.Frame(1.0f / 60.0f);
    EXPECT_EQ(log.Count(platform::LogType::Log), 1u) << "once per request";
    // The app is a single shared instance, so it is shut down and reset for whichever test starts
    // it next.
    app.Shutdown();
    app.ResetForTests();
}

}  // namespace
