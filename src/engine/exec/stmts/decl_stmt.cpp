#include "engine/exec/stmts/decl_stmt.h"

#include "engine/core/errors.h"
#include "engine/values/vars/macro_var.h"
#include "engine/values/expr/assignment.h"
#include "engine/values/runtime/coercions.h"
#include "engine/values/runtime/value_text.h"

namespace {

// <name>.<attribute> = <literal>; false when the line has another form.
bool ParseProcedureAttribute(OV_Parse& parser) {
    if (!parser.isidentifier()) return false;
    parser.fetchtoken();
    parser.expect(Token::Dot);
    if (!parser.isidentifier()) return false;
    const bool isDescription = parser.isword(L"VB_Description");
    const bool isHelpId = parser.isword(L"VB_HelpID");
    parser.fetchtoken();
    parser.expect(Token::Equal);

    Variant value;
    if (!parser.literal(value, true)) return false;
    if (isDescription) parser.scope().description = OV_VariantToText(value);
    if (isHelpId) parser.scope().helpcontext = OV_VariantToInt32(value);
    return true;
}

PtrArray<OV_Construct> ParseConstructions(OV_Parse& parser, Lookup mode, VarScope scope) {
    PtrArray<OV_Construct> items;
    parser.parsedimvars(items, mode, false, scope);
    return items;
}

OV_Stmt* ParseVariables(OV_Parse& parser, Token keyword, Lookup mode, VarScope scope) {
    PtrArray<OV_Var> variables;
    parser.parsedimnopvars(variables, mode, false, scope);
    return parser.make<OV_DimNopStmt>(keyword, parser.arena(), variables);
}

} // namespace

OV_Stmt* TextNopStmt::parserem(OV_Parse& parser) {
    OV_Text* rest = parser.commenttext();
    parser.skipline();
    return parser.make<OV_RemNopStmt>(Token::Rem, rest);
}

OV_Stmt* TextNopStmt::parseattribute(OV_Parse& parser) {
    OV_Text* rest = parser.commenttext();
    if (!ParseProcedureAttribute(parser)) OV_RaiseError(Error::InvalidInstruction);
    // A comment is part of the text already.
    if (parser.at(Token::Comment)) parser.skipline();
    return parser.make<OV_AttributeNopStmt>(Token::Attribute, rest);
}

void TextNopStmt::text(OV_WStrBuf& out) const { out.appendterm(getname(), L' ').append(OV_NameOf(rest_)); }

OV_Stmt* OV_DimNopStmt::parsedim(OV_Parse& parser) {
    if (!parser.isnet()) return ParseVariables(parser, Token::Dim, Lookup::Local, VarScope::Local);
    return parser.make<OV_DimStmt>(parser.arena(), ParseConstructions(parser, Lookup::Local, VarScope::Local));
}

OV_Stmt* OV_DimNopStmt::parsestatic(OV_Parse& parser) {
    if (!parser.isnet()) return ParseVariables(parser, Token::Static, Lookup::Static, VarScope::Static);
    const PtrArray<OV_Construct> items = ParseConstructions(parser, Lookup::Static, VarScope::Static);
    OV_MacroVar* done = DeclareVar(parser, nullptr, TypeId::Boolean, VarScope::Static);
    return parser.make<OV_StaticDimStmt>(parser.arena(), items, *done);
}

OV_Stmt* OV_DimNopStmt::parseconst(OV_Parse& parser) {
    PtrArray<OV_Var> constants;
    parser.parseconstvars(constants, Lookup::Local, VarScope::Local);
    return parser.make<OV_ConstDimNopStmt>(Token::Const, parser.arena(), constants);
}

void OV_DimNopStmt::text(OV_WStrBuf& out) const {
    out.append(getname());
    for (const OV_Var* variable : variables_)
        variable->decltext(out.append(variable == variables_.front() ? L" " : L", "));
}

bool OV_DimStmt::hascode() const { return !std::ranges::all_of(items_, &OV_Construct::isempty); }

bool OV_DimStmt::execute(OV_CodeImp& unit, ExecFrame& frame) { return items_.runall(unit, frame.stage); }

void OV_DimStmt::text(OV_WStrBuf& out) const { items_.unparse(out.appendterm(getname(), L' '), L", "); }

bool OV_StaticDimStmt::start(OV_CodeImp& unit) {
    OV_Value& done = done_.plainvalue(unit);
    if (done.getbool()) return true;
    done.setbool(true);
    return OV_DimStmt::start(unit);
}
