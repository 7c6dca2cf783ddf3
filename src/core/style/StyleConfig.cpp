/*
 * Maps each style mode to the UI address of an image, with one table per themed element. Every
 * table here has entries for Base, Night and Eye. Get does the lookup and falls back to the Base
 * entry, so Base is the one entry a table should not lose. The tables are filled during static
 * initialization, so static initializers in other source files cannot count on them being ready.
 */
#include "core/style/StyleConfig.h"

namespace Managers::UI::Dialogs::Style {

const std::map<StyleMode, std::string> StyleConfig::GameBgDictionary = {
    {StyleMode::Base, "ui://Main/Game_BgBasic"},
    {StyleMode::Night, "ui://Main/Game_BgNight"},
    {StyleMode::Eye, "ui://Main/Game_BgEye"},
};

// The Night and Eye names are not the Base name plus a suffix, so each address has to be listed in
// full.
const std::map<StyleMode, std::string> StyleConfig::LicensingBackBgDictionary = {
    {StyleMode::Base, "ui://Main/Game_Img_NoCard_Refresh"},
    {StyleMode::Night, "ui://Main/CardBack_End_night"},
    {StyleMode::Eye, "ui://Main/CardBack_End_huyan"},
};

const std::map<StyleMode, std::string> StyleConfig::KWaterMarkBgDictionary = {
    {StyleMode::Base, "ui://Main/Game_Img_NoCardPanel"},
    {StyleMode::Night, "ui://Main/OptCard_End_night"},
    {StyleMode::Eye, "ui://Main/OptCard_End_huyan"},
};

const std::map<StyleMode, std::string> StyleConfig::ToolsBgDictionary = {
    {StyleMode::Base, "ui://Main/Game_Img_PaneLeather"},
    {StyleMode::Night, "ui://Main/Game_Img_PaneLeather_night"},
    {StyleMode::Eye, "ui://Main/Game_Img_PaneLeather_huyan"},
};

const std::map<StyleMode, std::string> StyleConfig::ScoreBgDictionary = {
    {StyleMode::Base, "ui://Main/Game_Panel_TitleDown"},
    {StyleMode::Night, "ui://Main/Game_Panel_TitleDown_Night"},
    {StyleMode::Eye, "ui://Main/Game_Panel_TitleDown_Eye"},
};

const std::map<StyleMode, std::string> StyleConfig::AWatermarkDictionary = {
    {StyleMode::Base, "ui://Main/Game_Img_GoaLA"},
    {StyleMode::Night, "ui://Main/PutCard_Start_night"},
    {StyleMode::Eye, "ui://Main/PutCard_Start_huyan"},
};

// These are patterns, not finished addresses: {0} and {1} must be filled in before use. {1}
// directly follows {0} in Base but comes last in the other two, so fill them by number, not by
// position.
const std::map<StyleMode, std::string> StyleConfig::PokerSuitDictionary = {
    {StyleMode::Base, "ui://Common/Front{0}{1}_##"},
    {StyleMode::Night, "ui://Common/Front{0}_Night_{1}"},
    {StyleMode::Eye, "ui://Common/Front{0}_huyan_{1}"},
};

const std::map<StyleMode, std::string> StyleConfig::PokerBackSuitDictionary = {
    {StyleMode::Base, "ui://Common/Game_ImgP_CardBack"},
    {StyleMode::Night, "ui://Common/Game_ImgP_CardBack_night"},
    {StyleMode::Eye, "ui://Common/Game_ImgP_CardBack_huyan"},
};

// Returns a reference into the map passed in, so that map must outlive the result; do not pass a
// temporary.
const std::string& StyleConfig::Get(const std::map<StyleMode, std::string>& map, StyleMode style) {
    if (auto it = map.find(style); it != map.end()) return it->second;
    // Static, so that the reference returned for a table without a Base entry stays valid after
    // the call.
    static const std::string none;
    auto base = map.find(StyleMode::Base);
    return base != map.end() ? base->second : none;
}

}  // namespace Managers::UI::Dialogs::Style
