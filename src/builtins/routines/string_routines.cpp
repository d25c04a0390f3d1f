#include "builtins/routines/string_routines.h"

#include "builtins/routines/text_arrays.h"
#include "builtins/routines/text_operations.h"
#include "engine/core/errors.h"
#include "engine/exec/core/code_imp.h"
#include "engine/values/runtime/bstrs.h"
#include "engine/values/runtime/coercions.h"
#include "engine/values/runtime/dyadic.h"
#include "engine/values/runtime/str_convert.h"
#include "engine/values/stack_helpers.h"

namespace {

// How the text forms and the byte forms of a routine see a string, and make one.
struct Characters {
    static std::wstring_view of(const ValueText& text) { return text.view(); }
    static Bstr copy(std::wstring_view part) { return OV_NewBstr(part); }
};

struct Bytes {
    static std::string_view of(const ValueText& text) { return OV_BstrBytes(text.bstr()); }
    static Bstr copy(std::string_view part) { return OV_NewByteBstr(part.data(), part.size()); }
};

constexpr std::int32_t kAll = -1; // as a count, a limit or a start
constexpr std::wstring_view kDefaultDelimiter = L" ";

ValueText TextOf(OV_Value& value) { return {value, StrMode::Plain}; }

// The texts of N arguments in a row. Those that hold no String are converted first: an object's default value may be
// script code, which could change a string that is already being read in place.
template <size_t N>
std::array<std::optional<ValueText>, N> TextsOf(BuiltinCall& call, int first, StrMode mode = StrMode::Plain) {
    std::array<std::optional<ValueText>, N> texts;
    const std::span<OV_Value* const> values = call.arguments().subspan(first, N);
    for (size_t i = 0; i < N; ++i) {
        if (!values[i]->peekstr()) texts[i].emplace(*values[i], mode);
    }
    for (size_t i = 0; i < N; ++i) {
        if (!texts[i]) texts[i].emplace(*values[i], mode);
    }
    return texts;
}

// When the argument is Null, so is the result.
bool PassesNull(BuiltinCall& call, int index) {
    if (!call[index].isnull(call.unit)) return false;
    call.result().setnull();
    return true;
}

// Null for Null, and an error for a negative length.
std::optional<size_t> LengthArgument(BuiltinCall& call, int index) {
    if (PassesNull(call, 0)) return {};
    const std::int32_t length = call.int32or(index, kNoLimit);
    if (length >= 0) return length;
    OV_RaiseError(Error::InvalidArgument);
    return {};
}

template <class Units> void Left(BuiltinCall& call) {
    if (const auto length = LengthArgument(call, 1))
        call.result().setstrtake(Units::copy(LeftOf(Units::of(TextOf(call[0])), *length)));
}

template <class Units> void Right(BuiltinCall& call) {
    if (const auto length = LengthArgument(call, 1))
        call.result().setstrtake(Units::copy(RightOf(Units::of(TextOf(call[0])), *length)));
}

template <class Units> void Mid(BuiltinCall& call) {
    const auto length = LengthArgument(call, 2);
    if (!length) return;
    const std::int32_t start = call[1].getint32();
    if (start < 1) return OV_RaiseError(Error::BadStringIndex);
    call.result().setstrtake(Units::copy(MidOf(Units::of(TextOf(call[0])), start, *length)));
}

// InStr([start,] text, pattern). The first argument converts as freely as a Variant does.
template <class Units> void InStr(BuiltinCall& call) {
    const int first = call.given(2) ? 1 : 0;
    std::int32_t start = 1;
    if (first > 0) {
        start = call[0].gettypeid().isstring() ? OV_VariantToInt32(call[0].getvariant()) : call[0].getint32();
        if (call.unit.failed()) return;
        if (start < 1) return OV_RaiseError(Error::BadStringIndex);
    }
    if (PassesNull(call, first) || PassesNull(call, first + 1)) return;
    const auto [text, pattern] = TextsOf<2>(call, first, StrMode::Lenient);
    call.result().setint32(PositionOf(Units::of(*text), Units::of(*pattern), start));
}

enum class Alignment { Left, Right };

void Pad(BuiltinCall& call, Alignment alignment) {
    const auto width = LengthArgument(call, 1);
    if (!width) return;
    const ValueText text = TextOf(call[0]);
    const std::wstring_view kept = LeftOf(text.view(), *width);
    Bstr field = OV_AllocBstr(*width);
    if (!field) return;
    std::fill_n(field.get(), *width, L' ');
    std::ranges::copy(kept, field.get() + (alignment == Alignment::Right ? *width - kept.size() : 0));
    call.result().setstrtake(std::move(field));
}

} // namespace

void OV_BuiltinLeft(BuiltinCall& call) { Left<Characters>(call); }
void OV_BuiltinLeftB(BuiltinCall& call) { Left<Bytes>(call); }
void OV_BuiltinRight(BuiltinCall& call) { Right<Characters>(call); }
void OV_BuiltinRightB(BuiltinCall& call) { Right<Bytes>(call); }
void OV_BuiltinMid(BuiltinCall& call) { Mid<Characters>(call); }
void OV_BuiltinMidB(BuiltinCall& call) { Mid<Bytes>(call); }
void OV_BuiltinInStr(BuiltinCall& call) { InStr<Characters>(call); }
void OV_BuiltinInStrB(BuiltinCall& call) { InStr<Bytes>(call); }
void OV_BuiltinLSet(BuiltinCall& call) { Pad(call, Alignment::Left); }
void OV_BuiltinRSet(BuiltinCall& call) { Pad(call, Alignment::Right); }

// InStrRev(text, pattern [, start])
void OV_BuiltinInStrRev(BuiltinCall& call) {
    if (PassesNull(call, 0) || PassesNull(call, 1)) return;
    const std::int32_t start = call.int32or(2, kAll);
    if (start < kAll) return OV_RaiseError(Error::BadStringIndex);
    const auto [text, pattern] = TextsOf<2>(call, 0);
    call.result().setint32(LastPositionOf(text->view(), pattern->view(), start == kAll ? text->view().size() : start));
}

// Replace(text, pattern, replacement [, start [, count]]). What lies before the start is dropped.
void OV_BuiltinReplace(BuiltinCall& call) {
    const std::int32_t start = call.int32or(3, 1);
    if (start < 1) return OV_RaiseError(Error::BadStringIndex);
    const std::int32_t limit = call.int32or(4, kAll);
    if (limit < kAll) return OV_RaiseError(Error::InvalidArgument);

    const auto [whole, pattern, replacement] = TextsOf<3>(call, 0);
    const std::wstring_view text = MidOf(whole->view(), start);
    const size_t count = CountOccurrences(text, pattern->view(), limit == kAll ? kNoLimit : limit);
    Bstr replaced = OV_AllocBstr(text.size() - count * pattern->view().size() + count * replacement->view().size());
    if (!replaced) return;
    WriteReplaced(text, pattern->view(), replacement->view(), count, replaced.get());
    call.result().setstrtake(std::move(replaced));
}

// Split(text [, delimiter [, limit]])
void OV_BuiltinSplit(BuiltinCall& call) {
    const ValueText text = TextOf(call[0]);
    const std::optional<ValueText> given = call.given(1) ? std::optional(TextOf(call[1])) : std::nullopt;
    const std::wstring_view delimiter = given ? given->view() : kDefaultDelimiter;
    std::int32_t limit = call.int32or(2, kAll);
    if (limit == kAll) limit = kNoLimit;
    const bool hasPieces = limit > 0 && (!text.view().empty() || delimiter.empty());

    const size_t cuts = hasPieces ? CountOccurrences(text.view(), delimiter, limit - 1) : 0;
    const ArrayBound bound{0, static_cast<std::int32_t>(cuts)};
    StringArrayResult pieces({&bound, hasPieces ? 1U : 0U});
    if (!pieces) return;
    size_t position = 0;
    if (hasPieces)
        ForEachPiece(text.view(), delimiter, cuts, [&](std::wstring_view piece) { pieces.set(position++, piece); });
    pieces.moveto(call.unit, call.result());
}

// Join(array [, delimiter])
void OV_BuiltinJoin(BuiltinCall& call) {
    const Bstr delimiter = call.given(1) ? call[1].getstr(StrMode::Plain) : OV_NewBstr(kDefaultDelimiter);
    Bstr joined;
    size_t capacity = 0;
    const auto append = [&](BSTR text) {
        const std::uint32_t bytes = BstrByteLength(text);
        if (bytes == 0) return;
        if (size_t{BstrByteLength(joined.get())} + bytes <= capacity)
            AppendWithinCapacity(joined.get(), text, bytes);
        else
            capacity = OV_AppendBstr(*joined.address(), text, bytes);
    };
    bool first = true;
    ForEachElementText(call.unit, call[0], [&](BSTR element) {
        if (!std::exchange(first, false)) append(delimiter.get());
        append(element);
    });
    call.result().setstrtake(std::move(joined));
}

// StrComp(left, right [, compare])
void OV_BuiltinStrComp(BuiltinCall& call) {
    if (PassesNull(call, 0) || PassesNull(call, 1)) return;
    const bool asText = call.given(2) ? call[2].getint16() > 0 : call.unit.comparestext();
    const auto [left, right] = TextsOf<2>(call, 0);
    call.result().setint32(std::clamp(OV_CompareStrings(left->view(), right->view(), asText), -1, 1));
}

// StrConv(text, conversion)
void OV_BuiltinStrConv(BuiltinCall& call) {
    if (!PassesNull(call, 0)) call.result().setstrtake(StrConvert(call[0].takestr(StrMode::Plain), call[1].getint16()));
}

// String(count, character or code), and StrDup
void OV_BuiltinString(BuiltinCall& call) {
    if (call.entry.token == Token::String && PassesNull(call, 1)) return;
    const std::int32_t count = call[0].getint32();
    if (count < 0) return OV_RaiseError(Error::InvalidArgument);

    const Variant filler = call[1].getvariant();
    const BSTR* text = OV_VariantStringSlot(filler);
    const auto character = text ? BstrView(*text).data()[0] : static_cast<wchar_t>(OV_VariantToInt16(filler));
    Bstr repeated = call.unit.failed() ? Bstr() : OV_AllocBstr(count);
    if (!repeated) return;
    std::fill_n(repeated.get(), count, character);
    call.result().setstrtake(std::move(repeated));
}

// GetChar(text, position)
void OV_BuiltinGetChar(BuiltinCall& call) {
    const ValueText text = TextOf(call[0]);
    const std::int32_t position = call[1].getint32();
    if (position < 1 || position > std::ssize(text.view())) return OV_RaiseError(Error::BadStringIndex);
    call.result().setchar(text.view()[position - 1]);
}
