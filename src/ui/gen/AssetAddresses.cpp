/*
 * Defines the declared package address with its default member values.
 */
#include "ui/gen/AssetAddresses.h"

namespace Gen {

const UIPackageAddress AssetAddresses::Loading{};

}  // namespace Gen
