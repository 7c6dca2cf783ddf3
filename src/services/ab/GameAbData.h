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

    // Every field once, in order, under its remote name: the remote values are read by this list.
    template <class V>
    void Fields(V& v) {
        v("inter_livingdays", inter_livingdays);
        v("inter_gameend", inter_gameend);
        v("inter_gametype", inter_gametype);
        v("journey_1", journey_1);
        v("banner_livingdays", banner_livingdays);
        v("banner_gameend", banner_gameend);
        v("pp_popup_turn", pp_popup_turn);
        v("tapcount_num_inter", tapcount_num_inter);
    }
};

}  // namespace SDK::Ab
