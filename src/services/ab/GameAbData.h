#pragma once

#include <cstdint>

namespace SDK::Ab {

// The remote A/B values; each field is named as the remote value it holds and keeps its default
// while the host has no answer for it.
struct GameAbData {
    std::int32_t inter_livingdays = 0;
    std::int32_t inter_gameend = 4;
    std::int32_t inter_gametype = 0;
    std::int32_t journey_1 = 0;  // the Journey is on when not 0
    std::int32_t banner_livingdays = 1;
    std::int32_t banner_gameend = 2;
    std::int32_t pp_popup_turn = 1;
    std::int32_t tapcount_num_inter = 0;
};

}  // namespace SDK::Ab
