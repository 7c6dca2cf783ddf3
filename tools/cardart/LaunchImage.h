#pragma once

#include <filesystem>
#include <string>

namespace cardart {

// Pixels per design unit of the launch picture: the window's first size.
inline constexpr double kLaunchPixelsPerUnit = 0.5;

// What the window shows from the moment it opens until the loading page draws: the loading page's
// table and title where the page puts them in portrait, so the page then appears over the same picture.
bool WriteLaunchImage(const std::filesystem::path& file, std::string& error);

}  // namespace cardart
