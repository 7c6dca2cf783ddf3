#pragma once

#include <filesystem>
#include <string>

namespace cardart {

inline constexpr const char* kLaunchBackgroundName = "launch-background.png";
inline constexpr const char* kLaunchLogoName = "launch-logo.png";

// What the window shows from the moment it opens until the loading page draws, as two pictures
// at the window's first size: the loading page's table, and its title on a transparent box
// centred where the page's centre is, so the page then appears over the same picture.
bool WriteLaunchImages(const std::filesystem::path& dir, std::string& error);

}  // namespace cardart
