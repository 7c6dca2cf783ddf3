#include "services/MobileBase.h"

namespace MobileApp {

void MobileBase::Init(bool /*useEmptyBridge*/) {}

}  // namespace MobileApp
