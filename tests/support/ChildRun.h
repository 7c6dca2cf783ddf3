#pragma once

#include <map>
#include <optional>
#include <string>

// Runs this test program again as a child process on the tests matching `filter`, with the
// environment changed by `changes` (a value of nothing removes the variable) and the variable
// `mark` set, and waits for it. Returns its exit code, or nothing when it did not exit normally.
// The Java virtual machine is one per process: cases that need another one run this way.
std::optional<int> RunChild(const std::string& filter, const std::string& mark,
                            const std::map<std::string, std::optional<std::string>>& changes);
