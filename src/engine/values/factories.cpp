#include "engine/values/factories.h"
#include "engine/core/exec_context.h"

#include "engine/values/kinds/array_value.h"
#include "engine/values/kinds/boxed_value.h"
#include "engine/values/kinds/object_value.h"
#include "engine/values/kinds/record_value.h"
#include "engine/values/kinds/str_value.h"
#include "engine/values/kinds/variant_value.h"
#include "engine/values/operation.h"
#include "engine/values/runtime/variants.h"

namespace {

template <class Value> OV_Value* Prototype() {
    static Value prototype;
    return &prototype;
}

// The types that have no value class of their own are reached through a by-reference VARIANT.
bool IsReachedAsVariant(TypeId type) { return type.isvariant() || type == TypeId::AnyRecord || type == TypeId::Error; }

Variant VariantReference(void* data, TypeId type, IRecordInfo* recordInfo) {
    if (type.isvariant()) return OV_ReferenceTo(*static_cast<VARIANT*>(data));
    Variant reference;
    if (type == TypeId::AnyRecord) {
        reference.vt = VT_BYREF | VT_RECORD;
        reference.pvRecord = data;
        reference.pRecInfo = recordInfo;
    } else {
        reference.vt = VT_BYREF | VT_ERROR;
        reference.byref = data;
    }
    return reference;
}

// Calls `push.operator()<Class>(arguments...)` with the by-reference class of a resolved scalar type.
template <class Push> OV_Value* WithReferenceClass(const OV_CodeImp& unit, void* data, TypeId type, Push push) {
    OV_Value* number = nullptr;
    if (VisitNumberType(type, [&]<class Num>(Num) { number = push.template operator()<RefNumValue<Num>>(data); }))
        return number;
    if (type == TypeId::String) return push.template operator()<OV_StrrefValue>(data);
    if (type == TypeId::Unknown) return push.template operator()<OV_UnkrefValue>(data);
    if (type.isfixedstring()) return push.template operator()<OV_FixedstrValue>(data, type);
    if (type == TypeId::Object && OV_Context(unit).isnet()) type = TypeId::NetObject;
    if (type.ismanaged()) return push.template operator()<OV_BoxedrefValue>(data, type);
    if (type.iscomobject()) return push.template operator()<OV_DisprefValue>(data, type);
    return push.template operator()<OV_TypeValue>(data, type);
}

} // namespace

OV_Value* BuiltinTypeForTypeId(TypeId type, Language language) {
    type = type.resolvealias(language);
    OV_Value* number = nullptr;
    if (VisitNumberType(type, [&]<class Num>(Num) { number = Prototype<NumValue<Num>>(); })) return number;

    const bool net = language == Language::Net;
    switch (type.bits()) {
    case TypeId::String.bits():
    case TypeId::Char.bits(): return Prototype<OV_StrValue>();
    case TypeId::Object.bits(): return net ? Prototype<OV_BoxedValue>() : Prototype<OV_DispValue>();
    case TypeId::NetObject.bits(): return Prototype<OV_BoxedValue>();
    case TypeId::Variant.bits():
    case TypeId::AnyNumber.bits():
    case TypeId::Empty.bits():
    case TypeId::Null.bits(): return net ? Prototype<OV_BoxedValue>() : Prototype<OV_VariantValue>();
    default: return nullptr;
    }
}

OV_Value* OV_PushNewOfType(OV_CodeImp& unit, TypeId type) {
    if (type.ismanaged()) return OV_PushValue<OV_BoxedValue>(unit, type);
    if (type.isarray()) return OV_PushValue<OV_TempArrayValue>(unit, type.resolvealias(OV_Context(unit).language()));
    if (OV_Value* prototype = BuiltinTypeForTypeId(type, OV_Context(unit).language())) return prototype->clone(unit);
    if (type.iscomclass()) return OV_PushObject(unit, nullptr, type);
    if (type.isfixedstring()) return OV_PushStr(unit, {});
    if (type == TypeId::Unknown) return OV_PushUnk(unit, nullptr);
    if (type == TypeId::Error) return OV_PushError(unit, S_OK);
    if (type.isrecord() && type != TypeId::AnyRecord) {
        if (ComPtr<StorageBlock> block = StorageBlock::create(type))
            return OV_PushValue<OV_TempTypeValue>(unit, std::move(block), type);
    }
    return OV_PushEmpty(unit);
}

OV_Value* MakeRefValue(OV_CodeImp& unit, void* data, TypeId type, IRecordInfo* recordInfo) {
    type = type.resolvealias(OV_Context(unit).language());
    if (type.isarray()) return OV_PushValue<OV_RefArrayValue>(unit, data, type, recordInfo);
    if (IsReachedAsVariant(type)) return OV_PushVariant(unit, VariantReference(data, type, recordInfo));
    return WithReferenceClass(unit, data, type, [&]<class Value>(auto... arguments) -> OV_Value* {
        return OV_PushValue<Value>(unit, arguments...);
    });
}

OV_Value* OV_PushStorageValue(OV_CodeImp& unit, OV_Storage storage, void* data, const ElementDesc& element) {
    const TypeId type = element.type.resolvealias(OV_Context(unit).language());
    if (element.lbounds) {
        return OV_PushValue<OV_StorageArrayValue>(unit, std::move(storage), data, type, element.lbounds,
                                                  element.ubounds, element.recordInfo);
    }
    if (type.isarray())
        return OV_PushValue<OV_StorageRefArrayValue>(unit, std::move(storage), data, type, element.recordInfo);
    if (IsReachedAsVariant(type)) {
        return OV_PushValue<OV_StorageVariantValue>(unit, std::move(storage),
                                                    VariantReference(data, type, element.recordInfo), type);
    }
    return WithReferenceClass(unit, data, type, [&]<class Value>(auto... arguments) -> OV_Value* {
        return OV_PushValue<StorageValue<Value>>(unit, std::move(storage), arguments...);
    });
}

OV_Value* OV_PushField(OV_CodeImp& unit, void* data, const ElementDesc& field) {
    OV_Storage storage = OV_Storage::takefrom(*OV_Context(unit).valuestack().top());
    OV_Context(unit).valuestack().pop();
    return OV_PushStorageValue(unit, std::move(storage), data, field);
}

OV_Value* OV_PushElement(OV_CodeImp& unit, const ArrayDesc& array, void* data) {
    const ElementDesc element{.type = array.element(),
                              .recordInfo = array.element() == TypeId::AnyRecord ? array.recordinfo() : nullptr};
    OV_Value& owner = *OV_Context(unit).valuestack().top();
    // The elements of a fixed-size field belong to the record, not to the SAFEARRAY that describes them.
    if (owner.isstoragearray()) return OV_PushField(unit, data, element);

    const bool takeOver = owner.istemparray();
    OV_Storage outer = OV_Storage::takefrom(owner);
    OV_Storage storage{std::move(outer.block),
                       ArrayAccess(std::move(outer.access), *array.array(), element.type, takeOver)};
    if (takeOver) *array.slot() = nullptr;
    OV_Context(unit).valuestack().pop();
    return OV_PushStorageValue(unit, std::move(storage), data, element);
}
