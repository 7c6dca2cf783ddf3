/*
 * Loads libraries with dlopen and looks up their symbols, keeping failures as text instead of
 * throwing. The constructor swaps in a test replacement if one is registered, then opens the file;
 * Symbol works on the resulting handle. The replacement table is shared by the whole process and
 * guarded by its mutex.
 */
#include "platform/engine/SharedLibrary.h"

#include <dlfcn.h>

#include <map>
#include <mutex>

namespace platform {
namespace {

struct Replacements {
    std::mutex mutex;
    std::map<std::string, std::string> files;
};

Replacements& TestReplacements() {
    static Replacements replacements;
    return replacements;
}

std::string LastDlError() {
    // dlerror also clears the pending message, so it is read once and kept.
    const char* message = dlerror();
    return message ? message : "unknown error";
}

}  // namespace

SharedLibrary::SharedLibrary(const std::string& file) : file_(file) {
    {
        auto& replacements = TestReplacements();
        std::lock_guard lock(replacements.mutex);
        if (auto it = replacements.files.find(file); it != replacements.files.end()) file_ = it->second;
    }
    // Local: its symbols stay out of the global scope, so nothing else binds to them by accident.
    handle_ = dlopen(file_.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) error_ = LastDlError();
}

void* SharedLibrary::Symbol(const char* name) {
    if (!handle_) return nullptr;
    // Discards an older pending error, so that the text below belongs to this lookup.
    dlerror();
    void* symbol = dlsym(handle_, name);
    if (!symbol) error_ = file_ + " has no " + name + " (" + LastDlError() + ")";
    return symbol;
}

void SharedLibrary::ReplaceForTests(const std::string& file, const std::string& replacement) {
    auto& replacements = TestReplacements();
    std::lock_guard lock(replacements.mutex);
    if (replacement.empty())
        replacements.files.erase(file);
    else
        replacements.files[file] = replacement;
}

}  // namespace platform
