// The members of every variable that read its value: they need the value classes, which are above the variables.
#include "engine/types/vars/var.h"

#include "engine/core/dump_writer.h"
#include "engine/values/value.h"

bool OV_Var::evalbool(OV_CodeImp& unit) {
    OV_Value& value = *getvalue(unit);
    return !value.isnull(unit) && value.getbool();
}

void OV_Var::dumpfields(OV_DumpWriter& writer, const VarContext& context) {
    writer.field(L"name").append(getname());
    if (OV_Value* value = getvaluein(context, true)) value->dump(writer);
}
