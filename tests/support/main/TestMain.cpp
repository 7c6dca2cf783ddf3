#include <gtest/gtest.h>

#include <cstdlib>

#include "support/ResetAll.h"

// Leaks the test programs ignore: what libraries keep for the whole process on purpose (OpenSSL's
// one-time initialisation through libcurl, finished on a worker thread at exit; the Java virtual
// machine's own memory, which the leak checker cannot follow).
extern "C" const char* __lsan_default_suppressions() { return "leak:libcrypto.so\nleak:libjvm.so\n"; }

namespace {

// Every test starts from the program's start state and leaves nothing behind for the next one,
// whether or not its fixture cleans up after itself.
class ResetEveryTest : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { ResetAllForTests(); }
    void OnTestEnd(const testing::TestInfo&) override { ResetAllForTests(); }
};

}  // namespace

int main(int argc, char** argv) {
    // Children this program starts (the game, or itself on a case that needs its own Java virtual
    // machine) embed the machine, which handles SIGSEGV itself and runs threads the leak checker
    // cannot stop; this process has read its own options already.
    setenv("ASAN_OPTIONS", "handle_segv=0:allow_user_segv_handler=1:detect_leaks=0", 0);
    // No window and no sound device: the tests run headless.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // No desktop session either: notifications find no bus unless a test starts one of its own.
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    unsetenv("XDG_RUNTIME_DIR");
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new ResetEveryTest);
    return RUN_ALL_TESTS();
}
