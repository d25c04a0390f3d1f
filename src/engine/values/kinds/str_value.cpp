#include "engine/values/kinds/str_value.h"
#include "engine/core/exec_context.h"

#include "engine/values/kinds/ansi_value.h"
#include "engine/values/operation.h"
#include "engine/values/runtime/arrays.h"
#include "engine/values/runtime/assign.h"
#include "engine/values/runtime/bstrs.h"
#include "engine/values/runtime/dyadic.h"
#include "engine/values/runtime/monadic.h"
#include "engine/values/runtime/value_text.h"

#include <algorithm>

namespace {

bool IsConcatenation(BinaryOp op) { return op == BinaryOp::Cat || op == BinaryOp::Add; }

// Only `&` turns Null and typed numbers into text.
StrMode ConversionFor(BinaryOp op) { return op == BinaryOp::Cat ? StrMode::Lenient : StrMode::Plain; }

// Converting an object can run script code, which can change a string that is being read in place. So whichever operand
// needs converting is taken first.
template <class Use> auto WithTexts(OV_Value& left, OV_Value& right, StrMode mode, Use use) {
    if (left.peekstr()) {
        const ValueText second(right, mode);
        return use(ValueText(left, mode), second);
    }
    const ValueText first(left, mode);
    return use(first, ValueText(right, mode));
}

Bstr Joined(OV_Value& left, BinaryOp op, OV_Value& right) {
    return WithTexts(left, right, ConversionFor(op), [](const ValueText& first, const ValueText& second) {
        return OV_Concat(first.bstr(), second.bstr());
    });
}

bool Related(OV_CodeImp& unit, OV_Value& left, BinaryOp op, OV_Value& right, bool currentModule) {
    return WithTexts(left, right, StrMode::Plain, [&](const ValueText& first, const ValueText& second) {
        return OV_StringRelation(unit, op, first.view(), second.view(), currentModule);
    });
}

void StoreConverted(OV_Value& target, Bstr text) {
    if (BstrByteLength(text.get()) != 0 || !OV_ErrorIsPending()) target.setstrtake(std::move(text));
}

// A VARIANT to read a string through, which neither copies its BSTR nor hands the address out for writing.
Variant ReadOnlyView(OV_Value& string) {
    const BSTR* held = string.peekstr();
    if (!held) return string.getvariant();
    Variant view;
    view.vt = VT_BYREF | VT_BSTR;
    view.pbstrVal = const_cast<BSTR*>(held);
    return view;
}

} // namespace

// All strings

OV_Value* StringValue::clone(OV_CodeImp& unit) { return OV_PushStr(unit, getstr(StrMode::Plain)); }

std::unique_ptr<OV_Ansivalue> StringValue::makeansi(TypeId) { return std::make_unique<OV_StrAnsivalue>(*this, true); }

void StringValue::setarray(const ArrayDesc& array) { StoreConverted(*this, OV_ArrayToText(array)); }
void StringValue::assignfrom(OV_Value& source) { StoreConverted(*this, source.getstr(StrMode::Plain)); }
void StringValue::assignvariant(const VARIANT& value) { StoreConverted(*this, VariantToString(value)); }

void StringValue::assignwith(OV_CodeImp& unit, OV_Value& source, Access access) {
    switch (access) {
    case Access::Assign:
    case Access::Let:
        if (Bstr text = source.takestr(StrMode::Plain); !OV_Context(unit).failed()) setstrtake(std::move(text));
        return;
    case Access::AddAssign:
    case Access::CatAssign: return opassign(unit, CompoundOperator(access), source);
    case Access::LSet:
    case Access::RSet: return justify(unit, source, access);
    case Access::Get:
    case Access::Put: return OV_Value::assignwith(unit, source, access);
    default:
        if (IsCompound(access)) OV_RaiseError(Error::TypeMismatch);
    }
}

void StringValue::justify(OV_CodeImp& unit, OV_Value& source, Access access) {
    Variant text = getvariant();
    OV_VariantAssignWith(unit, text, source, access);
    if (!OV_Context(unit).failed()) assignvariant(text);
}

void StringValue::opassign(OV_CodeImp& unit, BinaryOp op, OV_Value& other) {
    if (!IsConcatenation(op)) return OV_Value::opassign(unit, op, other);
    const ValueText tail(other, ConversionFor(op));
    if (tail.bytelen() != 0 && !OV_Context(unit).failed()) appendbytes(tail.bstr(), tail.bytelen());
}

void StringValue::assignop(OV_CodeImp& unit, BinaryOp op, OV_Value& left, OV_Value& right) {
    if (!IsConcatenation(op)) return OV_Value::assignop(unit, op, left, right);
    if (peekstr() && left.peekstr() == peekstr()) return opassign(unit, op, right);
    if (Bstr joined = Joined(left, op, right); !OV_Context(unit).failed()) setstrtake(std::move(joined));
}

void StringValue::dyadic(OV_CodeImp& unit, BinaryOp op, OV_Value* target, bool currentModule) {
    ValueStack& stack = OV_Context(unit).valuestack();
    if (IsConcatenation(op)) {
        Bstr joined = Joined(*this, op, *stack.top());
        stack.pop();
        OV_DeliverStr(unit, target, std::move(joined));
    } else if (IsComparison(op) || op == BinaryOp::Like) {
        const bool related = Related(unit, *this, op, *stack.top(), currentModule);
        stack.pop();
        OV_DeliverNumber<BoolNum>(unit, target, related);
    } else {
        Variant right = OV_PopVariant(unit);
        Variant result = ReadOnlyView(*this);
        OV_VariantDyadic(unit, result, op, right, currentModule);
        OV_DeliverResult(unit, target, std::move(result));
    }
}

void StringValue::monadic(OV_CodeImp& unit, UnaryOp op, OV_Value* target) {
    if (const BSTR* held = op == UnaryOp::Len && target ? peekstr() : nullptr)
        return target->setint32(static_cast<std::int32_t>(BstrByteLength(*held) / sizeof(wchar_t)));
    Variant result = ReadOnlyView(*this);
    OV_VariantMonadic(unit, result, op);
    OV_DeliverResult(unit, target, std::move(result));
}

bool StringValue::compare(OV_CodeImp& unit, BinaryOp op, OV_Value& other, bool nullIsFalse) {
    if (IsComparison(op) && other.peekstr()) return Related(unit, *this, op, other, false);
    return OV_VariantCompare(unit, ReadOnlyView(*this), op, other, nullIsFalse);
}

void StringValue::text(OV_WStrBuf& out, PrintMode mode) {
    RenderStringLiteral(out, ValueText(*this, StrMode::Plain).view(), mode);
}

// Strings in a BSTR

template <template <class> class Slot> void* BstrValue<Slot>::getdataptr() {
    if (!bstr()) slot_.get() = OV_AllocBstr(0).detach();
    return &slot_.get();
}

template <template <class> class Slot> Bstr BstrValue<Slot>::getstr(StrMode) { return OV_DupBstr(bstr()); }

template <template <class> class Slot> void BstrValue<Slot>::setstrtake(Bstr text) {
    const Bstr old = Bstr::adopt(std::exchange(slot_.get(), text.detach()));
}

template <template <class> class Slot> void BstrValue<Slot>::setmid(std::wstring_view replacement, std::size_t start) {
    if (start < length()) OV_ReplaceMid(bstr(), replacement, start, replacement.size());
}

template class BstrValue<OwnedSlot>;
template class BstrValue<ReferencedSlot>;

Bstr OV_StrValue::takestr(StrMode mode) {
    return istemp() && bstr() ? Bstr::adopt(std::exchange(slot_.get(), nullptr)) : getstr(mode);
}

bool OV_StrValue::takevariant(Variant& content) {
    if (!istemp()) return false;
    content = Variant(takestr(StrMode::Plain));
    return true;
}

void OV_StrValue::dyadic(OV_CodeImp& unit, BinaryOp op, OV_Value* target, bool currentModule) {
    ValueStack& stack = OV_Context(unit).valuestack();
    if (op != BinaryOp::Cat && stack.top()->isnull(unit)) {
        stack.pop();
        if (target) return target->setnull();
        stack.pop();
        OV_PushNull(unit);
    } else if (IsConcatenation(op) && !target && istemp()) {
        // A chain of concatenations grows its first result.
        opassign(unit, op, *stack.top());
        stack.pop();
    } else {
        StringValue::dyadic(unit, op, target, currentModule);
    }
}

void* OV_VarStrValue::getdataptr() {
    expose();
    return OV_StrValue::getdataptr();
}

// Fixed-length strings

Bstr FixedString::getstr(StrMode) {
    const std::span<wchar_t> text = characters();
    return OV_NewBstr({text.data(), text.size()});
}

void FixedString::setempty() { std::ranges::fill(characters(), L'\0'); }

void FixedString::setstrtake(Bstr text) {
    const std::span<wchar_t> field = characters();
    const std::size_t copied = text.view().copy(field.data(), field.size());
    std::ranges::fill(field.subspan(copied), L' ');
}

void FixedString::setchar(wchar_t character) {
    setempty();
    characters().front() = character;
}

void FixedString::setmid(std::wstring_view replacement, std::size_t start) {
    const std::span<wchar_t> field = characters();
    if (start < field.size()) replacement.copy(field.data() + start, field.size() - start);
}
