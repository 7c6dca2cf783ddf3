#include <gtest/gtest.h>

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
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new ResetEveryTest);
    return RUN_ALL_TESTS();
}
