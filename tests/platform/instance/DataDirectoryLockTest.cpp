/*
 * Checks that one holder at a time gets a directory's lock, between objects in one process and
 * between processes, and that the lock ends with its holder. A forked child plays the other
 * process and reports over a pipe once it has tried the lock.
 */
#include "platform/instance/DataDirectoryLock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "support/TempDir.h"

using platform::DataDirectoryLock;
using Result = platform::DataDirectoryLock::Result;

namespace {

// A process that takes the lock on `dir` and then waits to be killed; its id once it holds it.
pid_t HolderProcess(const std::filesystem::path& dir) {
    // The child writes one byte after its attempt and the parent blocks on reading it, so the
    // caller never runs ahead of the lock.
    int ready[2];
    if (::pipe(ready) != 0) return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(ready[0]);
        // The child never leaves the loop below, so this object's destructor does not run: the
        // kill alone must free the lock.
        DataDirectoryLock lock;
        const char held = lock.Acquire(dir) == Result::Acquired ? 1 : 0;
        if (::write(ready[1], &held, 1) != 1) ::_exit(2);
        for (;;) ::pause();
    }
    ::close(ready[1]);
    char held = 0;
    // The parent has closed its own write end, so a child that dies early gives end of file here,
    // not an endless wait.
    const bool answered = ::read(ready[0], &held, 1) == 1;
    ::close(ready[0]);
    if (answered && held == 1) return pid;
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    return -1;
}

TEST(DataDirectoryLock, ASecondLockIsRefusedWhileTheFirstIsHeldAndGrantedAfter) {
    TempDir dir, other;
    // The optional lets the test destroy the first lock midway.
    std::optional<DataDirectoryLock> first(std::in_place);
    ASSERT_EQ(first->Acquire(dir.Path()), Result::Acquired);
    EXPECT_TRUE(std::filesystem::exists(dir / DataDirectoryLock::FileName));

    DataDirectoryLock second;
    EXPECT_EQ(second.Acquire(dir.Path()), Result::Held);
    EXPECT_EQ(second.Acquire(dir.Path() / "."), Result::Held) << "another spelling of the same directory";
    DataDirectoryLock elsewhere;
    EXPECT_EQ(elsewhere.Acquire(other.Path()), Result::Acquired) << "another directory is free";

    first.reset();
    // The object that was refused twice can still take the lock.
    EXPECT_EQ(second.Acquire(dir.Path()), Result::Acquired);
}

TEST(DataDirectoryLock, AGameThatWasKilledLeavesTheDirectoryFree) {
    TempDir dir;
    const pid_t holder = HolderProcess(dir.Path());
    ASSERT_GT(holder, 0);
    DataDirectoryLock lock;
    EXPECT_EQ(lock.Acquire(dir.Path()), Result::Held) << "held by the other process";

    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    EXPECT_TRUE(std::filesystem::exists(dir / DataDirectoryLock::FileName)) << "the file stays; the lock does not";
    // The holder has been reaped by now, so its descriptors are closed and the result does not
    // depend on timing.
    EXPECT_EQ(lock.Acquire(dir.Path()), Result::Acquired);
}

TEST(DataDirectoryLock, ADirectoryWithoutRoomForTheLockFileFailsWithTheReason) {
    TempDir dir;
    DataDirectoryLock lock;
    std::string error;
    EXPECT_EQ(lock.Acquire(dir / "missing", &error), Result::Failed);
    EXPECT_NE(error.find("cannot open " + (dir / "missing" / DataDirectoryLock::FileName).string()), std::string::npos)
        << error;
}

}  // namespace
