#include "engine/types/vars/var.h"

#include "engine/core/dump_writer.h"
#include "engine/core/exec_context.h"
#include "engine/core/modules/macro.h"
#include "engine/parser/parser.h"
#include "engine/types/proc/call_frame.h"

void OV_Var::pushvaluein(const VarContext& context) {
    if (OV_Value* value = getvaluein(context)) OV_Context(context.unit).valuestack().push(value);
}

bool OV_Var::evalbool(OV_CodeImp& unit) {
    OV_Value& value = *getvalue(unit);
    return !value.isnull(unit) && value.getbool();
}

void OV_Var::decltext(OV_WStrBuf& out) const { type_.unparse(out.append(getname()).append(L" As ")); }

void OV_Var::nametypetext(OV_WStrBuf& out) const { type_.unparsesuffix(out.append(getname())); }

void OV_Var::dump(OV_DumpWriter& writer) {
    if (!owner_) return;
    OV_CodeImp& unit = owner_->codeimp();
    dumpin(writer, {unit, OV_Context(unit).macroobject(),
                    OV_Context(unit).currentframe() ? OV_Context(unit).currentframe()->storage() : nullptr});
}

void OV_Var::dumpin(OV_DumpWriter& writer, const VarContext& context) {
    OV_DumpWriter section(writer, L"Var");
    dumpfields(section, context);
}

void OV_Var::dumpfields(OV_DumpWriter& writer, const VarContext& context) {
    writer.field(L"name").append(getname());
    if (OV_Value* value = getvaluein(context, true)) value->dump(writer);
}

OV_Var* OV_Parse::findvariable(Lookup mode) {
    OV_* symbol = findsymbol(mode);
    return symbol && symbol->symbolkind() == SymbolKind::Variable ? static_cast<OV_Var*>(symbol) : nullptr;
}
