#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/config/LanguageRow.h"

namespace platform {
class GComponent;
class GObject;
class GTextField;
}  // namespace platform

// Every visible text of the game in the player's language: the language table, the language
// taken from the device on each start, look-ups by text key, and registered UI trees whose
// authored texts (and loader images) are text keys, kept in the current language. Once the table
// is built, every object a UI package builds is registered as it is made, so that package texts
// authored as keys show in the language on every screen. Objects are registered weakly: a
// registration never keeps an object alive.
class LanguageMgr {
public:
    // Joins several text keys in one "textKey" cell.
    static constexpr char Spilit = '#';
    static constexpr std::string_view TextFont = "textFont";
    static constexpr std::string_view LanguageName = "languageName";
    static constexpr std::string_view TextKey = "textKey";
    static constexpr std::string_view DefaultLanguageKey = "en";

    // A registered object's row and the language last applied to it.
    struct ConfigItem {
        std::string currentKey;
        std::shared_ptr<const LanguageRow> config;
    };

    static LanguageMgr& Instance();
    void ResetForTests();

    // Builds the table from the rows of "language_config" (none when the table is missing); the
    // language is determined afresh at its next use.
    void InitConfigDict(const std::optional<std::vector<LanguageRow>>& rows);

    // The current language code, taken from the device on first use: its code in lower case when
    // supported, else "en".
    static std::string curLanguageKey();
    // Debug: switches to a supported language; an unsupported one is logged and ignored.
    static void SetCurLanguageKey(const std::string& code);
    // The current language's display name.
    static std::string curLanguageName();
    // The current language is written right to left.
    static bool IsRTLText();
    // Supported language code and display name, in table order; "en" is always among them.
    static const std::vector<std::pair<std::string, std::string>>& supportTypes();

    // The language a device's code selects: the code in lower case when supported, else "en".
    std::string LanguageForDevice(const std::string& deviceCode) const;

    // The key's text in the language last determined, without fall-back; the key itself, with a
    // warning, when there is none.
    std::string GetLanguageText(const std::string& key);
    // The key's text in the current language, else in English; false, with `text` empty, when the
    // table has none.
    bool GetTextByKey(const std::string& key, std::string& text);
    // Fills the field from the key (the key itself when it has no text), right-aligns a
    // left-aligned field in a right-to-left language, and with `addCallback` keeps it following
    // the language.
    void SetText(platform::GTextField& textField, const std::string& key, bool addCallback);
    // Registers the component's tree for language texts and brings every registered text up to date.
    void AddObserver(const std::shared_ptr<platform::GComponent>& component, bool isMainScene);
    // Refreshes the default font, then every registered text.
    void OnLanguageChanged();

private:
    using Row = std::shared_ptr<const LanguageRow>;

    void EnsureInit();
    void CreateLanguageTestButton();
    void UpdateLanguageTestButton();
    bool IsSupported(const std::string& code) const;
    const Row* FindRow(const std::string& key) const;

    // Registers what a package has just built, wherever it is to be shown.
    void OnObjectBuilt(platform::GObject& object);
    void Register(platform::GComponent& component);
    void RegisterObject(platform::GObject& object);
    void BindComponentKeys(platform::GComponent& component, const std::string& name);
    void Bind(platform::GObject& object, const Row& row);
    void RefreshTexts();
    void RefreshDefaultFont();

    std::string _languageKey;
    std::string InitDefaultFont;
    bool _hadInit = false;
    std::unordered_map<std::string, Row> _languageConfigDict;
    std::unordered_map<std::string, std::vector<std::string>> _textKeyList;
    std::map<std::weak_ptr<platform::GObject>, ConfigItem, std::owner_less<>> _observerDict;
    std::weak_ptr<platform::GComponent> _languageTestBtn;
    std::vector<std::pair<std::string, std::string>> _supportTypes{{"en", "English"}};
    std::weak_ptr<platform::GComponent> m_scene;
};
