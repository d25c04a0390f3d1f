#include "builtins/routines/number_routines.h"

#include "engine/core/errors.h"
#include "engine/core/services.h"
#include "engine/core/thread_info.h"
#include "engine/exec/core/code_imp.h"
#include "engine/links/net_link.h"
#include "engine/values/runtime/array_desc.h"
#include "engine/values/runtime/monadic.h"
#include "engine/values/runtime/variants.h"
#include "engine/values/stack_helpers.h"

#include <cmath>

namespace {

// The low 32 bits of the whole part; 0 for what no 64-bit integer can hold.
std::uint32_t SeedFrom(double number) {
    return std::fabs(number) < 0x1p63 ? static_cast<std::uint32_t>(static_cast<std::int64_t>(number)) : 0;
}

// An object stays an object. Any other temporary gives its content away.
void StoreChoice(BuiltinCall& call, OV_Value& choice) {
    if (choice.isdispatch() || choice.isunknown())
        call.result().assignfrom(choice);
    else
        call.result().assignwith(call.unit, choice, Access::Let);
}

// The pointer that a string or an object is. What is too narrow for one gives the address of its storage, as does a record.
const void* PointerIn(OV_Value& value) {
    if (const BSTR* text = value.peekstr()) return *text;
    if (value.isdispatch()) return value.getdisp();
    if (VARIANT* held = value.getvariantptr()) return held;
    const TypeId type = value.gettypeid();
    void* data = value.getdataptr();
    const bool isInPlace = type.isrecord() || type.isfixedstring() || (type.isscalar() && type.size() < sizeof(void*));
    if (!data || isInPlace) return data;
    const void* pointer = nullptr;
    std::memcpy(static_cast<void*>(&pointer), data, sizeof pointer);
    return pointer;
}

} // namespace

// Array(...): the caller has gathered the arguments, and those that are variables by reference.
void OV_BuiltinArray(OV_CodeImp& unit, OV_Value* argument, OV_Value& result) {
    if (SAFEARRAY* elements = argument->getarray().array()) OV_UnrefElements(elements);
    result.assignwith(unit, *argument, Access::Let);
}

// LBound(array [, dimension])
void OV_BuiltinLBound(BuiltinCall& call) { call.result().setint32(call[0].lbound(call.int16or(1, 1) - 1)); }
void OV_BuiltinUBound(BuiltinCall& call) { call.result().setint32(call[0].ubound(call.int16or(1, 1) - 1)); }

// Choose(index, choice ...)
void OV_BuiltinChoose(BuiltinCall& call) {
    const int index = call[0].getint16();
    if (index >= 1 && call.given(index))
        StoreChoice(call, call[index]);
    else if (call.unit.isnet())
        call.result().setboxed(nullptr);
    else
        call.result().setnull();
}

// IIf(condition, whenTrue, whenFalse)
void OV_BuiltinIIf(BuiltinCall& call) { StoreChoice(call, call[call[0].getbool() ? 1 : 2]); }

// Round(number [, digits]) has the type of the number.
void OV_BuiltinRound(BuiltinCall& call) {
    const int digits = call.int16or(1, 0);
    if (digits < 0) return OV_RaiseError(Error::InvalidArgument);
    if (call[0].gettypeid() == TypeId::Boolean) return call.result().setint16(call[0].getint16());
    Variant number = call[0].getvariant();
    if (!OV_VariantDefaultValue(number)) return;
    OV_VariantRound(call.unit, number, digits);
    call.result().setvariant(number);
}

// Rnd([n]): a negative n seeds the generator, and 0 asks for the previous number again.
void OV_BuiltinRnd(BuiltinCall& call) {
    ThreadInfo& thread = call.unit.thread();
    const float request = call.given(0) ? call[0].getsng() : 1;
    if (request < 0) thread.rndseed = SeedFrom(-request);
    call.result().setsng(thread.rnd(request == 0));
}

// Randomize [seed]
void OV_BuiltinRandomize(BuiltinCall& call) {
    std::uint32_t& seed = call.unit.thread().rndseed;
    seed = call.given(0) ? SeedFrom(call[0].getdbl()) : seed + OV_TickCount();
}

void OV_BuiltinQBColor(OV_CodeImp&, OV_Value* argument, OV_Value& result) {
    static constexpr std::int32_t kColors[] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                               0x008080, 0xC4C4C4, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                               0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    const int index = argument->getint16();
    if (index < 0 || index >= std::ssize(kColors)) return OV_RaiseError(Error::InvalidArgument);
    result.setint32(kColors[index]);
}

// RGB(red, green, blue)
void OV_BuiltinRGB(BuiltinCall& call) {
    const int red = call[0].getint16(), green = call[1].getint16(), blue = call[2].getint16();
    if (!std::in_range<BYTE>(red | green | blue)) return OV_RaiseError(Error::InvalidArgument);
    call.result().setint32(static_cast<std::int32_t>(RGB(red, green, blue)));
}

// ObjPtr and StrPtr look into a Variant; VarPtr gives the Variant's own address.
void OV_BuiltinPointer(OV_CodeImp& unit, OV_Value* argument, OV_Value& result) {
    if (unit.isnet()) return OV_RaiseError(Error::NotImplemented);
    result.setint64(reinterpret_cast<std::intptr_t>(PointerIn(*argument)));
}

void OV_BuiltinVarPtr(OV_CodeImp& unit, OV_Value* argument, OV_Value& result) {
    const VARIANT* held = unit.isnet() ? nullptr : argument->getvariantptr();
    if (!held) return OV_BuiltinPointer(unit, argument, result);
    result.setint64(reinterpret_cast<std::intptr_t>(held));
}
