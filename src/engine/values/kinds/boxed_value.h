// Values of the .NET dialect. They live in the managed helper and the engine holds a box for each, so operators,
// conversions and tests are calls on the box; what stays here is ownership, the check of the declared type and the
// copy-back of by-reference arguments. A null box is Nothing.
#pragma once

#include "engine/values/kinds/event_connection.h"
#include "engine/values/storage.h"

#include <array>

// What all boxed values do alike, in terms of getboxed and setboxed. Those two work on the slot that getboxedref
// names, unless a class that has none overrides them.
class BoxValue : public OV_Value {
public:
    void clear() override;
    OV_Value* makeref(OV_CodeImp& unit) override;
    VARTYPE declvartype() const override { return VT_DISPATCH; }
    std::wstring gettypename() override;
    void* getdataptr() override;

    Variant getvariant() override;
    IUnknown* getunk() override;
    ComPtr<IDispatch> getdispqi() override;
    ComPtr<_Box> getboxed() override;
    ArrayDesc getarray() override;
    void setdisp(IDispatch* object) override;
    void setobjvariant(const VARIANT& object) override { setvariant(object); }
    void setboxed(ComPtr<_Box> box) override;

    void assignto(OV_Value& target) override;
    void assignfrom(OV_Value& source) override;
    void assignvariant(const VARIANT& value) override;
    void assignwith(OV_CodeImp& unit, OV_Value& source, Access access) override;
    void opassign(OV_CodeImp& unit, BinaryOp op, OV_Value& other) override;
    void assignop(OV_CodeImp& unit, BinaryOp op, OV_Value& left, OV_Value& right) override;
    void increment(OV_CodeImp& unit) override;

    void dyadic(OV_CodeImp& unit, BinaryOp op, OV_Value* target, bool currentModule) override;
    void monadic(OV_CodeImp& unit, UnaryOp op, OV_Value* target) override;
    bool compare(OV_CodeImp& unit, BinaryOp op, OV_Value& other, bool nullIsFalse) override;

    void index(OV_CodeImp& unit, int indexCount, Access access) override;
    void putelement(OV_CodeImp& unit, const ElementStore& store) override;
    void redim(OV_CodeImp& unit, int dimensions, bool preserve, TypeId element) override;
    std::int32_t lbound(int dimension) override;
    std::int32_t ubound(int dimension) override;

    bool isarray() override;
    bool isdate() override;
    bool isempty() override { return false; }
    bool iserror(OV_CodeImp& unit) override;
    bool ismissing() override;
    bool isnegative() override;
    bool isnull(OV_CodeImp&) override { return false; }
    bool isnumeric() override;
    bool isrecord() override { return false; }
    bool istypeof(TypeId type) override;
    bool isboxed() const override { return true; }
    bool isdispatch() override;
    bool isnothing() override;
    bool isreference() override;

    void displaytext(OV_WStrBuf& out) override { text(out, PrintMode::print()); }
    void text(OV_WStrBuf& out, PrintMode mode) override;

private:
    void compoundassign(OV_CodeImp& unit, Access access, _Box* operand);
};

class OV_BoxedValue : public BoxValue {
public:
    explicit OV_BoxedValue(TypeId type = TypeId::NetObject) : type_(type) {}
    OV_BoxedValue(ComPtr<_Box> box, TypeId type);
    ~OV_BoxedValue() override;

    OV_Value* clone(OV_CodeImp& unit) override;
    TypeId gettypeid() const override { return type_; }
    _Box** getboxedref() override { return &box_; }

private:
    _Box* box_ = nullptr;
    TypeId type_;
};

class OV_VarBoxedValue : public VariableValue<OV_BoxedValue> {
public:
    using VariableValue::VariableValue;
    bool isobjectvar() const override { return true; }
};

class OV_WitheventsVarBoxedValue final : public OV_VarBoxedValue {
public:
    OV_WitheventsVarBoxedValue(TypeId type, OV_Handlers* handlers, OV_Macroobject* instance)
        : OV_VarBoxedValue(type), events_(handlers, nullptr, instance) {}

    void reset() override;
    void setboxed(ComPtr<_Box> box) override;
    void dump(OV_DumpWriter& writer) override;

private:
    EventConnection events_;
};

// The three adapters that let a by-reference .NET parameter change something that is no box slot. Each writes back
// when it is popped.

class OV_ByrefBoxedValue : public VariableValue<OV_BoxedValue> {
public:
    explicit OV_ByrefBoxedValue(VARIANT& caller);
    ~OV_ByrefBoxedValue() override;

private:
    Variant caller_; // a reference
};

class OV_Byref1BoxedValue : public VariableValue<OV_BoxedValue> {
public:
    explicit OV_Byref1BoxedValue(OV_Value& caller);
    ~OV_Byref1BoxedValue() override;

private:
    OV_Value& caller_;
};

class OV_Byref2BoxedValue : public VariableValue<OV_BoxedValue> {
public:
    OV_Byref2BoxedValue(IDispatch** callerSlot, TypeId type, TypeId callerType);
    ~OV_Byref2BoxedValue() override;

private:
    IDispatch** callerSlot_;
    TypeId callerType_;
};

class OV_BoxedrefValue : public BoxValue {
public:
    OV_BoxedrefValue(void* address, TypeId type) : slot_(static_cast<_Box**>(address)), type_(type) {}

    OV_Value* clone(OV_CodeImp& unit) override { return makeref(unit); }
    Holding holding() const override { return Holding::Reference; }
    TypeId gettypeid() const override { return type_; }
    _Box** getboxedref() override { return slot_; }

private:
    _Box** slot_;
    TypeId type_;
};

using OV_StorageBoxedrefValue = StorageValue<OV_BoxedrefValue>;

// An element of a .NET array or an indexed default member, fetched afresh on every read.
class OV_BoxedindexedValue : public BoxValue {
public:
    static constexpr std::size_t kMaxIndexes = 8;

    OV_BoxedindexedValue(ComPtr<_Box> container, TypeId type, std::span<const std::int32_t> indexes);
    ~OV_BoxedindexedValue() override;

    OV_Value* clone(OV_CodeImp& unit) override { return makeref(unit); }
    OV_Value* makeref(OV_CodeImp& unit) override;
    Holding holding() const override { return Holding::Reference; }
    TypeId gettypeid() const override { return type_; }

    ComPtr<_Box> getboxed() override;
    void setboxed(ComPtr<_Box> box) override;
    void index(OV_CodeImp& unit, int indexCount, Access access) override;
    void redim(OV_CodeImp& unit, int dimensions, bool preserve, TypeId element) override;

private:
    std::span<const std::int32_t> indexes() const { return {indexes_.data(), indexCount_}; }

    _Box* container_;
    TypeId type_;
    std::uint32_t indexCount_;
    std::array<std::int32_t, kMaxIndexes> indexes_{};
};
