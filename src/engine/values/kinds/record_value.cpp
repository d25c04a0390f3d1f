#include "engine/values/kinds/record_value.h"

#include "engine/values/factories.h"
#include "engine/values/kinds/ansi_value.h"
#include "engine/values/operation.h"
#include "engine/values/runtime/record_ref.h"
#include "engine/values/runtime/variants.h"

#include <algorithm>
#include <cstring>

OV_Value* RecordValue::clone(OV_CodeImp& unit) {
    OV_Value* copy = OV_PushNewOfType(unit, type_);
    if (copy->istemprecord()) assignto(*copy);
    return copy;
}

OV_Value* RecordValue::makeref(OV_CodeImp& unit) { return OV_PushValue<OV_TypeValue>(unit, getdataptr(), type_); }

std::unique_ptr<OV_Ansivalue> RecordValue::makeansi(TypeId) {
    return type_.needscleanup() ? std::make_unique<OV_TypeAnsivalue>(*this) : nullptr;
}

RecordRef RecordValue::getrecord() { return {getdataptr(), type_.recordinfo()}; }
void RecordValue::setrecord(const RecordRef& record) { OV_RecordAssign(getrecord(), record); }

void RecordValue::assignto(OV_Value& target) {
    const TypeId type = target.gettypeid();
    if (type.isvariant() || type == TypeId::NetObject || type == TypeId::AnyRecord)
        return target.setrecord(getrecord());
    if (type != type_ && !(type.isrecord() && type.recdef() == type_.recdef()))
        return OV_RaiseError(Error::TypeMismatch);
    if (target.getdataptr() != getdataptr()) type_.assign(target.getdataptr(), getdataptr());
}

void RecordValue::assignfrom(OV_Value& source) {
    if (source.gettypeid().compatible(type_)) return source.assignto(*this);
    if (source.isboxed() || source.isdispatch()) return assignvariant(source.getvariant());
    if (const RecordRef record = source.getrecord()) setrecord(record);
}

void RecordValue::assignvariant(const VARIANT& value) {
    if (OV_VariantIsDisp(value)) {
        Variant member = OV_VariantCopyInd(value);
        OV_VariantDefaultValue(member);
        if (!OV_VariantIsDisp(member) && !OV_ErrorIsPending()) assignvariant(member);
    } else if (const RecordRef record = OV_VariantGetRecord(value)) {
        setrecord(record);
    }
}

void RecordValue::assignwith(OV_CodeImp& unit, OV_Value& source, Access access) {
    if (access == Access::LSet) return lset(source);
    if (IsLet(access) && source.istemprecord() && source.gettypeid() == type_ && !source.getstorage()->isshared()) {
        // Nothing is copied: the temporary leaves with the old content.
        auto* data = static_cast<std::byte*>(getdataptr());
        std::swap_ranges(data, data + type_.size(), static_cast<std::byte*>(source.getdataptr()));
        return;
    }
    OV_Value::assignwith(unit, source, access);
}

// Copying bytes would duplicate references, so both records must be plain.
void RecordValue::lset(OV_Value& source) {
    const TypeId sourceType = source.gettypeid();
    if (!sourceType.isrecord() || !sourceType.isplain() || !type_.isplain()) return OV_RaiseError(Error::TypeMismatch);
    std::memmove(getdataptr(), source.getdataptr(), std::min(type_.size(), sourceType.size()));
}

void RecordValue::monadic(OV_CodeImp& unit, UnaryOp op, OV_Value* target) {
    if (op != UnaryOp::Len && op != UnaryOp::LenB) return OV_Value::monadic(unit, op, target);
    OV_DeliverNumber<UInt32Num>(unit, target, op == UnaryOp::Len ? type_.datasize() : type_.size());
}

void RecordValue::displaytext(OV_WStrBuf& out) {
    out.appendchar(L'{');
    type_.unparse(out);
    out.appendchar(L'@').appendpointer(getdataptr()).appendchar(L'}');
}
