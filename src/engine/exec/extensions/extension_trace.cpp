#include "engine/exec/extensions/extension_trace.h"

#include "engine/core/trace.h"
#include "engine/exec/core/code_imp.h"
#include "engine/exec/extensions/def_lib.h"
#include "engine/links/typelib_link.h"
#include "engine/core/type.h"

namespace {

OV_WStrBuf Quoted(std::wstring_view kind, const OV_& entry, std::wstring_view suffix = {}) {
    OV_WStrBuf line;
    line.append(kind).append(L" '").append(entry.getname()).append(suffix).appendchar(L'\'');
    return line;
}

void Describe(OV_WStrBuf& line, std::wstring_view label, ITypeInfo* info) {
    line.append(label).appendterm(OV_TypeInfoMemberName(info, MEMBERID_NIL), L' ').appendguid(OV_TypeInfoGuid(info));
}

void Write(OV_CodeImp& unit, RegistryChange change, std::wstring_view line) {
    unit.debugtrace(TraceLine::Event, OV_WStr::concat(change == RegistryChange::Add ? L"Add " : L"Remove ", line));
}

} // namespace

void TraceEntry(OV_CodeImp& unit, RegistryChange change, OV_Ext& extension) {
    const OV_DefExt* defined = extension.asdefext();
    if (!defined || !unit.trace.scopes()) return;
    OV_WStrBuf line = Quoted(L"Extension", extension, extension.isobject() ? L"." : L"");
    if (change == RegistryChange::Add) {
        if (defined->typeinfo()) {
            Describe(line, L" TypeInfo=", defined->typeinfo());
        } else {
            line.append(L" No TypeInfo");
        }
    }
    Write(unit, change, line);
}

void TraceEntry(OV_CodeImp& unit, RegistryChange change, OV_DefLib& library) {
    if (!unit.trace.scopes()) return;
    OV_WStrBuf line = Quoted(L"Library", library);
    if (change == RegistryChange::Add) {
        line.append(L" TypeLib=").appendterm(OV_TypeLibName(&library.typelib()), L' ').appendguid(library.guid());
    }
    Write(unit, change, line);
}

void TraceEntry(OV_CodeImp& unit, RegistryChange change, OV_Type& type) {
    if (!unit.trace.scopes() || !type.isresolved()) return;
    OV_WStrBuf line = Quoted(L"DataType", type);
    if (change == RegistryChange::Remove) return Write(unit, change, line);
    if (type.isenum()) return Write(unit, change, line.append(L" Enum"));

    if (type.iscreatable()) line.append(L" New Allowed");
    Describe(line, L" TypeInfo=", type.externaltypeinfo());
    Write(unit, change, line);
    if (const ComPtr<ITypeInfo> source = OV_CoclassImplType(type.externaltypeinfo(), true)) {
        line = Quoted(L"DataType", type);
        Describe(line, L" Source.TypeInfo=", source.get());
        Write(unit, change, line);
    }
}

void TraceIdentity(const OV_TraceScope& trace, std::wstring_view label, ITypeInfo* info) {
    if (!trace.enabled()) return;
    trace.lineguid(OV_WStr::concat(label, L".UUID="), OV_TypeInfoGuid(info));
    trace.write(OV_WStr::concat(label, L".Name="), OV_TypeInfoMemberName(info, MEMBERID_NIL));
}

void TraceIdentity(const OV_TraceScope& trace, std::wstring_view label, ITypeLib* library) {
    if (!trace.enabled()) return;
    trace.lineguid(OV_WStr::concat(label, L".UUID="), OV_TypeLibGuid(library));
    trace.write(OV_WStr::concat(label, L".Name="), OV_TypeLibName(library));
}
