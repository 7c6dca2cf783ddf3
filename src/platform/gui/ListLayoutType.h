#pragma once

namespace platform {

// How a list places its items.
enum class ListLayoutType {
    SingleColumn,    // one below the other
    SingleRow,       // side by side
    FlowHorizontal,  // side by side, wrapping into a new row at the list's width
};

// Which way a list's content scrolls.
enum class ScrollType { None, Horizontal, Vertical };

}  // namespace platform
