// The handlers of fast code, as the translator asks for them. Each function answers null for a combination that has
// none. Unless a comment says otherwise, an operation reads `left` and `right` and writes `to`.
#pragma once

#include "engine/exec/fast/machine.h"
#include "engine/core/operators.h"
#include "engine/core/numeric_types.h"

namespace fast {

constexpr bool IsFastNumber(VARTYPE type) {
    return type == VT_BOOL || type == VT_UI1 || type == VT_I2 || type == VT_I4 || type == VT_I8 || type == VT_R4 ||
           type == VT_R8 || type == VT_CY || type == VT_DATE || type == VT_UI4 || type == VT_UI8;
}

inline std::uint32_t NumberSize(VARTYPE type) {
    return VisitNumberType(type, []<VARTYPE Type>() -> std::uint32_t { return sizeof(NumberOf<Type>); });
}

// Calls `visitor.template operator()<value>()` for the one of the listed values that equals `value`; for any other the
// result is empty.
template <auto kFirst, auto... kOthers, class Value, class Visitor> auto Choose(Value value, Visitor visitor) {
    using Result = decltype(visitor.template operator()<kFirst>());
    if (value == static_cast<Value>(kFirst)) return visitor.template operator()<kFirst>();
    if constexpr (sizeof...(kOthers) == 0) {
        return Result{};
    } else {
        return Choose<kOthers...>(value, visitor);
    }
}

template <class Visitor> auto ChooseNumber(VARTYPE type, Visitor visitor) {
    return Choose<VT_BOOL, VT_UI1, VT_I2, VT_I4, VT_I8, VT_R4, VT_R8, VT_CY, VT_DATE, VT_UI4, VT_UI8>(type, visitor);
}

template <class Visitor> auto ChooseComparison(BinaryOp op, Visitor visitor) {
    using enum BinaryOp;
    return Choose<Lt, Le, Gt, Ge, Eq, Ne>(op, visitor);
}

// An operation that makes a value, and the one that does the same straight into a variable. They differ for a Variant,
// whose variable may own something.
struct Producer {
    Handler intoRegister = nullptr;
    Handler intoVariable = nullptr;

    Producer() = default;
    Producer(Handler both) : intoRegister(both), intoVariable(both) {}
    Producer(Handler toRegister, Handler toVariable) : intoRegister(toRegister), intoVariable(toVariable) {}
    explicit operator bool() const { return intoRegister != nullptr; }
};

// Typed numbers: number_ops.cpp

// Gives an operation the form that finds its operands faster, when they lie in the frame, and `right` perhaps among
// the constants, which are sorted.
void ShapeOperands(Op& op, std::span<const Address> constants);

Handler ConvertOp(VARTYPE to, VARTYPE from);
Handler ArithmeticOp(BinaryOp op, VARTYPE type);
// The form of a shaped operation that goes straight on to a light call with one Long; null when there is none.
Handler ThenCallingLightly(Handler run);
// The Double operation `inner`, an ArithmeticOp, with `outer` applied to its result and `third`: the result first when
// `innerFirst`. Null unless both operators are +, -, * or /.
Handler FusedArithmeticOp(Handler inner, BinaryOp outer, bool innerFirst);
// The result has the operand's type. Sgn gives an Int32.
Handler UnaryNumberOp(UnaryOp op, VARTYPE type);
TestHandlers CompareOp(BinaryOp op, VARTYPE type);
// The comparison joined by `join`, And or Or, to the Boolean at `to`, which is True or False.
TestHandlers JoinedCompareOp(BinaryOp op, VARTYPE type, BinaryOp join);
TestHandlers IsTrueOp();

// Variants, by the rules of the COM dialects: variant_ops.cpp

Producer BoxOp(VARTYPE from);
Handler UnboxOp(VARTYPE to);
Producer VariantArithmeticOp(BinaryOp op);
// The same where `right` is a constant of the type `right`, Long or Double, at a fixed place.
Producer VariantArithmeticWithNumberOp(BinaryOp op, VARTYPE right);
// The operation `inner`, a VariantArithmeticOp, with `outer` applied to its result and `third`: the result first when
// `innerFirst`. Empty unless both operators are +, -, * or /.
Producer FusedVariantArithmeticOp(Handler inner, BinaryOp outer, bool innerFirst);
// `number` is the operator.
Producer VariantUnaryOp();
TestHandlers VariantCompareOp(BinaryOp op);
TestHandlers VariantCompareWithNumberOp(BinaryOp op, VARTYPE right);
// The comparison joined by `join`, And or Or, to the Boolean at `to`. `right` is VT_VARIANT for two Variants, or the
// type of a constant.
TestHandlers JoinedVariantCompareOp(BinaryOp op, VARTYPE right, BinaryOp join);
TestHandlers VariantIsTrueOp();
// Copies a plain value. Into a variable it copies a string too.
Producer VariantCopyOp();
// The same into the variable that lies `number` bytes behind the pointer `to`.
Handler VariantStoreOp();
// Declines unless `left` is plain.
Handler RequirePlainOp();
// Declines unless `left` is plain, a string or an object.
Handler RequireSimpleOp();

// Loads, stores and arrays: memory_ops.cpp. A size is 1, 2, 4, 8, or sizeof(VARIANT) for a Variant's type and value.

Handler CopyOp(std::uint32_t size);
// From, or to, the place `number` bytes behind a pointer.
Handler LoadOp(std::uint32_t size);
Handler StoreOp(std::uint32_t size);

// A record that owns nothing.
struct RecordCopy {
    Place to;
    Place from;
    std::uint32_t size;
};
Handler CopyRecordOp();

// How `left` leads to a SAFEARRAY.
enum class ArraySource { Direct, Indirect, InVariant };
// LoadPlain loads a Variant into a variable, and declines unless both the element and the variable are plain.
enum class ElementUse { Point, Load, Store, LoadPlain };
// The indexes are `right` and `third`. Store reads `to`. With `variantIndex`, the indexes are Variants.
Handler ElementOp(ArraySource source, std::size_t dimensions, ElementUse use, std::uint32_t size = 0,
                  bool variantIndex = false);
// Compares the Variant element of one dimension that the array at `left` has at the index `right` with the Variant at
// `to`, by the rules of VariantCompareOp (variant_ops.cpp). Only the jumps: `store` is null.
TestHandlers ElementCompareOp(BinaryOp op, ArraySource source, bool variantIndex);
// Points at an element of an array with the indexes that `data`, a span of addresses, lists.
Handler ElementOfManyOp(ArraySource source);
// The dimension, from 1, is `right`.
Handler BoundOp(ArraySource source, bool upper);

// An array of one dimension that lies inside a record.
struct InlineArray {
    Place elements;
    std::int32_t lower;
    std::uint32_t count;
    std::uint32_t stride;
};
Handler InlineElementOp();

// Text: text_ops.cpp. A text that is made, rather than found, lies behind its Text in the register.

inline constexpr std::uint32_t kMadeTextSize = sizeof(Text) + 24 * sizeof(wchar_t);

// Where an operation finds a text that it reads: a Text; the BSTR of a String; or a Variant, which declines unless it
// holds a string.
enum class TextSource : std::uint8_t { Text, String, Variant };

Handler TextOfStringOp();
// `lenient` is for "&", which also takes Empty and whole numbers.
Handler TextOfVariantOp(bool lenient);
Handler TextOfIntegerOp(VARTYPE type);
// Len, Asc, AscW, Chr and ChrW.
Handler UnaryTextOp(UnaryOp op);
// `right` is the start, from 1, and `third` the length. `left` lies at `source`.
Handler MidOp(TextSource source = TextSource::Text);
Handler RightOp();
// The same with the start from 0. It declines unless the text has all of those characters.
Handler SubstringOp();
// Declines for the null BSTR.
Handler RequireStringOp();
// From, or to, the character at the Place `data`.
Handler TextOfCharacterOp();
Handler StoreCharacterOp();
// The start is `third`.
Handler InStrOp();
// `left` lies at `source`.
TestHandlers TextCompareOp(BinaryOp op, TextSource source = TextSource::Text);
// The comparison joined by `join`, And or Or, to the Boolean at `to`.
TestHandlers JoinedTextCompareOp(BinaryOp op, TextSource source, BinaryOp join);
// "=" and "<>" with one character, which `right` holds itself; null for another operator. The second is joined to the
// Boolean at `to`, as above.
TestHandlers CharacterCompareOp(BinaryOp op, TextSource source);
TestHandlers JoinedCharacterCompareOp(BinaryOp op, TextSource source, BinaryOp join);

// The assignment of texts, joined, to a variable.
struct TextStore {
    enum class Target : std::uint8_t { Value, Bstr, Variant };

    Target target;
    // Of the value object, the BSTR or the Variant.
    Place place;
    std::span<const Address> pieces;
    // Of the BSTR, or the Variant.
    Place datum;
};
Handler TextStoreOp();
// The same for one piece, which is also `left`.
Handler SingleTextStoreOp(TextStore::Target target);

// Jumps, loops and objects: flow_ops.cpp

Handler JumpOp();
// Declines when a poll is due, so that no loop keeps the host waiting.
Handler JumpBackOp();
// Declines unless leaving the procedure would have no error to clear.
Handler RequireNoErrorOp();

// The counter is `to`, the limit `left` and the step `right`. The first jumps when there is nothing to do, the second
// steps on and jumps unless the loop is over.
Handler ForEntryOp(VARTYPE type, bool hasStep);
Handler ForNextOp(VARTYPE type, bool hasStep);

// Points at the data of the With block that opens at statement `number`.
Handler WithOp();
// The variables of the instance of the module `data` that the object `left` stands for.
Handler InstanceStorageOp();
// For objects that are the same exactly when their pointers are.
TestHandlers IsSameObjectOp();
// A new instance of the class module `data`, as a VARIANT that owns it.
Handler NewObjectOp();
// Sets the value object at the Place `data` to the object `left`.
Handler SetObjectOp();
// Stores the object `left`, which is of the right type, at the Place `data`.
Handler StoreObjectOp();
// Moves a call's result `left` into the value object at the Place `data`. An object is of the right type.
Handler TakeStringOp();
Handler TakeObjectOp();
// The same for an object that the value object at the Place `data` is Set to, as any other.
Handler SetTakenObjectOp();

} // namespace fast
