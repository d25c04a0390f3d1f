// Display columns of a WideString: a tab reaches to the next multiple of the tab width, any other unit takes one
// column, and a tab width of 0 expands nothing.
#include "ide/text/wide_string.h"

#include <algorithm>
#include <new>

namespace ide {

namespace {

std::size_t ColumnsOf(wchar_t unit, std::size_t column, std::size_t tabWidth) {
    return unit == L'\t' && tabWidth != 0 ? tabWidth - column % tabWidth : 1;
}

} // namespace

std::size_t WideString::IndexToColumn(std::size_t tabWidth, std::size_t index) const {
    index = std::min(index, text_.size());
    std::size_t column = 0;
    for (std::size_t i = 0; i < index; ++i) column += ColumnsOf(text_[i], column, tabWidth);
    return column;
}

std::size_t WideString::ColumnToIndex(std::size_t tabWidth, std::size_t column) const {
    if (column == kNoIndex || tabWidth == 0) return column;
    std::size_t reached = 0;
    for (std::size_t i = 0; i < text_.size(); ++i) {
        reached += ColumnsOf(text_[i], reached, tabWidth);
        if (reached > column) return i;
    }
    return text_.size();
}

WideString WideString::LeftColumns(std::size_t tabWidth, std::size_t column) const {
    return Left(ColumnToIndex(tabWidth, column));
}

WideString WideString::MidColumns(std::size_t tabWidth, std::size_t column, std::size_t columns) const {
    const std::size_t start = ColumnToIndex(tabWidth, column);
    const std::size_t end = columns == kNoIndex ? text_.size() : ColumnToIndex(tabWidth, column + columns);
    if (start >= text_.size() || end <= start) return {};
    return Mid(start, end - start);
}

void WideString::TruncateAtColumn(std::size_t tabWidth, std::size_t column) {
    Truncate(ColumnToIndex(tabWidth, column));
}

WideString WideString::ExpandTabs(std::size_t tabWidth, std::size_t n) const {
    if (tabWidth == 0) return *this;
    n = std::min(n, text_.size());
    std::wstring expanded;
    try {
        expanded.reserve(text_.size());
        std::size_t column = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const wchar_t unit = text_[i];
            if (unit == L'\t') {
                const std::size_t blanks = ColumnsOf(unit, column, tabWidth);
                expanded.append(blanks, L' ');
                column += blanks;
                continue;
            }
            expanded += unit;
            column = unit == L'\n' ? 0 : column + 1;
        }
        expanded.append(View().substr(n));
    } catch (const std::bad_alloc&) {
        return {};
    }
    return WideString(std::move(expanded));
}

} // namespace ide
