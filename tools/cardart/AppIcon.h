#pragma once

#include <filesystem>
#include <string>

namespace cardart {

// The program's icon for the desktop: two fanned cards, a back under the ace of spades, on a
// rounded square of the table's felt. `size` pixels square.
bool WriteAppIcon(const std::filesystem::path& file, int size, std::string& error);

}  // namespace cardart
