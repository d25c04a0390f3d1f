#include "engine/core/type.h"

#include "engine/core/dump_writer.h"
#include "engine/core/errors.h"
#include "engine/core/type_registry.h"
#include "engine/core/modules/macro.h"
#include "engine/types/type_table.h"
#include "engine/links/typelib_link.h"

OV_Type::OV_Type(OV_CodeImp& unit) : OV_Type(unit, OV_NewGuid()) {}

OV_Type::OV_Type(OV_CodeImp& unit, const GUID& guid) : unit_(&unit), typeguid_(guid), typeguidactual_(guid) {
    OV_Types(unit).addtype(*this);
}

OV_Type::~OV_Type() {
    if (typeinfo_) typeinfo_->detach();
    if (unit_) OV_Types(*unit_).removetype(*this);
}

void OV_Type::setguids(const GUID& declared, const GUID& actual) {
    if (unit_) OV_Types(*unit_).types().removeguids(*this);
    typeguid_ = declared;
    typeguidactual_ = actual;
    if (unit_) OV_Types(*unit_).types().addguids(*this);
}

TypeId OV_Type::membertype(DISPID, std::wstring_view, Access, std::span<OV_Expr* const>) {
    OV_RaiseError(Error::TypeMismatch);
    return {};
}

void OV_Type::dump(OV_DumpWriter& writer) {
    writer.field(L"name").append(getname());
    gettype().dump(writer);
    writer.field(L"macro").appendname(getmacro(), L"none");
    writer.field(L"createable").appendnumber(iscreatable());
    writer.field(L"hidden").appendnumber(ishidden());
    writer.field(L"isenumtype").appendnumber(isenum());
    writer.field(L"isarecdeftype").appendnumber(gettype().isrecord());
    writer.field(L"system").appendnumber(issystem());
    writer.field(L"typeguid").appendguid(typeguid_);
    writer.field(L"typeguidactual").appendguid(typeguidactual_);
}
