#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/Paths.h"

// A fresh data directory for one test, removed afterwards, and the error lines logged meanwhile.
class TempDataDir {
public:
    TempDataDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "klondike-data-XXXXXX").string();
        const char* made = mkdtemp(pattern.data());
        EXPECT_NE(made, nullptr);
        path_ = pattern;
        platform::Paths::SetDataDirectory(path_);
        token_ =
            platform::Log::AddListener([this](const std::string& text, const std::string&, platform::LogType type) {
                if (type == platform::LogType::Error) errors.push_back(text);
            });
    }
    ~TempDataDir() {
        platform::Log::RemoveListener(token_);
        platform::Paths::SetDataDirectory({});
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDataDir(const TempDataDir&) = delete;
    TempDataDir& operator=(const TempDataDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    std::vector<std::string> errors;

private:
    std::filesystem::path path_;
    int token_ = 0;
};
