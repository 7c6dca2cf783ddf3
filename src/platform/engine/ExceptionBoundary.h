#pragma once

#include <exception>
#include <functional>
#include <string>
#include <utility>

namespace platform {

// Every call the engine makes into game code goes through Guard: an escaping exception is logged as
// an Exception and handed to the crash reporter, and the frame carries on.
class ExceptionBoundary {
public:
    using Reporter = std::function<void(const std::string& message, const std::string& where)>;

    static void SetReporter(Reporter reporter);
    static void Report(std::exception_ptr error, const char* where);

    template <class F>
    static bool Guard(const char* where, F&& call) {
        try {
            std::forward<F>(call)();
            return true;
        } catch (...) {
            Report(std::current_exception(), where);
            return false;
        }
    }
};

}  // namespace platform
