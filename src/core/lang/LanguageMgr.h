#pragma once

#include <string>
#include <unordered_map>

#include "core/config/LanguageRow.h"

// The game's visible texts in the player's language, looked up by text key.
class LanguageMgr {
public:
    static LanguageMgr& Instance();

    // The text of `key` in the current language. A key without one gives the key itself and a warning.
    std::string GetLanguageText(const std::string& key) const;

private:
    // Text key to its row; a row with several keys is held once per key.
    std::unordered_map<std::string, LanguageRow> _languageConfigDict;
    // The current language code; empty until determined.
    static inline std::string _languageKey;
};
