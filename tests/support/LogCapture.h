/*
 * Registers a log listener for the object's lifetime and keeps each line's type and text in order
 * of arrival for the accessors to read back.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Log.h"

// Collects the log lines written while it lives.
class LogCapture {
public:
    LogCapture()
        : token_(platform::Log::AddListener([this](const std::string& text, const std::string&,
                                                   platform::LogType type) { lines_.emplace_back(type, text); })) {}
    ~LogCapture() { platform::Log::RemoveListener(token_); }
    // The registered callback holds this object's address and the token stands for one
    // registration, so a copy would remove the original's listener.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // This is the live list: later log lines and Clear change what the reference shows.
    const std::vector<std::pair<platform::LogType, std::string>>& Lines() const { return lines_; }

    // The texts of the lines of one type, in order.
    std::vector<std::string> Of(platform::LogType type) const {
        std::vector<std::string> texts;
        for (auto& [lineType, text] : lines_)
            if (lineType == type) texts.push_back(text);
        return texts;
    }
    size_t Count(platform::LogType type) const { return Of(type).size(); }
    void Clear() { lines_.clear(); }

private:
    int token_;
    std::vector<std::pair<platform::LogType, std::string>> lines_;
};
