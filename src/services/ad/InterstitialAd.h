#pragma once

#include <string>
#include <utility>

#include "services/ad/AdBase.h"

namespace SDK::AD {

// A full-screen advert placement (host position 2).
class InterstitialAd : public AdBase {
public:
    explicit InterstitialAd(std::string name) : AdBase(2, std::move(name)) {}
};

}  // namespace SDK::AD
