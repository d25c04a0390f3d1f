// COM objects. An IDispatch value checks every object it is Set to against its declared interface, and stands for the
// object's default member wherever a plain value is wanted. A bare IUnknown can only be held, tested and passed on.
#pragma once

#include "engine/core/object.h"
#include "engine/values/kinds/event_connection.h"
#include "engine/values/storage.h"

template <template <class> class Slot> class DispValue : public OV_Value {
public:
    IDispatch* object() const { return slot_.get(); }
    static constexpr std::int32_t datumoffset() { return OV_DATUM_OFFSET(DispValue, slot_); }

    void clear() override { setdisp(nullptr); }
    OV_Value* makeref(OV_CodeImp& unit) override;
    Holding holding() const override { return Slot<IDispatch*>::kHolding; }
    TypeId gettypeid() const override { return type_; }
    VARTYPE declvartype() const override { return VT_DISPATCH; }
    void* getdataptr() override;
    std::unique_ptr<OV_Ansivalue> makeansi(TypeId parameter) override;

    // The default member, outside the .NET dialect.
    Variant getvariant() override;
    void setvariant(const VARIANT& value) override;
    IDispatch* getdisp() override { return object(); }
    IUnknown* getunk() override { return object(); }
    ComPtr<IDispatch> getdispqi() override { return object(); }
    void setdisp(IDispatch* object) override { store(object); }
    void setobjvariant(const VARIANT& object) override;

    void assignto(OV_Value& target) override { target.setdisp(object()); }
    void assignfrom(OV_Value& source) override;
    void assignvariant(const VARIANT& value) override { setvariant(value); }

    bool isarray() override { return false; }
    bool ismissing() override { return false; }
    bool isrecord() override { return false; }
    bool istypeof(TypeId type) override;
    bool isdispatch() override { return true; }
    bool isnothing() override { return !object(); }
    bool isagile() override;
    void displaytext(OV_WStrBuf& out) override { type_.objecttext(out, object()); }

protected:
    DispValue(typename Slot<IDispatch*>::Source source, TypeId type) : slot_{source}, type_(type) {}
    // False, with a type mismatch raised, when the object lacks the declared interface.
    bool store(IDispatch* object);

private:
    enum class Agility : std::int8_t { Unknown, Agile, Bound };

    Slot<IDispatch*> slot_;
    TypeId type_;
    Agility agility_ = Agility::Unknown;
};

extern template class DispValue<OwnedSlot>;
extern template class DispValue<ReferencedSlot>;

class OV_DispValue : public DispValue<OwnedSlot> {
public:
    explicit OV_DispValue(TypeId type = TypeId::Object) : DispValue(nullptr, type) {}
    // The object is taken to be of the type.
    OV_DispValue(ComPtr<IDispatch> object, TypeId type) : DispValue(object.detach(), type) {}
    ~OV_DispValue() override { ComPtr<IDispatch>::adopt(object()); }

    OV_Value* clone(OV_CodeImp& unit) override;
};

// The object of an extension, which knows the way to the object's default member better than a bare Object does.
class OV_ExtDispValue : public OV_DispValue {
public:
    OV_ExtDispValue(ComPtr<IDispatch> object, OV_& extension)
        : OV_DispValue(std::move(object), TypeId::Object), extension_(extension) {}

    Variant getvariant() override;

private:
    OV_& extension_;
};

class OV_VarDispValue : public VariableValue<OV_DispValue> {
public:
    using VariableValue::VariableValue;
    bool isobjectvar() const override { return true; }
};

static_assert(OV_VarDispValue::datumoffset() == kDatumOffset);

class OV_WitheventsVarDispValue final : public OV_VarDispValue {
public:
    // `source` describes the event interface; the handlers run in `instance`.
    OV_WitheventsVarDispValue(TypeId type, OV_Handlers* handlers, ITypeInfo* source, OV_Macroobject* instance)
        : OV_VarDispValue(type), events_(handlers, source, instance) {}

    void reset() override;
    void setdisp(IDispatch* newObject) override;
    void dump(OV_DumpWriter& writer) override;

private:
    EventConnection events_;
};

// An object passed by reference to a parameter of another interface. The caller's slot receives the final object,
// converted back, when the value is popped.
class OV_ByrefDispValue : public OV_DispValue {
public:
    OV_ByrefDispValue(IDispatch** callerSlot, TypeId type, TypeId callerType);
    ~OV_ByrefDispValue() override;

    Holding holding() const override { return Holding::Reference; }

private:
    IDispatch** callerSlot_;
    TypeId callerType_;
};

class OV_DisprefValue : public DispValue<ReferencedSlot> {
public:
    OV_DisprefValue(void* address, TypeId type) : DispValue(static_cast<IDispatch**>(address), type) {}
    OV_Value* clone(OV_CodeImp& unit) override { return makeref(unit); }
};

template <template <class> class Slot> class UnkValue : public OV_Value {
public:
    IUnknown* object() const { return slot_.get(); }
    static constexpr std::int32_t datumoffset() { return OV_DATUM_OFFSET(UnkValue, slot_); }

    void clear() override { setunk(nullptr); }
    Holding holding() const override { return Slot<IUnknown*>::kHolding; }
    TypeId gettypeid() const override { return TypeId::Unknown; }
    VARTYPE declvartype() const override { return VT_UNKNOWN; }
    void* getdataptr() override { return &slot_.get(); }

    IUnknown* getunk() override { return object(); }
    void setunk(IUnknown* object) override;
    void setobjvariant(const VARIANT& object) override;
    void assignto(OV_Value& target) override { target.setunk(object()); }

    bool isarray() override { return false; }
    bool isrecord() override { return false; }
    bool istypeof(TypeId type) override;
    bool isnothing() override { return !object(); }
    void displaytext(OV_WStrBuf& out) override { TypeId::Unknown.objecttext(out, object()); }

protected:
    explicit UnkValue(typename Slot<IUnknown*>::Source source) : slot_{source} {}

private:
    Slot<IUnknown*> slot_;
};

extern template class UnkValue<OwnedSlot>;
extern template class UnkValue<ReferencedSlot>;

class OV_UnkValue : public UnkValue<OwnedSlot> {
public:
    explicit OV_UnkValue(ComPtr<IUnknown> object = {}) : UnkValue(object.detach()) {}
    ~OV_UnkValue() override { ComPtr<IUnknown>::adopt(object()); }

    OV_Value* clone(OV_CodeImp& unit) override;
};

static_assert(OV_UnkValue::datumoffset() == kDatumOffset);

class OV_UnkrefValue : public UnkValue<ReferencedSlot> {
public:
    explicit OV_UnkrefValue(void* address) : UnkValue(static_cast<IUnknown**>(address)) {}
    OV_Value* clone(OV_CodeImp& unit) override { return makeref(unit); }
};

using OV_StorageDisprefValue = StorageValue<OV_DisprefValue>;
using OV_StorageUnkrefValue = StorageValue<OV_UnkrefValue>;
