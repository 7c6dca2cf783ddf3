#pragma once

#include <filesystem>
#include <string>

namespace cardart {

// The program's icon for the desktop: two fanned cards, a back under the ace of spades, on a
// rounded square of the table's felt. `size` pixels square.
bool WriteAppIcon(const std::filesystem::path& file, int size, std::string& error);

// The icon at each size desktops look up, 16 to 512 pixels, as `root`/NxN/apps/klondike.png: the
// folders of an icon theme.
bool WriteAppIcons(const std::filesystem::path& root, std::string& error);

}  // namespace cardart
