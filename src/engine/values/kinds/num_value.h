// Numbers. One template serves the fourteen types, whether the number lies in the value object or behind a pointer,
// and converts between them directly: no VARIANT is built for a number that goes to another numeric type.
#pragma once

#include "engine/values/number_traits.h"
#include "engine/values/storage.h"

// What does not depend on the type: the operators.
class OV_NumValue : public TypedValue {
public:
    // This value is the left operand; the right one lies on top of the value stack and is taken
    // off it.
    void dyadic(OV_CodeImp& unit, BinaryOp op, OV_Value* target, bool currentModule) override;
    // A null target means that the result replaces the operand on top of the stack.
    void monadic(OV_CodeImp& unit, UnaryOp op, OV_Value* target) override;
    // Plain mode raises a type mismatch and gives an empty string; the other modes give the number
    // as text.
    Bstr getstr(StrMode mode) override;
};

// Num supplies the VARTYPE and the two forms of a number: Type, in which it is passed around, and
// Stored, in which it lies in the slot. Slot decides who holds the storage. Access goes through
// slot_.get(), so the members need not tell the two cases apart.
template <class Num, template <class> class Slot = OwnedSlot> class NumValue : public OV_NumValue {
public:
    using Type = typename Num::Type;
    using Stored = typename Num::Stored;

    explicit NumValue(Type number = {})
        requires(Slot<Stored>::kHolding == Holding::Owned)
        : slot_{ToStored<Num>(number)} {}
    // The address must point to a Stored of exactly this type and outlive the value, which reads
    // and writes through it without a copy.
    explicit NumValue(void* address)
        requires(Slot<Stored>::kHolding == Holding::Reference)
        : slot_{static_cast<Stored*>(address)} {}

    Type number() const { return static_cast<Type>(slot_.get()); }
    // Makes no check for errors; callers convert and test first, so that a failed conversion does
    // not overwrite the number.
    void store(Type number) { slot_.get() = ToStored<Num>(number); }
    Stored& datum() { return slot_.get(); }
    // The assertion at the end of this header demands kDatumOffset for variables, so a change of
    // layout that moves slot_ stops the build.
    static constexpr std::int32_t datumoffset() { return OV_DATUM_OFFSET(NumValue, slot_); }

    OV_Value* clone(OV_CodeImp& unit) override;
    Holding holding() const override { return Slot<Stored>::kHolding; }
    TypeId gettypeid() const override { return Num::kTypeId; }
    VARTYPE declvartype() const override { return Num::kVartype; }
    VARTYPE vartype() override { return Num::kVartype; }
    void* getdataptr() override { return &slot_.get(); }

#define OV_DECLARE_ACCESSORS(Name, suffix, CallType, ...)                                                              \
    CallType get##suffix() override;                                                                                   \
    void set##suffix(CallType value) override;
    OV_NUMBER_TYPES(OV_DECLARE_ACCESSORS)
#undef OV_DECLARE_ACCESSORS
    Variant getvariant() override;
    void setempty() override { store({}); }

    // The target does the converting: it is called through its setter for this type, and its own
    // rules decide what becomes of its old number.
    void assignto(OV_Value& target) override { Num::set(target, number()); }
    void assignfrom(OV_Value& source) override;
    void assignvariant(const VARIANT& value) override;
    void assignwith(OV_CodeImp& unit, OV_Value& source, Access access) override;
    void opassign(OV_CodeImp& unit, BinaryOp op, OV_Value& other) override;
    void assignop(OV_CodeImp& unit, BinaryOp op, OV_Value& left, OV_Value& right) override;
    void increment(OV_CodeImp& unit) override;
    bool compare(OV_CodeImp& unit, BinaryOp op, OV_Value& other, bool nullIsFalse) override;

    bool isdate() override { return Num::kVartype == VT_DATE; }
    // A Date does not count as numeric here; a Boolean does.
    bool isnumeric() override { return Num::kVartype != VT_DATE; }
    bool isnegative() override;

private:
    template <class From> void storeconverted(typename From::Type value);

    Slot<Stored> slot_;
};

template <class Num> using VarNumValue = VariableValue<NumValue<Num>>;
template <class Num> using RefNumValue = NumValue<Num, ReferencedSlot>;
template <class Num> using StorageNumValue = StorageValue<RefNumValue<Num>>;

#define OV_DECLARE_NUM_VALUES(Name, ...)                                                                               \
    extern template class NumValue<Name##Num>;                                                                         \
    extern template class NumValue<Name##Num, ReferencedSlot>;                                                         \
    using OV_##Name##NumValue = NumValue<Name##Num>;                                                                   \
    using OV_Var##Name##NumValue = VarNumValue<Name##Num>;                                                             \
    using OV_##Name##refNumValue = RefNumValue<Name##Num>;                                                             \
    using OV_Storage##Name##refNumValue = StorageNumValue<Name##Num>;                                                  \
    static_assert(OV_Var##Name##NumValue::datumoffset() == kDatumOffset);
OV_NUMBER_TYPES(OV_DECLARE_NUM_VALUES)
#undef OV_DECLARE_NUM_VALUES
