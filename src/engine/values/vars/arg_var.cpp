#include "engine/values/vars/arg_var.h"

#include "engine/core/errors.h"
#include "engine/types/vars/const_var.h"
#include "engine/values/factories.h"
#include "engine/values/kinds/array_value.h"
#include "engine/values/kinds/record_value.h"
#include "engine/values/kinds/variant_value.h"
#include "engine/values/runtime/variants.h"

OV_ArgMacroVar* NewParameter(OV_Parse& parser, const OV_Text* name, TypeId type, Passing passing, ArgMode mode,
                             OV_ConstVar* defaultValue) {
    OV_Macro& owner = *parser.macro();
    if (passing == Passing::ByRef) return parser.make<OV_ByrefArgMacroVar>(owner, name, type, mode, defaultValue);
    return parser.make<OV_ArgMacroVar>(owner, name, type, mode, defaultValue);
}

void OV_ArgMacroVar::assignfrom(const VarContext& context, OV_Value& argument) {
    copyin(argument, *ValueAt(context.frame + offset()));
}

void OV_ArgMacroVar::copyin(OV_Value& argument, OV_Value& local) const {
    if (mode_ != ArgMode::Optional || !argument.ismissing()) return argument.assignto(local);
    if (default_) return default_->constvalue()->assignto(local);
    // Only a Variant can tell that it is Missing; any other type keeps its initial value.
    if (gettype() == TypeId::Variant || gettype() == TypeId::NetObject) argument.assignto(local);
}

// By reference

OV_ByrefArgMacroVar::OV_ByrefArgMacroVar(OV_Macro& owner, const OV_Text* name, TypeId type, ArgMode mode,
                                         OV_ConstVar* defaultValue)
    : OV_ArgMacroVar(VarKind::ByRef, owner, name, type, mode, defaultValue),
      valuetype_(type.resolvealias(owner.language())) {}

bool OV_ByrefArgMacroVar::isreferenceonly() const {
    return valuetype_.isarray() || valuetype_.isrecord() || (valuetype_.isfixedstring() && valuetype_ != TypeId::Char);
}

// There is always room for a Variant behind the slot; see refer().
std::uint32_t OV_ByrefArgMacroVar::storagesize() const {
    const std::uint32_t copySize = isreferenceonly() ? 0 : OV_ArgMacroVar::storagesize();
    return sizeof(ByrefSlot) + std::max({copySize, std::uint32_t{sizeof(OV_VarVariantValue)},
                                         std::uint32_t{sizeof(OV_RefArrayValue)}, std::uint32_t{sizeof(OV_TypeValue)}});
}

void OV_ByrefArgMacroVar::assignfrom(const VarContext& context, OV_Value& argument) {
    ByrefSlot& slot = *reinterpret_cast<ByrefSlot*>(context.frame + offset());
    if (argument.isbyref() && argument.gettypeid() == valuetype_ && argmode() == ArgMode::Required) [[likely]]
        return refer(slot, argument);

    // Even a temporary array or record is worth referring to, rather than copying.
    const VARIANT* held = argument.getvariantptr();
    const bool bulky = held && (OV_VariantIsArray(*held) || OV_VariantIsRecord(*held));
    const bool takesDefault = argdefault() && argument.ismissing();
    if (!takesDefault && OV_IsByrefCompatible(argument, gettype(), bulky || isreferenceonly())) {
        return refer(slot, argument);
    }
    if (isreferenceonly()) {
        refer(slot, argument);
        return OV_RaiseError(Error::TypeMismatch);
    }

    OV_Value& copy = *buildvalue(slot.local());
    slot = {&copy, nullptr, true};
    copyin(argument, copy);
    slot.datum = datumof(copy);
}

void OV_ByrefArgMacroVar::refer(ByrefSlot& slot, OV_Value& argument) const {
    slot = {&argument, datumof(argument), !argument.isstackvalue()};
    // A temporary would give its content away to the first assignment that reads the parameter. A temporary array (a
    // ParamArray's list, an array a function returned) or record counts as a reference, but is one as little. The
    // reference is never destroyed, so it holds no record information of its own.
    if (argument.gettypeid().isarray() && argument.istemparray() && !argument.isstoragearray() &&
        argument.getarray().element() != TypeId::AnyRecord) {
        const ArrayDesc array = argument.getarray();
        void* address = array.ismanaged() ? static_cast<void*>(array.managedslot()) : array.slot();
        slot.value = ::new (slot.local()) OV_RefArrayValue(address, argument.gettypeid(), nullptr);
        slot.pushable = true;
        return;
    }
    if (argument.gettypeid().isrecord() && argument.istemprecord()) {
        slot.value = ::new (slot.local()) OV_TypeValue(argument.getdataptr(), argument.gettypeid());
        slot.pushable = true;
        return;
    }
    if (argument.isbyref()) return;
    if (VARIANT* held = argument.getvariantptr()) {
        auto* reference = ::new (slot.local()) OV_VarVariantValue();
        reference->variant().vt = kVariantReference;
        reference->variant().pvarVal = held;
        slot.value = reference;
        slot.pushable = true;
    }
}

void* OV_ByrefArgMacroVar::datumof(OV_Value& value) const {
    if (!valuetype_.compatible(value.gettypeid()) || valuetype_.ismanaged()) return nullptr;
    if (valuetype_ == TypeId::String) return const_cast<BSTR*>(value.peekstr());
    if (valuetype_ != TypeId::Variant) return value.getdataptr();
    VARIANT* held = value.getvariantptr();
    return held ? &OV_VariantFollow(*held) : nullptr;
}

OV_Value* OV_ByrefArgMacroVar::getvaluein(const VarContext& context, bool) {
    const ByrefSlot* slot = slotin(context);
    return slot ? slot->value : nullptr;
}

void OV_ByrefArgMacroVar::pushvaluein(const VarContext& context) {
    if (const ByrefSlot* slot = slotin(context); slot && slot->value) slot->push(context.unit);
}

void OV_ByrefArgMacroVar::destructvalue(const VarContext& context) {
    ByrefSlot* slot = slotin(context);
    if (!slot || !slot->islocal()) return;
    const VARIANT* held = slot->value->getvariantptr();
    if (!held || held->vt != kVariantReference) slot->value->clear();
}

void OV_ByrefArgMacroVar::decltext(OV_WStrBuf& out) const {
    gettype().unparserank(out.append(getname()));
    gettype().unparse(out.append(L" As "));
}
