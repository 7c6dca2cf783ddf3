/*
 * Turns an exception that reached the boundary into a readable message and a location, logs both,
 * then passes them to the reporter if one is set.
 */
#include "platform/engine/ExceptionBoundary.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/engine/Log.h"

namespace platform {
namespace {

ExceptionBoundary::Reporter& CurrentReporter() {
    static ExceptionBoundary::Reporter reporter;
    return reporter;
}

std::string Demangle(const char* name) {
    int status = 0;
    // The demangler allocates with malloc, hence free; a name it cannot decode is returned as it
    // came.
    std::unique_ptr<char, decltype(&std::free)> out(abi::__cxa_demangle(name, nullptr, nullptr, &status), &std::free);
    return status == 0 && out ? out.get() : name;
}

}  // namespace

void ExceptionBoundary::SetReporter(Reporter reporter) { CurrentReporter() = std::move(reporter); }

void ExceptionBoundary::Report(std::exception_ptr error, const char* where) {
    std::string message;
    try {
        // Rethrowing is the only way to look inside an exception_ptr.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        message = Demangle(typeid(e).name()) + ": " + e.what();
    } catch (...) {
        const std::type_info* type = abi::__cxa_current_exception_type();
        message = type ? Demangle(type->name()) : std::string("unknown exception");
    }
    std::string stack = std::string("at ") + where;
    Log::Exception(message, stack);
    if (auto& reporter = CurrentReporter()) {
        // The log entry is already written, so a reporter that throws loses nothing and cannot
        // break the frame.
        try {
            reporter(message, stack);
        } catch (...) {}
    }
}

}  // namespace platform
