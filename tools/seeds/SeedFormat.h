#pragma once

namespace seedgen {

// The seed texts of the three sources; a Torvel seed whose id contains "speed" lists the tableau in
// dealing order.
enum class SeedFormat { Penko, Dunmere, Torvel, TorvelSpeed };

}  // namespace seedgen
