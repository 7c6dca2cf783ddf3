#include "cardart/LaunchImage.h"

#include "cardart/ArtItem.h"
#include "cardart/ArtStyle.h"
#include "cardart/TableArt.h"
#include "cardart/TitleArt.h"

namespace cardart {

namespace {

// The window's first size is half the design screen.
constexpr double kLaunchPixelsPerUnit = 0.5;
// The loading page's title spans 560 to 1120 of the 1920 design units down the screen; a box
// reaching as far below the centre (960) as the title reaches above it is centred on the page.
constexpr double kTitleTop = 560, kLogoHeight = 2 * (kTableHeight / 2 - kTitleTop);

bool Write(const ArtItem& art, const std::filesystem::path& file, std::string& error) {
    const Surface surface = Render(art);
    return WritePng(surface.get(), file.string(), error);
}

}  // namespace

bool WriteLaunchImages(const std::filesystem::path& dir, std::string& error) {
    const ArtItem background{
        "", "", kTableWidth, kTableHeight, [](cairo_t* cr) { DrawTable(cr, kNormalStyle); }, kLaunchPixelsPerUnit};
    const ArtItem logo{"", "", kTitleWidth, kLogoHeight, [](cairo_t* cr) { DrawTitle(cr); }, kLaunchPixelsPerUnit};
    return Write(background, dir / kLaunchBackgroundName, error) && Write(logo, dir / kLaunchLogoName, error);
}

}  // namespace cardart
