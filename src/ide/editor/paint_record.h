// What a caller hands TAM_PAINTTO: where to paint, with which font, and, while printing, how far the text has got.
// The printer's loop sends the same record page after page; each call prints what fits and leaves the record at
// the first character still to print.
#pragma once

#include "base/platform.h"

#include <cstdint>

namespace ide {

struct PaintRecord {
    HFONT font = nullptr;              // its metrics give the line height and the character width
    RECT rectangle = {};               // the area to paint
    std::uint32_t firstLine = 0;       // printing: the 1-based line to start with, updated on return; screen: 0
    std::uint64_t characterOffset = 0; // printing: characters of the first line already printed, updated on return
    std::uint32_t print = 0;           // 1: line numbers and wrapping, no marks or selection
    std::uint32_t colours = 0;         // 1: the frame's colours; 0: black text on white
};
static_assert(sizeof(PaintRecord) == 48 && offsetof(PaintRecord, characterOffset) == 32, "the record's layout");

} // namespace ide
