#pragma once

// Where a decoded card lies: column 0..6 and its row, or x 7 (the stock) and its place in the stock.
struct CardPos {
    int x = 0;
    int y = 0;

    bool operator==(const CardPos&) const = default;
};
