#pragma once

#include <stdexcept>
#include <string>

namespace DefaultNamespace {

// One engine error log line as a reportable exception: the log text and the engine's stack text.
class ErrorLogException : public std::runtime_error {
public:
    ErrorLogException(const std::string& message, std::string stackTrace)
        : std::runtime_error(message), _stackTrace(std::move(stackTrace)) {}

    const std::string& StackTrace() const { return _stackTrace; }

private:
    std::string _stackTrace;
};

}  // namespace DefaultNamespace
