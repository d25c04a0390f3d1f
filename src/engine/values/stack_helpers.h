// Getting values on and off a unit's value stack. A push builds a temporary in the value arena and returns it; a pop
// converts the top value and removes it, also when the conversion raises an error.
#pragma once

#include "engine/core/strings.h"
#include "engine/core/exec_context.h"
#include "engine/values/bstr_append.h"
#include "engine/values/kinds/num_value.h"
#include "engine/core/value_arena.h"

#include <new>
#include <optional>

// `Value` in the value arena, where being popped is its end.
template <class Value> class StackValue final : public Value {
public:
    template <class... Arguments>
    explicit StackValue(std::in_place_t, Arguments&&... arguments) : Value(std::forward<Arguments>(arguments)...) {}

    bool isstackvalue() const override { return true; }
    void release() override {
        this->~StackValue();
        ValueArena::free(this, sizeof(StackValue));
    }
};

// Builds a `Value` on top of the stack.
template <class Value, class... Arguments> Value* OV_PushValue(OV_CodeImp& unit, Arguments&&... arguments) {
    static_assert(ValueArena::recordsize(sizeof(StackValue<Value>)) <= ValueArena::kBlockBytes);
    OV_Context(unit).valuestack().reserveone();
    void* memory = OV_Context(unit).valuearena().alloc(sizeof(StackValue<Value>));
    Value* value = new (memory) StackValue<Value>(std::in_place, std::forward<Arguments>(arguments)...);
    OV_Context(unit).valuestack().push(value);
    return value;
}

// Numbers

template <class Num> OV_Value* OV_PushNumber(OV_CodeImp& unit, typename Num::Type number) {
    return OV_PushValue<NumValue<Num>>(unit, number);
}

template <class Num> typename Num::Type OV_PopNumber(OV_CodeImp& unit) {
    const typename Num::Type number = Num::get(*OV_Context(unit).valuestack().top());
    OV_Context(unit).valuestack().pop();
    return number;
}

#define OV_DEFINE_PUSH_AND_POP(Name, Num)                                                                              \
    inline OV_Value* OV_Push##Name(OV_CodeImp& unit, Num::Type number) { return OV_PushNumber<Num>(unit, number); }    \
    inline Num::Type OV_Pop##Name(OV_CodeImp& unit) { return OV_PopNumber<Num>(unit); }
OV_DEFINE_PUSH_AND_POP(Bool, BoolNum)     // OV_PushBool, OV_PopBool
OV_DEFINE_PUSH_AND_POP(Int8, Int8Num)     // OV_PushInt8, OV_PopInt8
OV_DEFINE_PUSH_AND_POP(UInt8, UInt8Num)   // OV_PushUInt8, OV_PopUInt8
OV_DEFINE_PUSH_AND_POP(Int16, Int16Num)   // OV_PushInt16, OV_PopInt16
OV_DEFINE_PUSH_AND_POP(UInt16, UInt16Num) // OV_PushUInt16, OV_PopUInt16
OV_DEFINE_PUSH_AND_POP(Int32, Int32Num)   // OV_PushInt32, OV_PopInt32
OV_DEFINE_PUSH_AND_POP(UInt32, UInt32Num) // OV_PushUInt32, OV_PopUInt32
OV_DEFINE_PUSH_AND_POP(Int64, Int64Num)   // OV_PushInt64, OV_PopInt64
OV_DEFINE_PUSH_AND_POP(UInt64, UInt64Num) // OV_PushUInt64, OV_PopUInt64
OV_DEFINE_PUSH_AND_POP(Sng, SngNum)       // OV_PushSng, OV_PopSng
OV_DEFINE_PUSH_AND_POP(Dbl, DblNum)       // OV_PushDbl, OV_PopDbl
OV_DEFINE_PUSH_AND_POP(Cur, CurNum)       // OV_PushCur, OV_PopCur
OV_DEFINE_PUSH_AND_POP(Date, DatNum)      // OV_PushDate, OV_PopDate
#undef OV_DEFINE_PUSH_AND_POP

// As a result: see OV_PushResult.
OV_Value* OV_PushDec(OV_CodeImp& unit, DECIMAL number);
inline DECIMAL OV_PopDec(OV_CodeImp& unit) { return OV_PopNumber<DecNum>(unit); }

// An integer of the widest kind that VARIANTs can hold.
std::int64_t OV_GetNativeInt(OV_Value& value);
void OV_SetNativeInt(OV_Value& value, std::int64_t number);
std::int64_t OV_PopNativeInt(OV_CodeImp& unit);

// With `nullIsFalse`, and outside the .NET dialect, Null is False instead of an error.
bool OV_ValueToCondition(OV_CodeImp& unit, OV_Value& value, bool nullIsFalse);
bool OV_PopCondition(OV_CodeImp& unit, bool nullIsFalse);

// The open file whose number the value is; null when an error is pending or there is none, which raises one.
OV_Stream* OV_ValueToStream(OV_CodeImp& unit, OV_Value& value);
OV_Stream* OV_PopStream(OV_CodeImp& unit);

// Strings

// A value's text: read in place when it holds a BSTR, and then valid only while the value stays as it is.
class ValueText {
public:
    ValueText(OV_Value& value, StrMode mode) {
        const BSTR* held = value.peekstr();
        if (!held) copy_ = value.getstr(mode);
        text_ = held ? *held : copy_.get();
    }

    BSTR bstr() const { return text_; }
    std::uint32_t bytelen() const { return BstrByteLength(text_); }
    std::wstring_view view() const { return {text_ ? text_ : L"", bytelen() / sizeof(wchar_t)}; }

private:
    Bstr copy_;
    BSTR text_;
};

OV_Value* OV_PushStr(OV_CodeImp& unit, Bstr text);
OV_Value* OV_PushText(OV_CodeImp& unit, std::wstring_view text);
Bstr OV_PopStr(OV_CodeImp& unit, StrMode mode = StrMode::Plain);
OV_WStr OV_PopText(OV_CodeImp& unit, StrMode mode = StrMode::Plain);
OV_WStr OV_ValueToText(OV_Value& value, StrMode mode = StrMode::Plain);
std::string OV_ValueToAscii(OV_Value& value);
// The value's text(); without a mode, its displaytext().
Bstr OV_ValueTextBstr(OV_Value& value, std::optional<PrintMode> mode);
void OV_SetValueText(OV_Value& value, std::wstring_view text);

// Objects

// The object is taken to be of the type; for a .NET type it is boxed.
OV_Value* OV_PushObject(OV_CodeImp& unit, ComPtr<IDispatch> object, TypeId type = TypeId::Object);
// The object is checked against the type.
OV_Value* OV_PushTypedObject(OV_CodeImp& unit, ComPtr<IDispatch> object, TypeId type);
// The object in the caller's slot as one of `type`, written back when it is popped.
OV_Value* OV_PushByrefObject(OV_CodeImp& unit, IDispatch** callerSlot, TypeId type, TypeId callerType);
OV_Value* OV_PushUnk(OV_CodeImp& unit, ComPtr<IUnknown> object);
ComPtr<IDispatch> OV_PopDisp(OV_CodeImp& unit);
ComPtr<IDispatch> OV_PopDispQI(OV_CodeImp& unit);
ComPtr<IUnknown> OV_PopUnk(OV_CodeImp& unit);

// .NET boxes

OV_Value* OV_PushBoxed(OV_CodeImp& unit, ComPtr<_Box> box);
OV_Value* OV_PushBoxedOfType(OV_CodeImp& unit, ComPtr<_Box> box, TypeId type);
OV_Value* OV_PushBoxedIndexed(OV_CodeImp& unit, ComPtr<_Box> container, TypeId type,
                              std::span<const std::int32_t> indexes);
ComPtr<_Box> OV_PopBoxed(OV_CodeImp& unit);
// Empties the value and disposes of the object it held.
void OV_DisposeValue(OV_Value& value);

// Variants

// Move a Variant in, or pass a VARIANT to have it copied. A reference stays a reference.
OV_Value* OV_PushVariant(OV_CodeImp& unit, Variant&& value);
OV_Value* OV_PushVariant(OV_CodeImp& unit, const VARIANT& value);
// A result in the dialect's form: a Variant, or in the .NET dialect a box.
OV_Value* OV_PushResult(OV_CodeImp& unit, Variant&& value);
OV_Value* OV_PushResult(OV_CodeImp& unit, const VARIANT& value);
// A reference to the VARIANT, or to what it refers to.
OV_Value* OV_PushVariantRef(OV_CodeImp& unit, VARIANT& value);
OV_Value* OV_PushEmpty(OV_CodeImp& unit);
OV_Value* OV_PushNull(OV_CodeImp& unit);
OV_Value* OV_PushMissing(OV_CodeImp& unit);
OV_Value* OV_PushError(OV_CodeImp& unit, SCODE code);
// Empty, or in the .NET dialect Nothing.
OV_Value* OV_PushDefault(OV_CodeImp& unit);
SCODE OV_PopError(OV_CodeImp& unit);
// The result is a reference only when what it refers to outlives the pop.
Variant OV_PopVariant(OV_CodeImp& unit);
// The same, but a box gives the value inside it.
Variant OV_PopVariantBoxed(OV_CodeImp& unit);
