#pragma once

namespace MobileApp {

// The bridge to the phone's Java layer; the desktop host answers it.
class MobileBase {
public:
    static void Init(bool useEmptyBridge);
};

}  // namespace MobileApp
