#include "interop/export/descriptors.h"

#include "engine/parser/block.h"
#include "engine/types/record_elem.h"
#include "engine/types/vars/const_var.h"
#include "engine/values/value.h"

namespace {

// The trailing parameters that can be missing; -1 for a ParamArray.
SHORT OptionalCount(const OV_Block& procedure) {
    SHORT count = 0;
    for (int i = procedure.argcount() - 1; i >= 0; --i, ++count) {
        if (procedure.argisoptional(i) == ArgMode::ParamArray) return -1;
        if (procedure.argisoptional(i) == ArgMode::Required || procedure.argdefault(i)) break;
    }
    return count;
}

} // namespace

INVOKEKIND InvokeKindOf(const OV_Block& procedure) {
    if (!procedure.isproperty()) return INVOKE_FUNC;
    if (procedure.hasresult()) return INVOKE_PROPERTYGET;
    return procedure.invokekind() == InvokeKind::PropertySet ? INVOKE_PROPERTYPUTREF : INVOKE_PROPERTYPUT;
}

TYPEDESC TypeDescStore::describe(TypeId type, bool byReference) {
    TYPEDESC description{};
    if (byReference || type.isarray()) {
        description.vt = byReference ? VT_PTR : VT_SAFEARRAY;
        description.lptdesc = &nested_.emplace_back(describe(byReference ? type : type.element(), false));
    } else if (type.isrecord() || type.isenum() || type.iscomclass()) {
        description.vt = VT_USERDEFINED;
        description.hreftype = type.bits();
    } else if (type) {
        description.vt = type.vartype();
    }
    return description;
}

TYPEDESC TypeDescStore::describeFixedArray(TypeId type, const std::int32_t* lower, const std::int32_t* upper) {
    array_ = std::make_unique<FixedArray>();
    array_->head.tdescElem = describe(type.element(), false);
    array_->head.cDims = static_cast<USHORT>(type.rank());
    for (int i = 0; i < type.rank(); ++i) {
        SAFEARRAYBOUND& bound = i == 0 ? array_->head.rgbounds[0] : array_->furtherBounds[i - 1];
        bound = {static_cast<ULONG>(upper[i]) - static_cast<ULONG>(lower[i]) + 1, lower[i]};
    }
    TYPEDESC description{};
    description.vt = VT_CARRAY;
    description.lpadesc = &array_->head;
    return description;
}

ProcedureDesc::ProcedureDesc(MEMBERID id, const OV_Block& procedure) : FUNCDESC{}, parameters_(procedure.argcount()) {
    memid = id;
    invkind = InvokeKindOf(procedure);
    callconv = CC_STDCALL;
    cParams = static_cast<SHORT>(parameters_.size());
    cParamsOpt = OptionalCount(procedure);
    lprgelemdescParam = parameters_.data();
    elemdescFunc.tdesc = types_.describe(procedure.gettype(), false);
    const bool restricted = procedure.access() == AccessLevel::Private || procedure.access() == AccessLevel::Friend;
    wFuncFlags = restricted ? FUNCFLAG_FRESTRICTED : 0;

    for (int i = 0; i < cParams; ++i) {
        parameters_[i].tdesc = types_.describe(procedure.argtype(i), procedure.argpassing(i) == Passing::ByRef);
        OV_ConstVar* fallback = procedure.argdefault(i);
        if (!fallback) continue;
        PARAMDESCEX& extra = defaults_.emplace_back(PARAMDESCEX{sizeof(PARAMDESCEX), {}});
        extra.varDefaultValue = fallback->constvalue()->getvariant().detach();
        parameters_[i].paramdesc = {&extra, PARAMFLAG_FOPT | PARAMFLAG_FHASDEFAULT};
    }
}

ProcedureDesc::~ProcedureDesc() {
    for (PARAMDESCEX& extra : defaults_) Variant::adopt(extra.varDefaultValue);
}

VariableDesc::VariableDesc(MEMBERID id, OV_& variable, bool isField) : VARDESC{} {
    memid = id;
    const TypeId type = variable.gettype();
    elemdescVar.tdesc = type.isfixedarray() && variable.lbounds()
                            ? types_.describeFixedArray(type, variable.lbounds(), variable.ubounds())
                            : types_.describe(type, type.iscomclass());
    if (isField) {
        varkind = VAR_PERINSTANCE;
        oInst = static_cast<OV_RecElem&>(variable).offset();
    } else if (OV_Value* constant = variable.constvalue()) {
        varkind = VAR_CONST;
        value_ = constant->getvariant();
        lpvarValue = value_.get();
    } else {
        varkind = VAR_DISPATCH;
    }
}
