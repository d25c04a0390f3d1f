// From a type id to the type behind it.

#include "engine/core/errors.h"
#include "engine/exec/core/code_imp.h"
#include "engine/links/net_link.h"
#include "engine/types/type_table.h"

TypeRegistry& OV_Types(OV_CodeImp& unit) { return unit; }

const TypeRegistry& OV_Types(const OV_CodeImp& unit) { return unit; }

TypeId OV_CodeImp::constructtype(TypeId base, DISPID member, std::wstring_view name, Access access,
                                 std::span<OV_Expr* const> arguments) {
    if (isnet() && !base.iscomobject() && !base.isrecord() && !base.isenum())
        return base == TypeId::NetObject ? base : OV_NetMemberType(*this, base, member, name, access, arguments);
    if (OV_Type* type = typefromid(base)) return type->membertype(member, name, access, arguments);
    OV_RaiseError(Error::TypeMismatch);
    return {};
}
