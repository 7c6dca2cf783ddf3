/*
 * Redirects the platform's data directory to a private folder and collects logged errors for as
 * long as the object lives. The destructor body undoes both before the members go, so the folder
 * is deleted only after nothing points to it.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/Paths.h"
#include "support/TempDir.h"

// A fresh data directory for one test, removed afterwards, and the error lines logged meanwhile.
class TempDataDir {
public:
    TempDataDir() {
        platform::Paths::SetDataDirectory(dir_.Path());
        // The callback holds `this`, which is why the object cannot be copied and the destructor
        // must unregister it.
        token_ =
            platform::Log::AddListener([this](const std::string& text, const std::string&, platform::LogType type) {
                if (type == platform::LogType::Error) errors.push_back(text);
            });
    }
    ~TempDataDir() {
        platform::Log::RemoveListener(token_);
        platform::Paths::SetDataDirectory({});
    }
    TempDataDir(const TempDataDir&) = delete;
    TempDataDir& operator=(const TempDataDir&) = delete;

    const std::filesystem::path& Path() const { return dir_.Path(); }

    std::vector<std::string> errors;

private:
    TempDir dir_;
    int token_ = 0;
};
