/*
 * Helpers for tests that touch files and the log: a temporary folder, a function that writes a
 * file and a recorder of log lines. The two classes tie their resource to their lifetime, so
 * leaving the test's scope removes the folder and the listener.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Log.h"

namespace files_test {

// A fresh folder per test, removed afterwards.
class TempDir {
public:
    TempDir() {
        // mkdtemp replaces the six X in place, so it needs a writable string, which then holds the
        // real path.
        std::string pattern = (std::filesystem::temp_directory_path() / "klondike-files-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) ADD_FAILURE() << "mkdtemp failed";
        path_ = pattern;
    }
    ~TempDir() {
        // The overload with an error code doesn't throw, as an exception leaving a destructor
        // would end the program.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would delete the same folder a second time, while the other object may still be using
    // it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

inline void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    // Binary mode writes the bytes unchanged, NULs and line ends included; an existing file is
    // replaced.
    std::ofstream(path, std::ios::binary) << text;
}

// Collects the log lines written while it lives.
class LogCapture {
public:
    LogCapture() {
        // The listener holds this, which is why the class can't be copied and has to unregister in
        // its destructor.
        token_ = platform::Log::AddListener([this](const std::string& text, const std::string&, platform::LogType type) {
            lines_.emplace_back(type, text);
        });
    }
    ~LogCapture() { platform::Log::RemoveListener(token_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    size_t Count(platform::LogType type) const {
        size_t n = 0;
        for (auto& line : lines_) n += line.first == type;
        return n;
    }
    const std::vector<std::pair<platform::LogType, std::string>>& Lines() const { return lines_; }

private:
    int token_ = 0;
    std::vector<std::pair<platform::LogType, std::string>> lines_;
};

}  // namespace files_test
