// The body of a procedure: one statement for each source line, from the header line to the End line.

#include "engine/core/errors.h"
#include "engine/parser/line_parser.h"
#include "engine/exec/stmts/wrappers.h"
#include "engine/links/instance_link.h"
#include "engine/types/proc/user_block.h"
#include "engine/values/vars/macro_var.h"

namespace {

using LineKind = OV_UserBlockStmt::Kind;

OV_Var* DeclareResult(OV_Parse& parser, const OV_Text* name, TypeId type) {
    if (type.isarray()) return DeclareVar<OV_ArrayMacroVar>(parser, name, type, VarScope::Local);
    return DeclareVar(parser, name, type, VarScope::Local);
}

// The further lines of a statement that has several.
void FillUpTo(OV_Parse& parser, StmtIndex count) {
    while (parser.statementcount() < count) parser.body().statements.append(parser.make<OV_NopStmt>());
}

} // namespace

void OV_UserBlock::parsebody(OV_Parse& parser) {
    parser.scope().clear();
    parser.scope().procedure = this;
    parser.scope().names.appendall(args());
    parser.body() = {};
    parser.context()->trydepth_ = parser.context()->withdepth_ = 0;
    if (hasresult()) resultvar_ = DeclareResult(parser, header_.name, gettype());

    parsestatements(parser);
    finishbody(parser);

    parser.scope().clear();
    parser.body() = {};
}

void OV_UserBlock::parsestatements(OV_Parse& parser) {
    PtrArray<OV_Stmt>& statements = parser.body().statements;
    statements.append(parser.make<OV_UserBlockStmt>(*this, LineKind::Header));
    parser.skiptoline(header_.bodybase);
    OV_BindProcedure(*this);

    parser.skiptoline(header_.bodybase + 1);
    for (bool more = true; more && parser.statementcount() < lastindex() && !parser.errorlimitreached();) {
        ParseStatementLine(parser)->declaretypes(parser);
        more = parser.nextline();
        FillUpTo(parser, parser.linenum() - header_.bodybase);
    }
    if (!parser.body().openblocks.empty()) {
        OV_RaiseErrorText(Error::UnterminatedBlock, parser.body().openblocks.back()->getname());
    }

    parser.expect(Token::End);
    parser.expect(traits_.endtoken);
    OV_Stmt* end = parser.make<OV_UserBlockStmt>(*this, LineKind::End);
    if (OV_Text* comment = parser.parsecomment()) end = parser.make<OV_CommentStmt>(*end, *comment);
    statements.append(end);
}

void OV_UserBlock::finishbody(OV_Parse& parser) {
    const ProcedureScope& scope = parser.scope();
    body_.statements = {parser.arena(), parser.body().statements};
    body_.locals = {parser.arena(), scope.locals};
    body_.statics = {parser.arena(), scope.statics};
    body_.trapdepth = parser.body().deepesttrap;
    body_.description = scope.description;
    body_.helpcontext = scope.helpcontext;
    for (const OV_Stmt* statement : body_.statements) statement->checklabels();
    // After an error a variable may have no usable type, and the body will never run.
    if (parser.errorcount() == 0) body_.layout.layout(args().items(), body_.locals.items());
}

void OV_NonameSubUserBlock::parsestatements(OV_Parse& parser) {
    parser.body().statements.appendall(statements_);
    parser.body().statements.append(parser.make<OV_UserBlockStmt>(*this, LineKind::NamelessEnd));
}
