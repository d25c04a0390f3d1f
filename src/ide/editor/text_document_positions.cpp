// Character positions: 1-based offsets into the whole text, with each CR LF counted as two characters.
//
// The start of every line is kept once it has been computed, and an edit forgets only the starts after the line it
// changed, so converting between positions and lines costs a lookup rather than a sum over the lines above.

#include "ide/editor/text_document.h"

#include <new>

namespace ide {

Position TextDocument::LineStart(int line) {
    if (count_ == 0) return 1;
    line = std::clamp(line, 1, count_ + 1);
    if (line <= startsKnown_) return starts_[static_cast<std::size_t>(line)];
    if (!EnsureLine(line - 1)) return 0;
    try {
        if (starts_.size() < static_cast<std::size_t>(count_) + 2) starts_.resize(static_cast<std::size_t>(count_) + 2);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    if (startsKnown_ < 1) {
        starts_[1] = 1;
        startsKnown_ = 1;
    }
    for (int n = startsKnown_; n < line; ++n) {
        starts_[static_cast<std::size_t>(n) + 1] = starts_[static_cast<std::size_t>(n)] + Record(n).LengthWithBreak();
    }
    startsKnown_ = line;
    return starts_[static_cast<std::size_t>(line)];
}

int TextDocument::LineFromPos(Position& position) {
    if (position > total_ || count_ == 0) {
        position = 0;
        return count_ + 1;
    }
    position = std::max<Position>(position, 1);
    // Learn starts until one lies past the position, then search the known ones.
    LineStart(1);
    while (startsKnown_ <= count_ && starts_[static_cast<std::size_t>(startsKnown_)] <= position) {
        if (!LineStart(std::min(count_ + 1, startsKnown_ * 2 + 32))) return 0;
    }
    const auto first = starts_.begin() + 1;
    const auto last = starts_.begin() + startsKnown_ + 1;
    const int line = static_cast<int>(std::upper_bound(first, last, position) - starts_.begin()) - 1;
    position -= starts_[static_cast<std::size_t>(line)];
    return line;
}

Position TextDocument::PosOf(int line, Column column) {
    line = std::clamp(line, 1, count_ + 1);
    const TextLine* record = Line(line);
    if (!record) return 0;
    return LineStart(line) + record->CharIndexOfColumn(column);
}

Column TextDocument::ColumnOfPos(Position position) {
    const int line = LineFromPos(position);
    const TextLine* record = Line(line);
    return record ? record->ColumnOfCharIndex(position) : 0;
}

std::int64_t TextDocument::CharsInLines(int first, int last) {
    first = std::max(first, 1);
    last = std::min(last, count_);
    if (first > last) return 0;
    return LineStart(last + 1) - LineStart(first);
}

std::pair<Position, Position> TextDocument::GetSel() {
    if (!anchorPosition) anchorPosition = PosOf(anchorLine, anchorColumn);
    if (!caretPosition) caretPosition = PosOf(caretLine, caretColumn);
    return {anchorPosition - 1, caretPosition - 1};
}

} // namespace ide
