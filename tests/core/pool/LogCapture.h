/*
 * Listens to the global log from construction to destruction and keeps the texts of error entries
 * in the order they arrive.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Log.h"

// Collects the error lines written while it lives.
class LogCapture {
public:
    LogCapture()
        : token_(platform::Log::AddListener([this](const std::string& text, const std::string&, platform::LogType type) {
              if (type == platform::LogType::Error) errors.push_back(text);
          }))
    {
    }
    ~LogCapture() { platform::Log::RemoveListener(token_); }
    // The listener holds this object's address and token, so a copy would remove the same listener
    // twice.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> errors;

private:
    int token_;
};
