// The statements of the built-in library, which have a grammar of their own.
#include "engine/links/builtin_link.h"

#include "builtins/dialogs/dialog_stmts.h"
#include "builtins/files/channel_instr.h"
#include "builtins/files/data_instr.h"
#include "builtins/files/text_instr.h"
#include "builtins/sendkeys/sendkeys_instr.h"

namespace {

constexpr InstrPrototype kComInstructions[] = {
    {Token::Open, OV_OpenInstr::parseinstr},
    {Token::Close, OV_CloseInstr::parseinstr},
    {Token::Name, OV_NameInstr::parseinstr},
    {Token::Seek, OV_SeekInstr::parseinstr},
    {Token::Lock, OV_LockInstr::parselock},
    {Token::Unlock, OV_LockInstr::parseunlock},
    {Token::Get, OV_XfrInstr::parseget},
    {Token::Put, OV_XfrInstr::parseput},
    {Token::Print, OV_PrintInstr::parseprint},
    {Token::Write, OV_PrintInstr::parsewrite},
    {Token::Input, OV_InputInstr::parseinput},
    {Token::Line, OV_InputInstr::parselineinput},
    {Token::SendKeys, OV_SendkeysInstr::parseinstr},
};

// The .NET dialect does its other file work with routines.
constexpr InstrPrototype kNetInstructions[] = {
    {Token::Get, OV_XfrInstr::parseget},
    {Token::Put, OV_XfrInstr::parseput},
    {Token::Input, OV_InputInstr::parseinput},
    {Token::SendKeys, OV_SendkeysInstr::parseinstr},
};

constexpr StmtPrototype kStatements[] = {{Token::Begin, OV_BeginDlgStmt::parse}};

} // namespace

std::span<const InstrPrototype> BuiltinInstructions(Language language) {
    if (language == Language::Net) return kNetInstructions;
    return kComInstructions;
}

std::span<const StmtPrototype> BuiltinStatements() { return kStatements; }
