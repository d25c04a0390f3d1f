// The line kinds the document's own walks look for.
#pragma once

#include "ide/text/line_classifier.h"

#include <cstdint>

namespace ide::document_kinds {

// A mode of `TextLine::Kind` that leaves unclassified (reading 0) every line that does not begin with End: the
// walks that look for procedure ends pass it, so that nothing else is classified.
inline constexpr int kEndLinesOnly = line_kind::kEndsBlock | line_kind::kProcedure;

inline bool IsProcedureEnd(std::uint16_t kind) {
    return (kind & line_kind::kEndsBlock) && (kind & line_kind::kProcedure);
}

inline bool IsProcedureStart(std::uint16_t kind) {
    constexpr std::uint16_t mask = line_kind::kEndsBlock | line_kind::kStartsBlock | line_kind::kProcedure;
    return (kind & mask) == (line_kind::kStartsBlock | line_kind::kProcedure);
}

} // namespace ide::document_kinds
