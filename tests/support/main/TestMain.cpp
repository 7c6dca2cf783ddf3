#include <gtest/gtest.h>

#include <cstdlib>

#include "support/ResetAll.h"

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
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new ResetEveryTest);
    return RUN_ALL_TESTS();
}
