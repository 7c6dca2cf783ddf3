#pragma once

#include <string>

namespace platform {

// A shared library opened at run time rather than linked, so a start that never uses it does not
// pay for loading it. Never closed: functions from it may still run on other threads at exit.
class SharedLibrary {
public:
    // Opens `file` (a name the loader searches for, like "libexample.so.1"); IsOpen() is false, with
    // the reason in Error(), when it cannot be loaded.
    explicit SharedLibrary(const std::string& file);

    bool IsOpen() const { return handle_ != nullptr; }
    const std::string& Error() const { return error_; }

    // Points `function` at the library's symbol `name`; false, with the reason in Error(), when the
    // library is not open or lacks it. The pointer's type must be the symbol's.
    template <typename Function>
    bool Bind(Function*& function, const char* name) {
        function = reinterpret_cast<Function*>(Symbol(name));
        return function != nullptr;
    }

    // Tests: opening `file` opens `replacement` instead; an empty replacement ends that.
    static void ReplaceForTests(const std::string& file, const std::string& replacement);

private:
    void* Symbol(const char* name);

    void* handle_ = nullptr;
    std::string file_;
    std::string error_;
};

}  // namespace platform
