/*
 * Runs a program as a child process with an altered environment and waits for it to end. RunChild
 * and RunProgram both go through Spawn, which builds the argument and environment arrays;
 * RunProgram also redirects the child's output into temporary files and reads them back
 * afterwards.
 */
#include "support/ChildRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include "platform/engine/FileIO.h"
#include "support/TempDir.h"

extern char** environ;

namespace {

// A name in the changes is never copied from the parent, so one without a value ends up in neither
// loop and is gone from the child.
std::vector<std::string> EnvironmentWith(const EnvironmentChanges& changes) {
    std::vector<std::string> env;
    for (const auto& [name, value] : changes)
        if (value) env.push_back(name + "=" + *value);
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (!changes.count(entry.substr(0, entry.find('=')))) env.push_back(entry);
    }
    return env;
}

// The pointers refer to the strings' own buffers, so the vector must stay alive and unchanged
// while they are in use. The closing null ends the array for posix_spawn.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (auto& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

std::optional<int> Spawn(const std::string& program, std::vector<std::string> args, const EnvironmentChanges& changes,
                         const posix_spawn_file_actions_t* actions) {
    std::vector<std::string> env = EnvironmentWith(changes);
    // The program's path becomes argv[0]; it is inserted before the pointers are taken, as
    // inserting moves the strings.
    args.insert(args.begin(), program);
    std::vector<char*> argv = Pointers(args), envp = Pointers(env);
    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), actions, nullptr, argv.data(), envp.data()) != 0) return std::nullopt;
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return std::nullopt;
    return WEXITSTATUS(status);
}

}  // namespace

std::optional<int> RunChild(const std::string& filter, const std::string& mark, const EnvironmentChanges& changes) {
    EnvironmentChanges marked = changes;
    marked[mark] = "1";
    // The link resolves to the running executable, so no path to the test program is needed.
    return Spawn("/proc/self/exe", {"--gtest_filter=" + filter}, marked, nullptr);
}

ProgramRun RunProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
                      const EnvironmentChanges& changes) {
    // Declared first so that the directory outlasts both reads below. Files, unlike pipes, cannot
    // fill up and block the child while the parent only waits.
    TempDir dir;
    const std::string out = (dir / "out.txt").string(), err = (dir / "err.txt").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ProgramRun run;
    run.exitCode = Spawn(program.string(), args, changes, &actions);
    posix_spawn_file_actions_destroy(&actions);
    run.out = platform::ReadFile(out).value_or("");
    run.err = platform::ReadFile(err).value_or("");
    return run;
}
