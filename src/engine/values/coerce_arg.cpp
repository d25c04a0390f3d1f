// Converting the value on top of the stack to a declared type: for a cast, for passing by value, and for a parameter.
#include "engine/links/net_link.h"
#include "engine/core/exec_context.h"
#include "engine/values/factories.h"
#include "engine/values/kinds/boxed_value.h"
#include "engine/values/kinds/variant_value.h"
#include "engine/values/operation.h"
#include "engine/values/runtime/coercions.h"
#include "engine/values/runtime/value_bridge.h"

namespace {

OV_Value& Top(OV_CodeImp& unit) { return *OV_Context(unit).valuestack().top(); }

OV_Value* Refuse(OV_CodeImp& unit) {
    OV_RaiseError(Error::TypeMismatch);
    return &Top(unit);
}

OV_Value* AcceptIf(OV_CodeImp& unit, bool accepted) { return accepted ? &Top(unit) : Refuse(unit); }

Variant Detached(Variant value, bool detach) {
    if (detach) OV_VariantUnref(value);
    return value;
}

// For a Variant, the type of what it holds.
TypeId ContentType(OV_Value& value) {
    const VARIANT* held = value.getvariantptr();
    return held ? OV_VariantTypeId(*held) : value.gettypeid();
}

VARTYPE ContentVartype(const OV_Value& value) {
    const VARTYPE declared = value.declvartype();
    return declared == VT_VARIANT ? value.storedvartype() : declared;
}

// A record that came from a COM server may have no type in this unit; assigning it then checks its record information.
bool IsSameRecord(TypeId actual, TypeId declared) {
    if (!actual.isrecord()) return false;
    return actual == declared || actual == TypeId::AnyRecord || declared == TypeId::AnyRecord ||
           actual.recdef() == declared.recdef();
}

// Passing by value

OV_Value* ToVariant(OV_CodeImp& unit, bool detach) {
    OV_Value& value = Top(unit);
    if (!detach && value.getvariantptr() && !value.iscodeconstant()) return &value;

    // The reference to an element must keep its array locked, or the callee could ReDim it away.
    const ArrayAccess* locks = detach ? nullptr : value.getstoragedesc();
    if (locks && locks->hasarray() && !locks->istemporary() && !value.isboxed()) {
        Variant view = ValueToVariant(value);
        OV_Storage storage = OV_VariantIsByref(view) ? OV_Storage::takefrom(value) : OV_Storage();
        OV_Context(unit).valuestack().pop();
        return OV_PushValue<OV_StorageVariantValue>(unit, std::move(storage), std::move(view), TypeId::Variant);
    }
    return OV_PushVariant(unit, Detached(OV_PopVariantBoxed(unit), detach));
}

OV_Value* ToBox(OV_CodeImp& unit, TypeId type, bool detach) {
    if (detach && type == TypeId::NetObject)
        return OV_PushBoxed(unit, OV_VariantGetBoxed(Detached(OV_PopVariant(unit), true)));
    OV_Value& value = Top(unit);
    if (!detach && value.getboxedref() && !value.iscodeconstant()) return &value;
    ComPtr<_Box> box = OV_PopBoxed(unit);
    OV_Value* converted = OV_PushBoxedOfType(unit, nullptr, type);
    converted->setboxed(std::move(box));
    return converted;
}

OV_Value* ToObject(OV_CodeImp& unit, TypeId type) {
    if (type != TypeId::Object || !OV_Context(unit).isnet()) return OV_PushTypedObject(unit, OV_PopDisp(unit), type);
    Variant content = Detached(OV_PopVariant(unit), true);
    OV_VariantUnbox(content);
    return OV_PushTypedObject(unit, OV_VariantGetDispQI(content), type);
}

// Nothing when the object lacks the type's interface, which is a mismatch unless `quietly`.
OV_Value* PushAsInterface(OV_CodeImp& unit, IUnknown* object, TypeId type, bool quietly) {
    ComPtr<IDispatch> converted = QueryAs<IDispatch>(object, type == TypeId::Object ? IID_IDispatch : type.guid());
    if (object && !converted && !quietly) OV_RaiseError(Error::TypeMismatch);
    return OV_PushObject(unit, std::move(converted), type);
}

// A Variant that refers to a variable of a class. The callee can store any object through it, so the variable is brought
// back to its own interface when this is popped, or to Nothing.
class ClassReference : public OV_VariantValue {
public:
    ClassReference(IDispatch** slot, TypeId type) : slot_(slot), type_(type) {
        variant().vt = VT_BYREF | VT_DISPATCH;
        variant().ppdispVal = slot;
    }
    ~ClassReference() override {
        if (*slot_) ComPtr<IDispatch>::adopt(std::exchange(*slot_, QueryAs<IDispatch>(*slot_, type_.guid()).detach()));
    }

private:
    IDispatch** slot_;
    TypeId type_;
};

// One argument on its way to one parameter.
class Coercion {
public:
    Coercion(OV_CodeImp& unit, TypeId parameter, bool byValue, OptionalMode optional, OV_Value* defaultValue)
        : unit_(unit), parameter_(parameter), byValue_(byValue), optional_(optional), defaultValue_(defaultValue) {}

    OV_Value* run();

private:
    bool fitsAsItIs(OV_Value& value) const;
    bool isLeftOut(OV_Value& value) const { return optional_ != OptionalMode::Required && value.ismissing(); }
    OV_Value* toAnyNumber(OV_Value& value);
    OV_Value* fromDefaultMember(OV_Value& object);
    OV_Value* fromNetObject(OV_Value& value);
    OV_Value* toArray(OV_Value& value);
    OV_Value* fromMissing();
    OV_Value* fromTemporary(OV_Value& value);
    OV_Value* fromVariable(OV_Value& value);

    OV_CodeImp& unit_;
    TypeId parameter_;
    bool byValue_;
    OptionalMode optional_;
    OV_Value* defaultValue_;
};

OV_Value* Coercion::run() {
    OV_Value& value = Top(unit_);
    if (parameter_ == TypeId::AnyNumber) return toAnyNumber(value);
    if (parameter_ == TypeId::AnyArray)
        return AcceptIf(unit_, value.isboxed() || value.gettypeid().isvariantlike() || value.dims() != 0);
    if (fitsAsItIs(value)) return &value;

    if (value.isdispatch() && !parameter_.isvariantlike() && !parameter_.ismanaged())
        return parameter_ == TypeId::Unknown ? OV_PushUnk(unit_, OV_PopUnk(unit_)) : fromDefaultMember(value);
    if (parameter_.iscomobject() && value.gettypeid() == TypeId::NetObject) return fromNetObject(value);
    if (parameter_.iscomclass() && value.isdispatch()) return ToObject(unit_, parameter_);
    if (parameter_.isarray()) return toArray(value);
    if (parameter_.isrecord()) return AcceptIf(unit_, IsSameRecord(ContentType(value), parameter_));
    if (value.isrecord()) {
        if (parameter_ == TypeId::NetObject) return ToBox(unit_, parameter_, true);
        if (!parameter_.isvariant() || !OV_RecordInfoAvailable) return Refuse(unit_);
        return ToVariant(unit_, false);
    }
    if (isLeftOut(value)) return fromMissing();
    if (value.holding() == Holding::Owned && (value.getvariantptr() || value.getboxedref()))
        return fromTemporary(value);
    if (!byValue_ && !value.iscodeconstant()) return fromVariable(value);
    return OV_PushByValue(unit_, parameter_, byValue_);
}

// All records share one VARTYPE, and so do all objects, so for them an equal VARTYPE is not enough.
bool Coercion::fitsAsItIs(OV_Value& value) const {
    if (parameter_ == TypeId::Char && !byValue_ && value.isbyref() && value.gettypeid() == TypeId::Char) return true;
    if (parameter_.element().isrecord() || ContentVartype(value) != parameter_.vartype()) return false;
    if (!byValue_ && value.iscodeconstant()) return false;
    if (parameter_ == TypeId::Object) return value.gettypeid() != TypeId::NetObject;
    return !(parameter_.iscomclass() && byValue_ && value.isdispatch() && value.gettypeid() != parameter_);
}

OV_Value* Coercion::toAnyNumber(OV_Value& value) {
    const TypeId type = ContentType(value);
    if (type.withoutenum().isnumber() || type == TypeId::Empty || type == TypeId::Null) return &value;
    if (VARIANT* held = value.holding() == Holding::Owned ? value.getvariantptr() : nullptr)
        return AcceptIf(unit_, OV_VariantTextToNumber(unit_, *held) || OV_Context(unit_).failed());

    Variant number = value.getvariant();
    if (!OV_VariantTextToNumber(unit_, number)) return AcceptIf(unit_, OV_Context(unit_).failed());
    OV_Context(unit_).valuestack().pop();
    return OV_PushResult(unit_, std::move(number));
}

OV_Value* Coercion::fromDefaultMember(OV_Value& object) {
    Variant member = OV_DefaultValueOf(object);
    OV_Context(unit_).valuestack().pop();
    OV_Value* plain = OV_PushResult(unit_, std::move(member));
    return OV_Context(unit_).failed() || plain->isdispatch() ? plain : run();
}

OV_Value* Coercion::fromNetObject(OV_Value& value) {
    const bool nothing = value.isnothing();
    const ComPtr<IDispatch> object = OV_PopDispQI(unit_);
    if (!object && !nothing) OV_RaiseError(Error::TypeMismatch);
    return OV_PushTypedObject(unit_, object, parameter_);
}

OV_Value* Coercion::toArray(OV_Value& value) {
    if (isLeftOut(value)) {
        OV_Context(unit_).valuestack().pop();
        return OV_PushNewOfType(unit_, parameter_.rank() == TypeId::kAnyRank ? parameter_.withrank(-1) : parameter_);
    }
    if (parameter_.element().isrecord()) {
        const TypeId type = ContentType(value);
        return AcceptIf(unit_, type.isarray() && IsSameRecord(type.element(), parameter_.element()));
    }
    const TypeId element = value.gettypeid().element();
    const bool isTextList = parameter_ == TypeId::String.withrank(1) && element.isstringlike() && value.dims() == 1;
    return AcceptIf(unit_, isTextList || value.declvartype() == parameter_.vartype() ||
                               (parameter_.rank() == -1 && element == parameter_.element()));
}

OV_Value* Coercion::fromMissing() {
    if (!defaultValue_ && (optional_ != OptionalMode::EmptyOfType || parameter_.isvariant())) return &Top(unit_);
    OV_Context(unit_).valuestack().pop();
    return defaultValue_ ? defaultValue_->clone(unit_) : OV_PushNewOfType(unit_, parameter_);
}

// The temporary holds a VARIANT or a box.
OV_Value* Coercion::fromTemporary(OV_Value& value) {
    if (parameter_ == TypeId::Error) return OV_PushError(unit_, OV_PopError(unit_));
    if (parameter_ == TypeId::Unknown) return OV_PushUnk(unit_, OV_PopUnk(unit_));
    if (parameter_.iscomobject()) return PushAsInterface(unit_, OV_PopUnk(unit_).get(), parameter_, false);
    if (parameter_.isnumber() || parameter_ == TypeId::String || parameter_.isvariantlike())
        return OV_PushByValue(unit_, parameter_, false);
    return &value;
}

// A Variant parameter and a .NET Object parameter can each refer to a variable of the other kind.
OV_Value* Coercion::fromVariable(OV_Value& value) {
    if (_Box** slot = parameter_.isvariant() ? value.getboxedref() : nullptr) {
        OV_Storage storage = OV_Storage::takefrom(value);
        OV_Context(unit_).valuestack().pop();
        return OV_PushValue<StorageValue<OV_ByrefVariantValue>>(unit_, std::move(storage), slot);
    }
    if (const TypeId type = value.gettypeid(); parameter_.isvariant() && type.iscomclass() && value.isbyref()) {
        auto** slot = static_cast<IDispatch**>(value.getdataptr());
        OV_Storage storage = OV_Storage::takefrom(value);
        OV_Context(unit_).valuestack().pop();
        return OV_PushValue<StorageValue<ClassReference>>(unit_, std::move(storage), slot, type);
    }
    if (VARIANT* held = parameter_ == TypeId::NetObject ? value.getvariantptr() : nullptr) {
        Variant reference = OV_ReferenceTo(*held);
        OV_Storage storage = OV_Storage::takefrom(value);
        OV_Context(unit_).valuestack().pop();
        return OV_PushValue<StorageValue<OV_ByrefBoxedValue>>(unit_, std::move(storage), reference);
    }
    return OV_PushByValue(unit_, parameter_, false);
}

} // namespace

OV_Value* OV_PushCast(OV_CodeImp& unit, CastKind kind, TypeId type) {
    if (type.ismanaged()) return OV_PushBoxed(unit, OV_BoxCast(OV_PopBoxed(unit).get(), kind, type));
    if (type.iscomobject()) return PushAsInterface(unit, OV_PopDispQI(unit).get(), type, kind == CastKind::TryCast);
    if (kind != CastKind::CType) return Refuse(unit);

    Variant value = OV_DefaultValueOf(Top(unit));
    OV_Context(unit).valuestack().pop();
    const VARTYPE wanted = type.vartype();
    if (!OV_Context(unit).failed() && wanted != VT_VARIANT && wanted != value.vt)
        OV_VariantChangeTypeOrRaise(value, wanted);
    return OV_PushVariant(unit, std::move(value));
}

OV_Value* OV_PushByValue(OV_CodeImp& unit, TypeId type, bool detach) {
    type = type.resolvealias(OV_Context(unit).language());
    if (type == TypeId::Decimal) return OV_PushDec(unit, OV_PopDec(unit));
    if (VisitNumberType(type, [&]<class Num>(Num) { OV_PushNumber<Num>(unit, OV_PopNumber<Num>(unit)); }))
        return &Top(unit);
    if (type.isstring()) return OV_PushStr(unit, OV_PopStr(unit));
    if (type.isvariant()) return ToVariant(unit, detach);
    if (type.ismanaged()) return ToBox(unit, type, detach);
    if (type.isarray() || type.isrecord()) return OV_PushResult(unit, Detached(OV_PopVariant(unit), detach));
    if (type.iscomobject()) return ToObject(unit, type);
    return AcceptIf(unit, type == TypeId::AnyNumber);
}

OV_Value* OV_PushByValue(OV_CodeImp& unit, bool detach) { return OV_PushByValue(unit, Top(unit).gettypeid(), detach); }

OV_Value* OV_CoerceArg(OV_CodeImp& unit, TypeId parameter, bool byValue, OptionalMode optional,
                       OV_Value* defaultValue) {
    if (!parameter) return &Top(unit);
    return Coercion(unit, parameter.resolvealias(OV_Context(unit).language()), byValue, optional, defaultValue).run();
}

bool OV_IsByrefCompatible(OV_Value& value, TypeId parameter, bool relaxed) {
    if (relaxed ? value.iscodeconstant() : !value.isbyref()) return false;
    parameter = parameter.resolvealias();
    const TypeId type = value.gettypeid();
    if (!parameter || type.compatible(parameter)) return true;
    if (parameter.isvariant() || parameter == TypeId::NetObject) return type.isvariantable();
    if (const VARIANT* held = value.getvariantptr()) return OV_VariantBaseType(*held) == parameter.vartype();
    if (type.isfixedstring()) return parameter == TypeId::String;
    return parameter == TypeId::Object && type.iscomobject();
}
