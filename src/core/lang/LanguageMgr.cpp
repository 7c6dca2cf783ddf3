#include "core/lang/LanguageMgr.h"

#include "platform/engine/Log.h"

LanguageMgr& LanguageMgr::Instance()
{
    static LanguageMgr manager;
    return manager;
}

std::string LanguageMgr::GetLanguageText(const std::string& key) const
{
    const char* failure = "no text for the key";
    if (const auto row = _languageConfigDict.find(key); row != _languageConfigDict.end()) {
        if (const std::string* text = row->second.Find(_languageKey)) return *text;
        failure = "no text in the language";
    }
    platform::Log::Warning(std::string(failure) + "\uFF0Ckey=" + key + "\uFF0C_languageKey=" + _languageKey);
    return key;
}
