#pragma once

#include <cairo.h>

#include "cardart/ArtStyle.h"

namespace cardart {

// What an empty pile shows: the stock offers a recycle, a column takes a king, a foundation an ace.
enum class SlotKind { Stock, Column, Foundation };

// A card-sized outline with the slot's sign, translucent so the table shows through.
void DrawSlotMark(cairo_t* cr, const ArtStyle& style, SlotKind kind);

}  // namespace cardart
