#pragma once

namespace Gen::UIBinding::Loading {

// Gives the loading package's page, window frame and consent dialog their program classes.
class LoadingBinder {
public:
    static void BindAll();
};

}  // namespace Gen::UIBinding::Loading
