#include "engine/types/native/handler_block.h"

#include "engine/core/dump_writer.h"
#include "engine/core/exec_context.h"
#include "engine/core/modules/macro.h"
#include "engine/links/com_link.h"

void OV_HandlerBlock::text(OV_WStrBuf& out) const {
    accesstext(out);
    headertext(out);
    signaturetext(out);
    if (!source_.comment.empty()) out.appendchar(L' ').append(source_.comment);
}

void OV_HandlerBlock::kindandnametext(OV_WStrBuf& out) const {
    out.append(gettype() ? L"Function " : L"Sub ").append(signature_.name);
}

void OV_HandlerBlock::dumpargs(OV_DumpWriter& writer, std::span<OV_Value* const> values) const {
    text(writer.field(L"name"));
    dumpfields(writer);
    OV_Block::dumpargs(writer, values);
}

void OV_DeclareHandlerBlock::headertext(OV_WStrBuf& out) const {
    out.append(L"Declare ");
    kindandnametext(out);
    out.append(L" Lib \"").append(libname_).append(L"\" ");
    if (!aliasname_.empty()) out.append(L"Alias \"").append(aliasname_).append(L"\" ");
}

void OV_DeclareHandlerBlock::dumpfields(OV_DumpWriter& writer) const {
    writer.field(L"*ansi").appendnumber(ansi_);
    writer.field(L"*hinstance").appendpointer(hmodule_.get());
    writer.field(L"*lpfn=").appendpointer(reinterpret_cast<const void*>(entry_));
}

bool OV_EventHandlerBlock::raise(OV_CodeImp& unit, IDispatch* sink, std::span<VARIANT> arguments) const {
    return arguments.size() != signature_.args.size() || OV_DispCallArgs(unit, sink, memberid(), arguments);
}

void OV_EventHandlerBlock::headertext(OV_WStrBuf& out) const { out.append(L"Event ").append(signature_.name); }

void OV_EventHandlerBlock::dumpfields(OV_DumpWriter& writer) const {
    writer.field(L"*dispid").appendnumber(memberid());
}

void OV_DelegateHandlerBlock::headertext(OV_WStrBuf& out) const {
    out.append(L"Delegate ");
    kindandnametext(out);
}

void OV_DelegateHandlerBlock::dumpfields(OV_DumpWriter& writer) const {
    writer.field(L"this").appendpointer(OV_Context(getmacro()->codeimp()).macroobject());
}
