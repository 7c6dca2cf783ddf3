/*
 * Runs this test binary again as a child and turns its end into an optional exit code. The
 * environment is built first, from the mark, the changed values and then what is left of the
 * parent's variables. The spawn goes through /proc/self/exe, which is the running program itself,
 * and the call then blocks until that child has ended. The pointer arrays only borrow from local
 * strings, so those strings must stay alive and unmoved until the spawn returns.
 */
#include "support/ChildRun.h"

#include <spawn.h>
#include <sys/wait.h>

#include <vector>

// POSIX leaves this declaration to the program. It is an array of "NAME=value" strings ended by a
// null pointer.
extern char** environ;

std::optional<int> RunChild(const std::string& filter, const std::string& mark,
                            const std::map<std::string, std::optional<std::string>>& changes) {
    std::vector<std::string> env = {mark + "=1"};
    for (const auto& [name, value] : changes)
        if (value) env.push_back(name + "=" + *value);
    // Inherited variables come last and skip each name already decided. With changes {A: "1", B:
    // nothing} and a parent holding A=0, B=2 and C=3, the child gets the mark, A=1 and C=3.
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        if (name != mark && !changes.count(name)) env.push_back(entry);
    }
    // Pointers are taken only once env is complete: a later push_back could reallocate it and move
    // the characters of short strings. The closing null marks the end for posix_spawn.
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string self = "/proc/self/exe", filterArg = "--gtest_filter=" + filter;
    char* argv[] = {self.data(), filterArg.data(), nullptr};
    pid_t child = 0;
    // posix_spawn returns the error number itself, so non-zero means that no child exists to wait
    // for.
    if (posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, argv, envp.data()) != 0) return std::nullopt;
    int status = 0;
    // A child killed by a signal has no exit code and gives nothing, which callers must keep apart
    // from an exit code of 0.
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return std::nullopt;
    return WEXITSTATUS(status);
}
