#pragma once

#include <map>
#include <string>

namespace Managers::UI::Dialogs::Style {

enum class StyleMode : int { Base = 1, Night = 2, Eye = 3, None = 100 };

// The item URL of every image that changes with the visual style. The two card-face entries are
// formats: {0} the suit's name ("Spade".."Heart"), {1} the rank 1..13.
struct StyleConfig {
    static const std::map<StyleMode, std::string> GameBgDictionary;
    static const std::map<StyleMode, std::string> LicensingBackBgDictionary;
    static const std::map<StyleMode, std::string> KWaterMarkBgDictionary;
    static const std::map<StyleMode, std::string> ToolsBgDictionary;
    static const std::map<StyleMode, std::string> ScoreBgDictionary;
    static const std::map<StyleMode, std::string> AWatermarkDictionary;
    static const std::map<StyleMode, std::string> PokerSuitDictionary;
    static const std::map<StyleMode, std::string> PokerBackSuitDictionary;

    // The entry of a map for a style, the Base entry for a style the map lacks (a damaged
    // settings file).
    static const std::string& Get(const std::map<StyleMode, std::string>& map, StyleMode style);
};

}  // namespace Managers::UI::Dialogs::Style
