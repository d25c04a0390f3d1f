// Text is read where it lies: Mid, Left and Right only narrow a view, and "&" only lists its pieces. Characters are
// copied once, when the result is stored.
#include "engine/exec/fast/ops/ops.h"
#include "engine/exec/fast/ops/variant_access.h"
#include "engine/values/bstr_append.h"
#include "engine/values/kinds/str_value.h"
#include "engine/values/pure/arithmetic.h"

namespace fast {
namespace {

// Up to here the code pages agree.
constexpr wchar_t kLastAscii = 0x7F;
// Longer results are left to the general nodes, which know what to do when memory runs out.
constexpr std::uint64_t kLongestResult = 0x10000000;

// The byte functions can make a string whose length is odd.
bool View(Text& text, BSTR string) {
    // With a two-byte wchar_t, 5 bytes give a length of 2 and a remainder of 1. The view is then
    // filled in, but the answer is false and callers must not use it.
    const std::uint32_t bytes = BstrByteLength(string);
    // The null BSTR reads as an empty text. Its `data` points at a literal, so it is not null and
    // differs from any null `old_` in TextAssignment.
    text = {string ? string : L"", static_cast<std::uint32_t>(bytes / sizeof(wchar_t))};
    return bytes % sizeof(wchar_t) == 0;
}

// Valid only for a register of kMadeTextSize bytes, which has 24 characters of room behind its
// Text. A register that just holds a view needs no such room.
wchar_t* RoomBehind(Text& text) { return reinterpret_cast<wchar_t*>(&text + 1); }

// Writes the digits from the end of the room backwards, so their count need not be known first.
// For -45 it writes 5, 4 and the sign, and the view starts 3 characters before the end. The
// longest Int64 takes 20 characters with its sign, so 24 are enough.
bool MakeDigits(Text& text, std::int64_t number) {
    wchar_t* const end = RoomBehind(text) + (kMadeTextSize - sizeof(Text)) / sizeof(wchar_t);
    wchar_t* first = end;
    // Negated as an unsigned number, because the lowest Int64 has no positive counterpart: its
    // magnitude, 2^63, fits only here.
    std::uint64_t rest = number < 0 ? 0 - static_cast<std::uint64_t>(number) : number;
    // The body runs before the test, so that zero yields "0" and not an empty text.
    do *--first = static_cast<wchar_t>(L'0' + rest % 10);
    while (rest /= 10);
    if (number < 0) *--first = L'-';
    text = {first, static_cast<std::uint32_t>(end - first)};
    return true;
}

// False makes the operation decline, here for a string of odd byte length.
bool TextOfString(const Op& op, Frame frame, Machine&) { return View(frame.at<Text>(op.to), frame.at<BSTR>(op.left)); }

// False unless the Variant holds a string.
bool ViewOfVariant(Text& text, const VARIANT& value) {
    if (value.vt == VT_BSTR) return View(text, value.bstrVal);
    // A ByRef string is read through its pointer, so the view shows the characters of the variable
    // referred to. Like a direct string, it fails when its byte length is odd.
    return value.vt == (VT_BYREF | VT_BSTR) && View(text, *value.pbstrVal);
}

// Lets one operation read its operand straight from a String or Variant, without a separate
// operation that first makes a Text. Only the view is copied: the characters stay where they are,
// and for a made text that is behind the original register.
template <TextSource kSource> bool TextAt(Text& text, Frame frame, Address address) {
    if constexpr (kSource == TextSource::Text) {
        text = frame.at<Text>(address);
        return true;
    } else if constexpr (kSource == TextSource::String) {
        return View(text, frame.at<BSTR>(address));
    } else {
        return ViewOfVariant(text, frame.at<VARIANT>(address));
    }
}

template <bool kLenient> bool TextOfVariant(const Op& op, Frame frame, Machine&) {
    const auto& value = frame.at<VARIANT>(op.left);
    auto& text = frame.at<Text>(op.to);
    // A string is viewed whether or not the form is lenient. The lenient form also reads Empty as
    // "" and writes out Integer and Long. Null, Byte, Boolean, floating-point numbers and ByRef
    // numbers decline in both forms.
    switch (value.vt) {
    case VT_BSTR:
    case VT_BYREF | VT_BSTR: return ViewOfVariant(text, value);
    case VT_EMPTY: return kLenient && View(text, nullptr);
    case VT_I2: return kLenient && MakeDigits(text, value.iVal);
    case VT_I4: return kLenient && MakeDigits(text, value.lVal);
    default: return false;
    }
}

template <class T> bool TextOfInteger(const Op& op, Frame frame, Machine&) {
    return MakeDigits(frame.at<Text>(op.to), frame.at<T>(op.left));
}

bool Length(const Op& op, Frame frame, Machine&) {
    // Counts characters, not bytes. The byte length of a BSTR fits 32 bits, so half of it fits the
    // signed result.
    frame.at<std::int32_t>(op.to) = static_cast<std::int32_t>(frame.at<Text>(op.left).length);
    return true;
}

template <wchar_t kLast> bool CodeOfFirst(const Op& op, Frame frame, Machine&) {
    const auto& text = frame.at<Text>(op.left);
    // The length is tested first, since an empty text has no first character to read. The limit
    // depends on the operator: the character 0xE9 declines for Asc, whose limit is 0x7F, but gives
    // 233 for AscW.
    if (text.length == 0 || text.data[0] > kLast) return false;
    frame.at<std::int32_t>(op.to) = text.data[0];
    return true;
}

template <wchar_t kLast> bool Character(const Op& op, Frame frame, Machine&) {
    const std::int32_t code = frame.at<std::int32_t>(op.left);
    // Code 0 and negative codes decline too, although ChrW might be asked for them; this form
    // makes characters from 1 to `kLast` only.
    if (code < 1 || code > kLast) return false;
    auto& text = frame.at<Text>(op.to);
    *RoomBehind(text) = static_cast<wchar_t>(code);
    // The view points into its own register, so that register must stay unchanged for as long as
    // this text, or a view narrowed from it, is in use.
    text = {RoomBehind(text), 1};
    return true;
}

template <TextSource kSource> bool Mid(const Op& op, Frame frame, Machine&) {
    Text text;
    if (!TextAt<kSource>(text, frame, op.left)) return false;
    const std::int32_t start = frame.at<std::int32_t>(op.right);
    const std::int32_t length = frame.at<std::int32_t>(op.third);
    // Both tests must come before the conversions to unsigned below, where a negative number would
    // turn into a huge one.
    if (start < 1 || length < 0) return false;
    // Capping the start at the length keeps the subtraction in the next line from wrapping. For
    // "hello", start 4 and length 10 skip 3 and leave min(10, 2), which is "lo"; start 9 skips all
    // 5 and leaves an empty text.
    const std::uint32_t skipped = std::min<std::uint32_t>(start - 1, text.length);
    frame.at<Text>(op.to) = {text.data + skipped, std::min<std::uint32_t>(length, text.length - skipped)};
    return true;
}

bool Right(const Op& op, Frame frame, Machine&) {
    const auto& text = frame.at<Text>(op.left);
    const std::int32_t wanted = frame.at<std::int32_t>(op.right);
    if (wanted < 0) return false;
    // Asking for more than there is gives the whole text: of "hello", 2 gives the view from offset
    // 3, and 9 gives all 5 characters.
    const std::uint32_t length = std::min<std::uint32_t>(wanted, text.length);
    frame.at<Text>(op.to) = {text.data + (text.length - length), length};
    return true;
}

bool Substring(const Op& op, Frame frame, Machine&) {
    const auto& text = frame.at<Text>(op.left);
    // Held in 64 bits so that the sum in the test below cannot overflow. For "hello", start 3 with
    // length 2 reaches 5 and passes; length 3 reaches 6 and declines, where Mid would shorten the
    // result.
    const std::int64_t start = frame.at<std::int32_t>(op.right);
    const std::int32_t length = frame.at<std::int32_t>(op.third);
    if (start < 0 || length < 0 || start + length > text.length) return false;
    frame.at<Text>(op.to) = {text.data + start, static_cast<std::uint32_t>(length)};
    return true;
}

// Tells the null BSTR from an allocated empty one, which passes. View would make the two look
// alike.
bool RequireString(const Op& op, Frame frame, Machine&) { return frame.at<BSTR>(op.left) != nullptr; }

bool TextOfCharacter(const Op& op, Frame frame, Machine&) {
    // The character is copied into the register rather than viewed in place, so a later store to
    // that place does not change this text.
    auto& text = frame.at<Text>(op.to);
    *RoomBehind(text) = *reinterpret_cast<wchar_t*>(op.as<Place>().in(frame));
    text = {RoomBehind(text), 1};
    return true;
}

bool StoreCharacter(const Op& op, Frame frame, Machine&) {
    const auto& text = frame.at<Text>(op.left);
    // The length is tested before the write, so a text of any other length declines with the
    // target untouched.
    if (text.length == 1) *reinterpret_cast<wchar_t*>(op.as<Place>().in(frame)) = *text.data;
    return text.length == 1;
}

bool InStr(const Op& op, Frame frame, Machine&) {
    const auto& text = frame.at<Text>(op.left);
    const auto& sought = frame.at<Text>(op.right);
    const std::int32_t start = frame.at<std::int32_t>(op.third);
    // An empty `sought` declines here, which also lets the loop read its first character without a
    // test.
    if (start < 1 || sought.length == 0) return false;
    std::int32_t found = 0;
    // 64 bits keep `at + sought.length` from wrapping. A start too near the end for a match never
    // enters the loop, and the result is 0.
    for (std::uint64_t at = start - 1; !found && at + sought.length <= text.length; ++at) {
        const wchar_t* candidate = text.data + at;
        if (*candidate != *sought.data) continue;
        std::uint32_t same = 1;
        while (same < sought.length && candidate[same] == sought.data[same]) ++same;
        // Turns the offset into a position from 1, counted from the start of the text and not from
        // `start`. For "an" in "banana" from 3, the offsets 2 and 3 are tried, and the result is
        // 4.
        if (same == sought.length) found = static_cast<std::int32_t>(at + 1);
    }
    frame.at<std::int32_t>(op.to) = found;
    return true;
}

template <BinaryOp kOp> bool Related(const Text& left, const Text& right) {
    if constexpr (kOp == BinaryOp::Eq || kOp == BinaryOp::Ne) {
        // For equality, different lengths settle the answer without reading a character.
        if (left.length != right.length) return kOp == BinaryOp::Ne;
    }
    // Compares character values, with no regard to case or locale; the first difference decides.
    // When one text begins with the other, the lengths decide below, so "ab" is less than "abc"
    // because 2 is less than 3.
    for (std::uint32_t i = 0; i < std::min(left.length, right.length); ++i) {
        if (left.data[i] != right.data[i]) return OV_Compare(kOp, left.data[i], right.data[i]);
    }
    return OV_Compare(kOp, left.length, right.length);
}

template <BinaryOp kOp, TextSource kSource> Verdict CompareTexts(const Op& op, Frame frame, Machine&) {
    Text left;
    if (!TextAt<kSource>(left, frame, op.left)) return Verdict::Declined;
    return VerdictOf(Related<kOp>(left, frame.at<Text>(op.right)));
}

// A comparison joined by And or Or to the verdict of an earlier one, at `to`.
template <BinaryOp kOp, TextSource kSource, BinaryOp kJoin>
Verdict CompareTextsJoined(const Op& op, Frame frame, Machine&) {
    Text left;
    if (!TextAt<kSource>(left, frame, op.left)) return Verdict::Declined;
    // Here `to` is an input: it must already hold the earlier verdict when this operation runs.
    const bool earlier = frame.at<VARIANT_BOOL>(op.to) != 0;
    const bool later = Related<kOp>(left, frame.at<Text>(op.right));
    // Both sides are bools without side effects, so the bitwise operators give the same answer as
    // && and || without another branch.
    return VerdictOf(kJoin == BinaryOp::And ? earlier & later : earlier | later);
}

template <BinaryOp kOp, TextSource kSource> Verdict CompareCharacter(const Op& op, Frame frame, Machine&) {
    Text left;
    if (!TextAt<kSource>(left, frame, op.left)) return Verdict::Declined;
    // `op.right` is the character itself, not an address in the frame, so it must not be read
    // through `frame.at`.
    const bool same = left.length == 1 && left.data[0] == static_cast<wchar_t>(op.right);
    // For "<>" the right side is false, which inverts `same`. An empty or longer text therefore
    // counts as different.
    return VerdictOf(same == (kOp == BinaryOp::Eq));
}

template <BinaryOp kOp, TextSource kSource, BinaryOp kJoin>
Verdict CompareCharacterJoined(const Op& op, Frame frame, Machine&) {
    Text left;
    if (!TextAt<kSource>(left, frame, op.left)) return Verdict::Declined;
    const bool earlier = frame.at<VARIANT_BOOL>(op.to) != 0;
    const bool later = (left.length == 1 && left.data[0] == static_cast<wchar_t>(op.right)) == (kOp == BinaryOp::Eq);
    return VerdictOf(kJoin == BinaryOp::And ? earlier & later : earlier | later);
}

// One assignment of joined pieces.
class TextAssignment {
public:
    TextAssignment(const TextStore& store, Frame frame) : store_(store), frame_(frame), place_(store.place.in(frame)) {}

    // Answers false only while the variable is still unchanged, so that the assignment can be done
    // again elsewhere. There are three ways to go: overwrite a string of equal size, append to the
    // old string, or build a new one.
    bool run(const Op& op, Machine& machine) {
        if (!findString()) return false;
        const std::uint32_t oldBytes = BstrByteLength(old_);
        const Text& first = piece(0);
        // Equal size needs no allocation. The null BSTR has no characters to overwrite and goes on
        // to `replace`.
        if (old_ && store_.pieces.size() == 1 && first.length * sizeof(wchar_t) == oldBytes) {
            overwrite(first);
            return true;
        }
        std::uint64_t length = 0;
        for (const Address address : store_.pieces) length += frame_.at<Text>(address).length;
        if (length > kLongestResult) return false;
        // Appending in place fits only `s = s & ...`, where the first piece is exactly the whole
        // old string. No later piece may lie in that string, since growing it may move the
        // characters and leave the view dangling: `s = s & Left$(s, 1)` is built anew.
        if (first.data != old_ || first.length * sizeof(wchar_t) != oldBytes || restLiesInOld()) return replace(length);
        // From here on the variable may change and the operation no longer declines, so its
        // location is recorded before the calls that can fail.
        machine.locate(op);
        if (store_.target == TextStore::Target::Value) {
            for (std::size_t i = 1; i < store_.pieces.size(); ++i) append(piece(i));
            return true;
        }
        // Nothing remembers the capacity of this BSTR, so that each growth costs a call: it grows once.
        if (!OV_ReserveBstr(slot(), (length - first.length) * sizeof(wchar_t))) return true;
        // The first piece is already in place. `slot()` is read again for each piece, since
        // reserving may have moved the string; `old_` must not be used any more.
        for (std::size_t i = 1; i < store_.pieces.size(); ++i) {
            AppendWithinCapacity(slot(), piece(i).data, static_cast<std::uint32_t>(piece(i).length * sizeof(wchar_t)));
        }
        return true;
    }

private:
    const Text& piece(std::size_t index) const { return frame_.at<Text>(store_.pieces[index]); }
    StringValue& value() const { return *reinterpret_cast<StringValue*>(place_); }
    VARIANT& variant() const { return *reinterpret_cast<VARIANT*>(place_); }
    // Only for the targets Bstr and Variant. For a Variant it names the BSTR field whatever the
    // type is, so `findString` checks the type before reading it.
    BSTR& slot() const {
        return store_.target == TextStore::Target::Bstr ? *reinterpret_cast<BSTR*>(place_) : variant().bstrVal;
    }

    // False for a Variant that holds an object or an array, or refers to something.
    bool findString() {
        // A plain Variant, such as a Long, passes with `old_` still null: it has no string to
        // reuse or release, and `replace` just gives it a new one.
        if (store_.target == TextStore::Target::Variant && variant().vt != VT_BSTR) return IsPlain(variant().vt);
        old_ = store_.target == TextStore::Target::Value ? *value().peekstr() : slot();
        return true;
    }

    bool restLiesInOld() const {
        // One unsigned compare tests both bounds: a piece that starts before the old string gives
        // a difference that wraps to a huge number.
        return std::ranges::any_of(store_.pieces.subspan(1), [&](Address address) {
            return static_cast<std::uint64_t>(Fixed(frame_.at<Text>(address).data) - Fixed(old_)) <
                   BstrByteLength(old_);
        });
    }

    void overwrite(const Text& text) const {
        if (text.length == 1) {
            *old_ = *text.data;
        } else {
            // memmove, because the piece can be the old string itself, as in `s = s`.
            std::memmove(old_, text.data, text.length * sizeof(wchar_t));
        }
    }

    void append(const Text& text) const {
        value().appendbytes(text.data, static_cast<std::uint32_t>(text.length * sizeof(wchar_t)));
    }

    bool replace(std::uint64_t length) const {
        // The new string is complete before the old one is released, because pieces may be views
        // of the old one. If the allocation fails, nothing has changed yet and the operation can
        // still decline.
        Bstr joined(nullptr, length);
        if (!joined) return false;
        wchar_t* end = joined.get();
        for (const Address address : store_.pieces) {
            const auto& text = frame_.at<Text>(address);
            end = std::copy_n(text.data, text.length, end);
        }
        if (store_.target == TextStore::Target::Value) {
            value().setstrtake(std::move(joined));
            return true;
        }
        // Takes over the old string and releases it at the end of the scope, after the slot has
        // its new owner.
        const Bstr replaced = Bstr::adopt(old_);
        if (store_.target == TextStore::Target::Variant) variant().vt = VT_BSTR;
        slot() = joined.detach();
        return true;
    }

    const TextStore& store_;
    Frame frame_;
    std::byte* place_;
    BSTR old_ = nullptr;
};

bool StoreText(const Op& op, Frame frame, Machine& machine) {
    return TextAssignment(op.as<TextStore>(), frame).run(op, machine);
}

// The common "c = Mid$(s, i, 1)": one piece, as long as the string that it replaces, is copied over it. Anything else
// is left to StoreText.
template <TextStore::Target kTarget> bool Overwrite(const Op& op, Frame frame, Machine&) {
    // `datum` leads straight to the BSTR or the Variant, even for a value object, whereas
    // StoreText starts from `place`.
    std::byte* const datum = op.as<TextStore>().datum.in(frame);
    BSTR old;
    if constexpr (kTarget == TextStore::Target::Variant) {
        const auto& variant = *reinterpret_cast<const VARIANT*>(datum);
        if (variant.vt != VT_BSTR) return false;
        old = variant.bstrVal;
    } else {
        old = *reinterpret_cast<BSTR*>(datum);
    }
    const Text& text = frame.at<Text>(op.left);
    // Declining must leave the variable as it was, because StoreText then does the whole
    // assignment.
    if (!old || BstrByteLength(old) != text.length * sizeof(wchar_t)) return false;
    if (text.length == 1) {
        *old = *text.data;
    } else {
        std::memmove(old, text.data, text.length * sizeof(wchar_t));
    }
    return true;
}

} // namespace

Handler TextOfStringOp() { return Run<TextOfString>; }

Handler TextOfVariantOp(bool lenient) { return lenient ? Run<TextOfVariant<true>> : Run<TextOfVariant<false>>; }

Handler TextOfIntegerOp(VARTYPE type) {
    // Any other type gets a null handler from Choose.
    return Choose<VT_UI1, VT_I2, VT_I4, VT_I8>(
        type, []<VARTYPE Type>() -> Handler { return Run<TextOfInteger<NumberOf<Type>>>; });
}

Handler UnaryTextOp(UnaryOp op) {
    // AscW is signed.
    constexpr wchar_t kLastPositive = 0x7FFF;
    switch (op) {
    case UnaryOp::Len: return Run<Length>;
    case UnaryOp::Asc: return Run<CodeOfFirst<kLastAscii>>;
    case UnaryOp::AscW: return Run<CodeOfFirst<kLastPositive>>;
    case UnaryOp::Chr: return Run<Character<kLastAscii>>;
    case UnaryOp::ChrW: return Run<Character<kLastPositive>>;
    default: return nullptr;
    }
}

Handler MidOp(TextSource source) {
    return Choose<TextSource::Text, TextSource::String, TextSource::Variant>(
        source, []<TextSource kSource>() -> Handler { return Run<Mid<kSource>>; });
}

Handler RightOp() { return Run<Right>; }

Handler SubstringOp() { return Run<Substring>; }
Handler RequireStringOp() { return Run<RequireString>; }
Handler TextOfCharacterOp() { return Run<TextOfCharacter>; }
Handler StoreCharacterOp() { return Run<StoreCharacter>; }
Handler InStrOp() { return Run<InStr>; }

TestHandlers TextCompareOp(BinaryOp op, TextSource source) {
    // The source and the operator are fixed when the handler is chosen, so the running comparison
    // does not test them again. An operator that is not a comparison gives empty handlers.
    return Choose<TextSource::Text, TextSource::String, TextSource::Variant>(source, [&]<TextSource kSource>() {
        return ChooseComparison(op, []<BinaryOp kOp>() { return HandlersOf<CompareTexts<kOp, kSource>>(); });
    });
}

TestHandlers JoinedTextCompareOp(BinaryOp op, TextSource source, BinaryOp join) {
    using enum BinaryOp;
    return Choose<TextSource::Text, TextSource::String, TextSource::Variant>(source, [&]<TextSource kSource>() {
        return ChooseComparison(op, [&]<BinaryOp kOp>() {
            // A join other than And or Or gives empty handlers.
            return Choose<And, Or>(
                join, []<BinaryOp kJoin>() { return HandlersOf<CompareTextsJoined<kOp, kSource, kJoin>>(); });
        });
    });
}

TestHandlers CharacterCompareOp(BinaryOp op, TextSource source) {
    using enum BinaryOp;
    return Choose<TextSource::Text, TextSource::String, TextSource::Variant>(source, [&]<TextSource kSource>() {
        return Choose<Eq, Ne>(op, []<BinaryOp kOp>() { return HandlersOf<CompareCharacter<kOp, kSource>>(); });
    });
}

TestHandlers JoinedCharacterCompareOp(BinaryOp op, TextSource source, BinaryOp join) {
    using enum BinaryOp;
    return Choose<TextSource::Text, TextSource::String, TextSource::Variant>(source, [&]<TextSource kSource>() {
        return Choose<Eq, Ne>(op, [&]<BinaryOp kOp>() {
            return Choose<And, Or>(
                join, []<BinaryOp kJoin>() { return HandlersOf<CompareCharacterJoined<kOp, kSource, kJoin>>(); });
        });
    });
}

Handler TextStoreOp() { return RunAndCheck<StoreText>; }

Handler SingleTextStoreOp(TextStore::Target target) {
    using enum TextStore::Target;
    // Overwrite runs first, with StoreText as the way out when it answers false. Only StoreText
    // needs the checked form, as it alone allocates and appends.
    return Choose<Value, Bstr, Variant>(
        target, []<TextStore::Target kTarget>() -> Handler { return Run<Overwrite<kTarget>, RunAndCheck<StoreText>>; });
}

} // namespace fast
