#include "engine/core/trace.h"
#include "engine/core/project_registry.h"
#include "engine/core/exec_context.h"

#include "engine/core/modules/project.h"

void OV_TraceScope::open(std::wstring_view name, const OV_* object, std::wstring_view arguments) {
    OV_WStrBuf line;
    line.appendchar(L'*').append(name).append(L"(\"");
    if (const OV_Project* project = OV_Projects(unit_).selectedproject()) line.append(project->prefix());
    if (object) line.appendname(object).append(arguments.empty() ? L"" : L"|");
    begin(line.append(arguments).append(L"\")"));
}

void OV_TraceScope::openforobject(std::wstring_view name, const OV_* object, const OV_* member) {
    OV_WStrBuf line;
    line.appendchar(L'*').appendterm(name, L' ').appendname(object);
    if (member) line.appendchar(L'.').appendname(member);
    begin(line);
}

void OV_TraceScope::begin(std::wstring_view line) {
    OV_Context(unit_).debugtrace(TraceLine::ScopeBegin, line);
    previous_ = std::exchange(OV_Context(unit_).trace.scope, this);
    enabled_ = true;
}

void OV_TraceScope::close() noexcept {
    // The scope of an execution trace outlives the call that opened it, so this one need not be the innermost.
    OV_TraceScope** link = &OV_Context(unit_).trace.scope;
    while (*link && *link != this) link = &(*link)->previous_;
    if (*link) *link = previous_;
    try {
        OV_Context(unit_).debugtrace(TraceLine::ScopeEnd, {});
    } catch (const std::bad_alloc&) {
        OV_Context(unit_).noteoutofmemory();
    }
}

void OV_TraceScope::emit(std::wstring_view label, std::wstring_view text) const {
    OV_Context(unit_).debugtrace(kind_, OV_WStr::concat(label, text));
}

void OV_TraceScope::emitpointer(std::wstring_view label, const void* pointer) const {
    emit(label, OV_WStrBuf().appendpointer(pointer));
}

void OV_TraceScope::emitguid(std::wstring_view label, const GUID& guid) const {
    emit(label, OV_WStrBuf().appendguid(guid));
}
