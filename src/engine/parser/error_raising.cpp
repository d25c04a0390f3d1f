// Every raised error goes through the parser: while a module compiles it is a compile error at the place being parsed,
// and otherwise the parser's report hands it to the unit's error channel.
#include "engine/core/errors.h"

#include "engine/core/exec_context.h"
#include "engine/core/thread_info.h"
#include "engine/parser/keywords.h"
#include "engine/parser/parser.h"

void OV_RaiseErrorText(Error number, std::wstring_view extra, std::uint32_t helpContext) {
    OV_CodeImp* unit = OV_CurrentCodeImp();
    if (!unit || OV_Context(*unit).dumping.builder) return;
    OV_Parse& parser = OV_Context(*unit).parser();
    if (parser.ignoringerrors()) return OV_MarkErrorIgnored(parser);
    OV_Context(*unit).crashonerror();
    ReportParseError(parser, number, OV_ErrorText(number), extra, static_cast<int>(helpContext));
}

void OV_RaiseExpecting(OV_Tokentype token) { OV_RaiseExpectingList({token}); }

void OV_RaiseExpectingList(std::span<const OV_Tokentype> tokens) {
    OV_WStrBuf wanted;
    for (const OV_Tokentype token : tokens) {
        if (!wanted.empty()) wanted.append(L" | ");
        wanted.append(OV_TokenText(token));
    }
    OV_RaiseErrorText(Error::Expecting, wanted);
}
