/*
 * Builds the ordered list of UI images, pairing each package and item name with a size and a
 * closure that draws it. Nothing is painted here: a closure runs only when it is given a cairo
 * context. BuildCatalog adds the styled images through AddStyle, then those with a single look,
 * and ArtCatalog builds the list once and shares it. File names come from the item name alone, so
 * two items must not share a name even across packages.
 */
#include "cardart/ArtCatalog.h"

#include <string>

#include "cardart/ActorParts.h"
#include "cardart/ArtStyle.h"
#include "cardart/CardBack.h"
#include "cardart/CardFace.h"
#include "cardart/CardGlow.h"
#include "cardart/CardSize.h"
#include "cardart/GuideFinger.h"
#include "cardart/JourneyArt.h"
#include "cardart/RatingStar.h"
#include "cardart/SlotMark.h"
#include "cardart/TableArt.h"
#include "cardart/TipIcon.h"
#include "cardart/TitleArt.h"

namespace cardart {

namespace {

// The item names of one style. A face is "Front" + suit + faceInfix + rank + faceSuffix.
struct StyleItems {
    // Points at a constant that lives as long as the program, because the drawing closures keep
    // referring to it long after AddStyle returns.
    const ArtStyle* style;
    // The infix and suffix put the rank where each style's names expect it: rank 13 ends in
    // "13_##" in the normal style and in "_Night_13" in the night style.
    const char* faceInfix;
    const char* faceSuffix;
    const char* back;
    const char* stockMark;
    const char* columnMark;
    const char* foundationMark;
    const char* table;
    const char* toolBar;
    const char* scorePanel;
};

// The row order sets the order of the styles in the catalog, and so the position of every later
// item.
constexpr StyleItems kStyles[] = {
    {&kNormalStyle, "", "_##", "Game_ImgP_CardBack", "Game_Img_NoCard_Refresh", "Game_Img_NoCardPanel",
     "Game_Img_GoaLA", "Game_BgBasic", "Game_Img_PaneLeather", "Game_Panel_TitleDown"},
    {&kNightStyle, "_Night_", "", "Game_ImgP_CardBack_night", "CardBack_End_night", "OptCard_End_night",
     "PutCard_Start_night", "Game_BgNight", "Game_Img_PaneLeather_night", "Game_Panel_TitleDown_Night"},
    {&kEyeCareStyle, "_huyan_", "", "Game_ImgP_CardBack_huyan", "CardBack_End_huyan", "OptCard_End_huyan",
     "PutCard_Start_huyan", "Game_BgEye", "Game_Img_PaneLeather_huyan", "Game_Panel_TitleDown_Eye"},
};

// Appends 59 items for a style: 52 faces, a back, three marks, the table, the tool bar and the
// score panel. With three styles, the images that follow start at index 177.
void AddStyle(std::vector<ArtItem>& items, const StyleItems& names) {
    const ArtStyle& style = *names.style;
    for (Suit suit : kSuits) {
        for (int rank = 1; rank <= 13; ++rank) {
            std::string item =
                "Front" + std::string(SuitName(suit)) + names.faceInfix + std::to_string(rank) + names.faceSuffix;
            // Suit and rank are captured by value because the loop variables are gone when the
            // closure runs; the style is captured by reference because it outlives the catalog.
            items.push_back({"Common", std::move(item), kCardWidth, kCardHeight,
                             [&style, suit, rank](cairo_t* cr) { DrawCardFace(cr, style, suit, rank); }});
        }
    }
    items.push_back(
        {"Common", names.back, kCardWidth, kCardHeight, [&style](cairo_t* cr) { DrawCardBack(cr, style); }});
    // The pairs exist only during this loop, so the closure copies the kind, while the name is
    // copied into the item's string.
    for (const auto& [item, kind] :
         {std::pair{names.stockMark, SlotKind::Stock}, std::pair{names.columnMark, SlotKind::Column},
          std::pair{names.foundationMark, SlotKind::Foundation}}) {
        items.push_back(
            {"Main", item, kCardWidth, kCardHeight, [&style, kind](cairo_t* cr) { DrawSlotMark(cr, style, kind); }});
    }
    // The last field replaces the default of 2 pixels per unit with 0.5, so the table has a
    // quarter of the pixels along each side that the default would give.
    items.push_back({"Main", names.table, kTableWidth, kTableHeight, [&style](cairo_t* cr) { DrawTable(cr, style); },
                     kTablePixelsPerUnit});
    items.push_back(
        {"Main", names.toolBar, kTableWidth, kToolBarHeight, [&style](cairo_t* cr) { DrawToolBar(cr, style); }});
    items.push_back({"Main", names.scorePanel, kTableWidth, kScorePanelHeight,
                     [&style](cairo_t* cr) { DrawScorePanel(cr, style); }});
}

std::vector<ArtItem> BuildCatalog() {
    std::vector<ArtItem> items;
    for (const StyleItems& names : kStyles) AddStyle(items, names);
    for (Suit suit : kSuits) {
        items.push_back({"Main", "Game_Img_Tip_" + std::string(SuitName(suit)), kTipIconSize, kTipIconSize,
                         [suit](cairo_t* cr) { DrawTipIcon(cr, suit); }});
    }
    // The box is the card plus a margin on both sides: 154 + 2 * 14 = 182 by 231 + 2 * 14 = 259
    // units.
    items.push_back({"Common", "Game_ImgP_CardLight", kCardWidth + 2 * kGlowMargin, kCardHeight + 2 * kGlowMargin,
                     [](cairo_t* cr) { DrawCardGlow(cr); }});
    // The loading page comes before the other packages, so it draws its own table.
    items.push_back({"Loading", "Loading_Bg", kTableWidth, kTableHeight,
                     [](cairo_t* cr) { DrawTable(cr, kNormalStyle); }, kTablePixelsPerUnit});
    items.push_back({"Loading", "Loading_Title", kTitleWidth, kTitleHeight, [](cairo_t* cr) { DrawTitle(cr); },
                     kDesignPixelsPerUnit});
    // The returned vector is a temporary that lives until the loop ends, so its parts can be moved
    // out instead of copied.
    for (ArtItem& part : ActorParts()) items.push_back(std::move(part));
    // The Journey's names and drawing functions count from 1, so the loop value serves as both
    // name suffix and argument.
    for (int index = 1; index <= kJourneyPaintingCount; ++index) {
        items.push_back({"Journey", "JourneyPainting" + std::to_string(index), kJourneyPaintingSize,
                         kJourneyPaintingSize, [index](cairo_t* cr) { DrawJourneyPainting(cr, index); }});
    }
    for (int quality = 1; quality <= kJourneyFrameCount; ++quality) {
        items.push_back({"Journey", "JourneyFrame" + std::to_string(quality), kJourneyFrameSize, kJourneyFrameSize,
                         [quality](cairo_t* cr) { DrawJourneyFrame(cr, quality); }});
    }
    for (int season = 1; season <= kJourneySeasonCount; ++season) {
        items.push_back({"Journey", "JourneyActivity" + std::to_string(season), kJourneyActivityWidth,
                         kJourneyActivityHeight, [season](cairo_t* cr) { DrawJourneyActivity(cr, season); }});
    }
    for (int state = 1; state <= kJourneyNodeStateCount; ++state) {
        items.push_back({"Journey", "JourneyNode" + std::to_string(state), kJourneyNodeSize, kJourneyNodeSize,
                         [state](cairo_t* cr) { DrawJourneyNode(cr, state); }});
    }
    items.push_back({"Journey", "JnyLockIcon", kJourneyLockWidth, kJourneyLockHeight,
                     [](cairo_t* cr) { DrawJourneyLock(cr); }});
    items.push_back({"Journey", "JnyAlbumIcon", kJourneyAlbumIconSize, kJourneyAlbumIconSize,
                     [](cairo_t* cr) { DrawJourneyAlbumIcon(cr); }});
    // The size arrays count from 0, hence variant - 1, while the name and the drawing function
    // take the 1-based variant.
    for (int variant = 1; variant <= kJourneyCloudCount; ++variant) {
        items.push_back({"Journey", "JnyCloud" + std::to_string(variant), kJourneyCloudWidths[variant - 1],
                         kJourneyCloudHeights[variant - 1], [variant](cairo_t* cr) { DrawJourneyCloud(cr, variant); }});
    }
    items.push_back({"Guide", "Finger", kGuideFingerWidth, kGuideFingerHeight, [](cairo_t* cr) { DrawGuideFinger(cr); }});
    items.push_back({"Evaluate", "EvStar", kRatingStarSize, kRatingStarSize, [](cairo_t* cr) { DrawRatingStar(cr); }});
    return items;
}

}  // namespace

// The list is built on the first call, and the initialisation of a local static is thread-safe.
// Later calls return the same vector, so references to its items stay valid until the program
// ends.
const std::vector<ArtItem>& ArtCatalog() {
    static const std::vector<ArtItem> items = BuildCatalog();
    return items;
}

}  // namespace cardart
