#include "engine/values/runtime/value_bridge.h"

#include "engine/links/net_link.h"
#include "engine/values/factories.h"
#include "engine/values/kinds/boxed_value.h"
#include "engine/values/operation.h"
#include "engine/values/runtime/arrays.h"
#include "engine/values/runtime/coercions.h"
#include "engine/values/runtime/record_ref.h"
#include "engine/values/runtime/setters.h"
#include "engine/values/stack_helpers.h"

namespace {

Variant Reference(VARTYPE type, void* data) {
    Variant reference;
    reference.vt = VT_BYREF | type;
    reference.byref = data;
    return reference;
}

Variant Mismatch() {
    OV_RaiseError(Error::TypeMismatch);
    return {};
}

// A reference to a record does not count its record information.
Variant RecordReference(void* data, IRecordInfo* info) {
    if (!info) return Mismatch();
    Variant reference = Reference(VT_RECORD, data);
    reference.pRecInfo = info;
    return reference;
}

Variant VariantReference(VARIANT& held) {
    VARIANT& last = OV_VariantFollow(held);
    if (OV_VariantIsByref(last)) return OV_VariantCopy(last);
    return last.vt == VT_RECORD ? RecordReference(last.pvRecord, last.pRecInfo) : Reference(VT_VARIANT, &last);
}

Variant ReferenceTo(OV_Value& value, TypeId type) {
    if (_Box** box = value.getboxedref()) return Reference(VT_DISPATCH, box);
    if (type.isarray()) {
        const ArrayDesc array = value.getarray();
        if (array.ismanaged()) return Reference(VT_DISPATCH, array.managedslot());
        if (!array || !type.element().isvariantable()) return Mismatch();
        if (!array.array() && array.recordinfo()) RedimArray(array, {});
        return Reference(type.vartype(), array.slot());
    }
    if (type.isrecord()) {
        return type.isvariantable() ? RecordReference(value.getdataptr(), value.getrecordinfo()) : Mismatch();
    }
    if (type.iscomobject()) {
        // The variable may hold an interface other than IDispatch.
        IDispatch* object = value.getdisp();
        if (*static_cast<IDispatch**>(value.getdataptr()) != object) return Variant(object);
    }
    return Reference(type.vartype(), value.getdataptr());
}

Variant CopyOf(OV_Value& value, TypeId type) {
    Variant number;
    if (VisitNumberType(type,
                        [&]<class Num>(Num) { StoreNumber<Num::kVartype>(number, ToStored<Num>(Num::get(value))); })) {
        return number;
    }
    if (value.isboxed()) return OV_BoxGetValue(value.getboxed().get());
    if (type.isstring()) return Variant(value.getstr(StrMode::Plain));
    if (type.isarray()) return OV_ArrayToVariant(value.getarray());
    if (type.iscomobject()) return Variant(value.getdisp());
    if (type.isrecord()) return OV_RecordToVariant(value.getrecord());
    if (type.isvariant()) return value.getvariant();
    if (type == TypeId::Unknown) return Variant(value.getunk());
    if (type == TypeId::Error) return Variant::error(value.geterror());
    if (type == TypeId::Null) return Variant::null();
    if (type != TypeId::Empty) OV_RaiseError(Error::NotImplemented);
    return {};
}

// Whether a VARIANT can point at the value's data, which then outlives the value itself.
bool HasReferableStorage(OV_Value& value, TypeId type) {
    if (!value.isbyref() || type.isfixedstring()) return false;
    if (type.isarray()) return !value.istemparray() && !value.isstoragearray();
    if (type.isrecord()) return !value.istemprecord();
    return !value.isboxed() || value.getboxedref();
}

bool AssignNumber(const VARIANT& source, OV_Value& target, TypeId type) {
    return VisitNumberType(type, [&]<class Num>(Num) {
        Variant number = OV_VariantCopyInd(source);
        if (OV_VariantChangeTypeOrRaise(number, Num::kVartype)) Num::set(target, NumberIn<Num::kVartype>(number));
    });
}

void PushCopy(OV_CodeImp& unit, const VARIANT& argument, TypeId type) {
    OV_VariantAssignTo(argument, *OV_PushNewOfType(unit, type));
}

void PushReference(OV_CodeImp& unit, VARIANT& argument, TypeId type) {
    const TypeId passed = type.isvariant() ? type : OV_VariantTypeId(argument);
    if (type == TypeId::NetObject && argument.vt == kVariantReference) {
        OV_PushValue<OV_ByrefBoxedValue>(unit, *argument.pvarVal);
    } else if (!TypeId::compatible(passed, type.resolvealias())) {
        if (!OV_VariantIsDisp(argument) || !(type.iscomobject() || type.ismanaged()))
            return PushCopy(unit, argument, type);
        OV_PushByrefObject(unit, static_cast<IDispatch**>(OV_VariantDataPtr(argument)), type, passed);
    } else if (type.isvariant() || argument.vt == kVariantReference) {
        OV_PushVariantRef(unit, argument);
    } else {
        MakeRefValue(unit, OV_VariantDataPtr(argument), type, OV_VariantRecordInfo(argument));
    }
}

} // namespace

Variant ValueToVariant(OV_Value& value) {
    if (VARIANT* held = value.getvariantptr()) return value.isbyref() ? VariantReference(*held) : OV_VariantCopy(*held);
    const TypeId type = value.gettypeid().resolvealias();
    return HasReferableStorage(value, type) ? ReferenceTo(value, type) : CopyOf(value, type);
}

void OV_ValueCopyToVariant(VARIANT& target, OV_Value& value) { OV_VariantReplace(target, ValueToVariant(value)); }

void OV_VariantAssignTo(const VARIANT& source, OV_Value& target) {
    if (VARIANT* held = target.getvariantptr()) return OV_VariantStoreByref(source, *held);
    if (target.isboxed()) return target.setboxed(OV_VariantGetBoxed(source));
    const TypeId type = target.gettypeid().resolvealias();
    if (OV_VariantIsArray(source)) return target.setarray(OV_VariantGetArray(source));
    if (AssignNumber(source, target, type)) return;

    if (type.isstring()) {
        Variant text = OV_VariantCopyInd(source);
        if (OV_VariantChangeTypeOrRaise(text, VT_BSTR)) target.setstrtake(Bstr::adopt(text.detach().bstrVal));
    } else if (type.iscomobject()) {
        if (IDispatch* object = OV_VariantGetDisp(source); OV_VariantIsDisp(source)) target.setdisp(object);
    } else if (type == TypeId::Unknown) {
        if (IUnknown* object = OV_VariantGetUnk(source); object || OV_VariantIsNothing(source)) target.setunk(object);
    } else if (type.isrecord()) {
        if (const RecordRef record = OV_VariantGetRecord(source)) target.setrecord(record);
    } else {
        target.setvariant(source);
    }
}

void OV_PushArgVariant(OV_CodeImp& unit, VARIANT* argument, TypeId type, bool byRef) {
    if (!argument)
        OV_PushMissing(unit);
    else if (byRef && OV_VariantIsByref(*argument))
        PushReference(unit, *argument, type);
    else if (byRef && type == TypeId::NetObject)
        OV_PushBoxed(unit, OV_VariantGetBoxed(*argument));
    else
        PushCopy(unit, *argument, type);
}
