#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/config/LanguageRow.h"
#include "platform/engine/FileIO.h"
#include "platform/json/JsonRecord.h"
#include "support/ShippedConfig.h"
#include "support/TextWords.h"

namespace {

// A text as a package authors it: a text field's text or input prompt, a label's title, a child's
// text, or a per-page text of a gear.
struct AuthoredText {
    std::string where;
    std::string text;
};

void Collect(const platform::Json& node, const std::string& where, std::vector<AuthoredText>& out) {
    if (node.is_array()) {
        for (const auto& element : node) Collect(element, where, out);
        return;
    }
    if (!node.is_object()) return;
    const std::string here =
        node.contains("name") && node["name"].is_string() ? where + "/" + node["name"].get<std::string>() : where;
    for (const auto& [member, value] : node.items()) {
        if ((member == "text" || member == "title" || member == "prompt") && value.is_string())
            out.push_back({here + " " + member, value.get<std::string>()});
        else
            Collect(value, here, out);
    }
}

// The parts of a text a translation must keep as they are: template variables and link targets.
std::multiset<std::string> Fixed(const std::string& text) {
    static const std::regex part(R"(\{[^}=]*|href='[^']*')");
    std::multiset<std::string> parts;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), part); it != std::sregex_iterator(); ++it)
        parts.insert(it->str());
    return parts;
}

class PackageTextsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        for (const auto& row : LoadShippedTable<std::vector<LanguageRow>>("language_config")) {
            const std::string* keys = row.Find("textKey");
            if (!keys) continue;
            size_t start = 0;
            for (size_t at = keys->find('#');; at = keys->find('#', start)) {
                rows[keys->substr(start, at - start)] = row;
                if (at == std::string::npos) break;
                start = at + 1;
            }
        }
        for (const auto& [code, name] : rows["languageName"].Cells)
            if (code != "textKey") languages.push_back(code);
    }

    // Every language the table supports has a text for the row, keeping its variables and links.
    static void ExpectEveryLanguage(const LanguageRow& row, const std::string& where) {
        const std::string* english = row.Find("en");
        ASSERT_NE(english, nullptr) << where;
        for (const auto& language : languages) {
            const std::string* text = row.Find(language);
            EXPECT_TRUE(text && !text->empty()) << where << ": no text in \"" << language << "\"";
            if (text) {
                EXPECT_EQ(Fixed(*text), Fixed(*english)) << where << " in \"" << language << "\": " << *text;
            }
        }
    }

    static inline std::map<std::string, LanguageRow> rows;
    static inline std::vector<std::string> languages;
};

TEST_F(PackageTextsTest, EveryTextAPackageShowsIsAKeyWithATextInEachLanguage) {
    ASSERT_EQ(languages, (std::vector<std::string>{"en", "fr", "ar"}));
    // "Test" is the debug panel: shown in debug builds only, it speaks its developers' language,
    // as the panel's code does.
    const std::set<std::string> debugOnly = {"Test.json"};
    const auto folder = std::filesystem::path(KLONDIKE_SOURCE_DIR) / "assets" / "ui";
    int packages = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string file = entry.path().filename().string();
        if (entry.path().extension() != ".json" || debugOnly.contains(file)) continue;
        SCOPED_TRACE(file);
        ++packages;
        const auto package = platform::Json::parse(platform::ReadFile(entry.path()).value_or(""), nullptr, false);
        ASSERT_TRUE(package.is_object());
        std::vector<AuthoredText> texts;
        Collect(package["items"], file, texts);
        for (const auto& [where, text] : texts) {
            if (!TextWords::HasWords(text)) continue;
            const auto row = rows.find(text);
            if (row == rows.end()) {
                ADD_FAILURE() << where << " shows \"" << text << "\" as it stands: not a key of the language table";
                continue;
            }
            ExpectEveryLanguage(row->second, where + " \"" + text + "\"");
        }
    }
    EXPECT_GT(packages, 0) << "no package in " << folder;
}

TEST_F(PackageTextsTest, EveryRowOfTheTableHasATextInEachLanguage) {
    for (const auto& [key, row] : rows) {
        // The fonts: an empty cell keeps the font the packages start with.
        if (key == "textFont") continue;
        ExpectEveryLanguage(row, key);
    }
}

}  // namespace
