#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

// Changes to the environment of a child: a value of nothing removes the variable.
using EnvironmentChanges = std::map<std::string, std::optional<std::string>>;

// Runs this test program again as a child process on the tests matching `filter`, with the
// environment changed by `changes` and the variable `mark` set, and waits for it. Returns its exit
// code, or nothing when it did not exit normally.
// The Java virtual machine is one per process: cases that need another one run this way.
std::optional<int> RunChild(const std::string& filter, const std::string& mark, const EnvironmentChanges& changes);

// What a program printed and how it ended.
struct ProgramRun {
    std::optional<int> exitCode;  // nothing when it did not exit normally
    std::string out, err;
};

// Runs `program` with `args` in this environment changed by `changes`, and waits for it.
ProgramRun RunProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
                      const EnvironmentChanges& changes = {});
