#include "engine/parser/prototypes.h"

#include "engine/exec/stmts/array_instr.h"
#include "engine/exec/stmts/assign_instr.h"
#include "engine/exec/stmts/control_instr.h"
#include "engine/exec/stmts/decl_stmt.h"
#include "engine/exec/stmts/event_instr.h"
#include "engine/exec/stmts/for_stmt.h"
#include "engine/exec/stmts/if_stmt.h"
#include "engine/exec/stmts/loop_stmt.h"
#include "engine/exec/stmts/select_stmt.h"
#include "engine/exec/stmts/simple_instr.h"
#include "engine/exec/stmts/try_stmt.h"
#include "engine/exec/stmts/with_stmt.h"

namespace {

constexpr StmtPrototype kStatements[] = {
    {Token::Rem, OV_RemNopStmt::parserem},
    {Token::Attribute, OV_AttributeNopStmt::parseattribute},
    {Token::Dim, OV_DimNopStmt::parsedim},
    {Token::Const, OV_ConstDimNopStmt::parseconst},
    {Token::Static, OV_StaticDimNopStmt::parsestatic},
    {Token::If, OV_IfJumpStmt::parse},
    {Token::Select, OV_SelectJumpStmt::parse},
    {Token::While, OV_WhileJumpStmt::parse},
    {Token::Do, OV_DoJumpStmt::parse},
    {Token::For, OV_ForJumpStmt::parse},
    {Token::With, OV_WithJumpStmt::parse},
    {Token::Try, OV_TryJumpStmt::parse},
    {Token::Using, OV_UsingJumpStmt::parse},
};

constexpr InstrPrototype kInstructions[] = {
    {Token::If, OV_IfInstr::parseinstr},
    {Token::On, OV_OnerrorInstr::parseinstr},
    {Token::Let, OV_AssignInstr::parselet},
    {Token::LSet, OV_AssignInstr::parselset},
    {Token::RSet, OV_AssignInstr::parserset},
    {Token::Set, OV_AssignInstr::parseset},
    {Token::Call, OV_AssignInstr::parsecall},
    {Token::RaiseEvent, OV_RaiseEventInstr::parseinstr},
    {Token::End, OV_EndInstr::parseinstr},
    {Token::Exit, OV_ExitInstr::parseinstr},
    {Token::Return, OV_ReturnInstr::parseinstr},
    {Token::GoTo, OV_GotoInstr::parseinstr},
    {Token::Throw, OV_ThrowInstr::parseinstr},
    {Token::Resume, OV_ResumeGotoInstr::parseinstr},
    {Token::ReDim, OV_RedimInstr::parseinstr},
    {Token::Erase, OV_EraseInstr::parseinstr},
    {Token::Rem, OV_RemInstr::parseinstr},
    {Token::Dialog, OV_DialogInstr::parseinstr},
    {Token::Debug, OV_DebugInstr::parseinstr},
    {Token::Stop, OV_StopInstr::parseinstr},
    {Token::Mid, OV_MidInstr::parseinstr},
    {Token::AddHandler, OV_HandlerInstr::parseadd},
    {Token::RemoveHandler, OV_HandlerInstr::parseremove},
};

} // namespace

std::span<const StmtPrototype> EngineStatements() { return kStatements; }
std::span<const InstrPrototype> EngineInstructions() { return kInstructions; }
