#pragma once

#include "solver/Deal.h"

namespace seedgen {

using solver::Deal;
using solver::StockCount;
using solver::TableauCount;

}  // namespace seedgen
