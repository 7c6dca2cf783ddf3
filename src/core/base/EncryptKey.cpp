/*
 * Cuts 14 characters from the key text and adds two dashes; Part guards substr, which throws for a
 * start past the end.
 */
#include "core/base/EncryptKey.h"

namespace {

std::string Part(const std::string& text, size_t from, size_t count) {
    return from < text.size() ? text.substr(from, count) : std::string();
}

}  // namespace

std::string EncryptKey::XxTeaKey() const { return Part(_key, 0, 8) + "-" + Part(_key, 8, 4) + "-" + Part(_key, 12, 2); }
