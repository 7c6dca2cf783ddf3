#include <gtest/gtest.h>

#include "platform/engine/FileIO.h"
#include "platform/engine/LibraryLog.h"
#include "platform/engine/SharedLibrary.h"
#include "support/CaseName.h"
#include "support/LogCapture.h"
#include "support/StderrToFile.h"
#include "support/TempDir.h"

using namespace platform;

namespace {

// ALSA refusing a device that does not exist, as it refuses the default one on a machine without
// a sound card.
void OpenAMissingPcm() {
    SharedLibrary alsa("libasound.so.2");
    int (*open)(void**, const char*, int, int) = nullptr;
    ASSERT_TRUE(alsa.Bind(open, "snd_pcm_open")) << alsa.Error();
    void* pcm = nullptr;
    EXPECT_NE(open(&pcm, "klondike-no-such-device", 0, 0), 0);
}

// The Wayland client without a session to connect to (the tests run without XDG_RUNTIME_DIR).
void ConnectToNoWaylandDisplay() {
    SharedLibrary wayland("libwayland-client.so.0");
    void* (*connect)(const char*) = nullptr;
    ASSERT_TRUE(wayland.Bind(connect, "wl_display_connect")) << wayland.Error();
    EXPECT_EQ(connect(nullptr), nullptr);
}

struct LibraryCase {
    const char* name;
    void (*take)();
    void (*fail)();
    const char* logged;  // in the line the failure logs
    friend void PrintTo(const LibraryCase& c, std::ostream* out) { *out << c.name; }
};

class LibraryLogTest : public testing::TestWithParam<LibraryCase> {};

TEST_P(LibraryLogTest, ALibrarysOwnErrorReachesTheLogFileAndNotTheTerminal) {
    const LibraryCase& c = GetParam();
    c.take();
    TempDir dir;
    LogCapture log;
    {
        StderrToFile terminal(dir / "stderr.txt");
        c.fail();
    }
    EXPECT_EQ(ReadFile(dir / "stderr.txt").value_or("?"), "");
    const auto lines = log.Of(LogType::Log);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.front().find(c.logged), std::string::npos) << lines.front();
}

INSTANTIATE_TEST_SUITE_P(, LibraryLogTest,
                         testing::Values(LibraryCase{"Sound", LibraryLog::TakeSoundLibraryErrors, OpenAMissingPcm,
                                                     "Unknown PCM klondike-no-such-device"},
                                         LibraryCase{"Display", LibraryLog::TakeDisplayLibraryErrors,
                                                     ConnectToNoWaylandDisplay, "Wayland: error: XDG_RUNTIME_DIR"}),
                         CaseName());

}  // namespace
