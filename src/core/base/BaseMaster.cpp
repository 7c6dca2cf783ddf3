#include "core/base/BaseMaster.h"

void BaseMaster::Init() {}
