#include "engine/values/expr/constants.h"
#include "engine/core/exec_context.h"

#include "engine/links/net_link.h"
#include "engine/core/holders.h"
#include "engine/parser/parser.h"
#include "engine/parser/parsing.h"
#include "engine/core/type.h"
#include "engine/values/runtime/variants.h"

namespace {

OV_Op* NewBoxedConstant(OV_Parse& parser, const VARIANT& value) {
    ComPtr<_Box> box;
    OV_BoxAssign(box.address(), value);
    return parser.make<OV_BoxedFactorOp>(std::move(box), TypeId::NetObject);
}

} // namespace

OV_Op* OV_NewConstFactorOp(OV_Parse& parser, const VARIANT& value) {
    if (OV_VariantIsArray(value)) return OV_NewVariantFactorOp(parser, value);
    Variant plain(value);
    OV_VariantUnref(plain);
    switch (plain.vt) {
    case VT_EMPTY:
    case VT_NULL:
    case VT_ERROR:
    case VT_RECORD: return OV_NewVariantFactorOp(parser, plain);
    case VT_BSTR: return parser.make<OV_StrFactorOp>(Bstr::adopt(plain.detach().bstrVal));
    case VT_DISPATCH:
        if (parser.isnet()) return NewBoxedConstant(parser, plain);
        return parser.make<OV_DispFactorOp>(ComPtr<IDispatch>(plain.pdispVal), TypeId::Object);
    default: break;
    }
    OV_Op* number = nullptr;
    VisitNumberType(TypeId::fromvartype(plain.vt), [&]<class Num>(Num) {
        OV_VariantValue source(std::move(plain));
        number = parser.make<ConstFactor<NumValue<Num>>>(Num::get(source));
    });
    return number;
}

OV_Op* OV_NewVariantFactorOp(OV_Parse& parser, const VARIANT& value) {
    return parser.isnet() ? NewBoxedConstant(parser, value) : parser.make<OV_VariantFactorOp>(Variant(value));
}

std::unique_ptr<OV_Op> OV_NewExtVariantFactorOp(const VARIANT& value) {
    return std::make_unique<OV_ExtVariantFactorOp>(Variant(value));
}

OV_Op* OV_NewMissingFactorOp(OV_Parse& parser) { return parser.make<OV_VariantFactorOp>(Variant::missing()); }

OV_Op* OV_NewLowerBoundFactor(OV_Parse& parser, bool useOptionBase) {
    return parser.make<OV_Int32NumFactorOp>(useOptionBase && parser.context() ? parser.context()->getoptionbase() : 0);
}

bool OV_EnumelemNumFactorOp::start(OV_CodeImp& unit) {
    OV_Context(unit).valuestack().push(value_);
    return true;
}

void OV_TypedEnumelemNumFactorOp::text(OV_WStrBuf& out) const {
    out.append(OV_NameOf(enumeration_.definedtype())).append(L".");
    OV_EnumelemNumFactorOp::text(out);
}

OV_Op* OV_NewEnumelemFactorOp(OV_Parse& parser, OV_* element) { return parser.make<OV_EnumelemNumFactorOp>(element); }

OV_Op* OV_NewTypedEnumelemFactorOp(OV_Parse& parser, OV_* element, TypeId enumeration) {
    return parser.make<OV_TypedEnumelemNumFactorOp>(element, enumeration);
}
