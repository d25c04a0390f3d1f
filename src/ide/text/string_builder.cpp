/*
 * Builds a wide string piece by piece and hands it over as a WideString. Appended text, single
 * units and numbers all pass through MakeRoom, which grows a capacity counted in capacity_ and not
 * read back from the string. When the string cannot grow there, the append adds nothing and
 * reports nothing, and the earlier text stays. Detach moves the text out and leaves the builder
 * empty for reuse.
 */
#include "ide/text/string_builder.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <new>
#include <stdexcept>

namespace ide {

namespace {

constexpr std::size_t kFirstCapacity = 126;
constexpr int kWidestField = 16;

} // namespace

bool StringBuilder::MakeRoom(std::size_t added) {
    if (text_.size() + added < capacity_) return true;
    // Sizes run 126, 253, 507 and so on; adding 300 units to an empty builder stops at 507.
    std::size_t capacity = capacity_ == 0 ? kFirstCapacity : capacity_;
    while (text_.size() + added >= capacity) capacity = capacity * 2 + 1;
    try {
        text_.reserve(capacity);
    } catch (const std::bad_alloc&) {
        return false;
    } catch (const std::length_error&) {
        return false;
    }
    capacity_ = capacity;
    return true;
}

void StringBuilder::Append(TextRef text) { AppendN(text, kNoIndex); }

void StringBuilder::AppendN(TextRef text, std::size_t n) {
    const std::wstring_view piece = text.view().substr(0, n);
    if (piece.empty()) return;
    // A piece of the builder's own text would not survive the move to a larger block.
    const std::less_equal<const wchar_t*> notAfter;
    // The built-in <= gives no dependable order for pointers into unrelated arrays;
    // std::less_equal does.
    if (notAfter(text_.data(), piece.data()) && notAfter(piece.data(), text_.data() + text_.capacity())) {
        const std::wstring copy(piece);
        if (MakeRoom(copy.size())) text_.append(copy);
        return;
    }
    if (MakeRoom(piece.size())) text_.append(piece);
}

void StringBuilder::AppendChar(wchar_t unit) {
    if (MakeRoom(1)) text_ += unit;
}

void StringBuilder::AppendBuilder(const StringBuilder& other) { Append(other.View()); }

void StringBuilder::AppendNumber(std::int32_t value, int radix, int width) {
    if (radix < 2 || radix > 36) radix = 10;
    // The sign of width picks the padding: for 255 in radix 16, -4 writes `00ff` and 4 writes two
    // blanks and `ff`. A number longer than the field is written whole.
    if (width != 0) {
        StringBuilder number;
        number.AppendNumber(value, radix, 0);
        const int field = std::min(std::abs(width), kWidestField);
        const int padding = field - static_cast<int>(number.Length());
        for (int i = 0; i < padding; ++i) AppendChar(width < 0 ? L'0' : L' ');
        return AppendBuilder(number);
    }
    std::array<wchar_t, 24> digits{};
    std::size_t next = digits.size();
    const bool negative = radix == 10 && value < 0;
    // Radix 10 keeps the sign; every other radix writes the 32-bit pattern.
    std::uint64_t rest = radix == 10 ? static_cast<std::uint64_t>(negative ? -std::int64_t{value} : value)
                                     : static_cast<std::uint32_t>(value);
    // Digits come lowest first, so they fill the array from its end; testing at the bottom lets 0
    // still write one digit.
    do {
        const auto digit = static_cast<int>(rest % static_cast<unsigned>(radix));
        digits[--next] = static_cast<wchar_t>(digit < 10 ? L'0' + digit : L'a' + digit - 10);
        rest /= static_cast<unsigned>(radix);
    } while (rest != 0);
    if (negative) digits[--next] = L'-';
    AppendN(std::wstring_view(digits.data() + next, digits.size() - next), kNoIndex);
}

void StringBuilder::DropLast() {
    if (!text_.empty()) text_.pop_back();
}

// The text is cut at once, so that it never reads longer than its length.
void StringBuilder::SetLengthAtMost(std::size_t n) {
    if (n < text_.size()) text_.resize(n);
}

void StringBuilder::ReplaceFirst(TextRef oldText, TextRef newText) {
    const std::size_t at = oldText.empty() ? std::wstring::npos : text_.find(oldText.view());
    if (at != std::wstring::npos) {
        try {
            std::wstring replaced;
            replaced.reserve(text_.size() - oldText.size() + newText.size());
            replaced.append(View().substr(0, at)).append(newText.view()).append(View().substr(at + oldText.size()));
            text_.swap(replaced);
        } catch (const std::bad_alloc&) {
            return;
        }
    }
    // With the capacity cut to the length, the next append has to grow again: after a result of 3
    // units, one more unit takes it to 7.
    capacity_ = text_.size();
}

void StringBuilder::Reset() {
    std::wstring().swap(text_);
    capacity_ = 0;
}

WideString StringBuilder::Detach() {
    WideString taken(std::move(text_));
    // A moved-from string has an unspecified value, so Reset brings text_ and capacity_ back to
    // the empty state.
    Reset();
    return taken;
}

} // namespace ide
