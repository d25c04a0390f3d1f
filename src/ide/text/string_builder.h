// An append buffer for long texts.
//
// Whole documents, the code model's list texts and the auto-complete lists are built piece by piece, often thousands
// of pieces long. Appending to a `WideString` would do, since it grows geometrically too, but the builder makes the
// intent plain and fixes the growth: 126 units at first, then twice and one more until the text fits. The text reads
// as NUL-terminated at its length at all times, and once built it becomes a `WideString` without a copy (`Detach`).
// When memory runs out an append is dropped and the text built so far is kept.
#pragma once

#include "ide/text/wide_string.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace ide {

class StringBuilder {
public:
    StringBuilder() = default;

    const wchar_t* Text() const { return text_.c_str(); }
    std::wstring_view View() const { return text_; }
    std::size_t Length() const { return text_.size(); }
    // Units that fit without growing, not counting the terminator.
    std::size_t Capacity() const { return capacity_; }

    void Append(TextRef text);
    void AppendN(TextRef text, std::size_t n);
    void AppendChar(wchar_t unit);
    void AppendBuilder(const StringBuilder& other);
    // Decimal with a sign in radix 10, the unsigned 32-bit pattern in any other radix (digits above 9 are 'a'-'z').
    // A width pads the number on the left to |width| columns, at most 16: with '0' when negative, blanks when
    // positive. A longer number is never cut.
    void AppendNumber(std::int32_t value, int radix = 10, int width = 0);
    void DropLast();
    void SetLengthAtMost(std::size_t n);
    // Length and capacity both become the new text's length.
    void ReplaceFirst(TextRef oldText, TextRef newText);
    void Reset();
    // The text as a string value, without a copy; the builder is left empty.
    WideString Detach();

private:
    bool MakeRoom(std::size_t added);

    std::wstring text_;
    std::size_t capacity_ = 0;
};

} // namespace ide
