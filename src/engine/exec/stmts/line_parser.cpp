#include "engine/parser/line_parser.h"

#include "engine/core/errors.h"
#include "engine/exec/stmts/assign_instr.h"
#include "engine/exec/stmts/control_instr.h"
#include "engine/exec/stmts/wrappers.h"
#include "engine/parser/parser.h"
#include "engine/values/expr/parse/registry.h"

namespace {

// The line as one that continues or closes the innermost open block; null when it is neither.
OV_Stmt* ParseBlockLine(OV_Parse& parser, bool endSeen) {
    PtrArray<OV_JumpStmt>& blocks = parser.body().openblocks;
    OV_Stmt* closer = blocks.empty() ? nullptr : blocks.back()->parseclose(parser, endSeen);
    if (closer) blocks.pop()->link(*closer, parser.statementcount());
    return closer;
}

OV_Stmt* ParseAfterEnd(OV_Parse& parser) {
    if (parser.atendofstatement()) return OV_EndInstr::parseinstr(parser);
    OV_RaiseError(Error::UnexpectedEnd);
    return nullptr;
}

// Null for a line with nothing to do.
OV_Stmt* ParseStatement(OV_Parse& parser) {
    const bool endSeen = parser.accept(Token::End);
    if (OV_Stmt* closer = ParseBlockLine(parser, endSeen)) return closer;
    if (endSeen) return ParseAfterEnd(parser);

    const StmtPrototype* prototype = BuiltinRegistry::findstmt(parser.language(), parser.token());
    if (!prototype || parser.isblocked()) return ParseInstructionLine(parser);
    parser.fetchtoken();
    return prototype->parse(parser);
}

// A name of the script's own hides an instruction word that is not reserved; a built-in routine does not.
bool HidesKeyword(const OV_* symbol) {
    if (!symbol) return false;
    return symbol->symbolkind() != SymbolKind::Block ||
           static_cast<const OV_Block*>(symbol)->builtinkind() == BuiltinKind::None;
}

OV_Instr* ParseInstruction(OV_Parse& parser) {
    OV_* symbol = parser.findsymbol(Lookup::Any);
    const InstrPrototype* prototype = BuiltinRegistry::findinstr(parser.language(), parser.token());
    if (!prototype || HidesKeyword(symbol) || parser.isblocked()) return OV_AssignInstr::parsename(parser, symbol);
    parser.fetchtoken();
    return prototype->parseinstr(parser);
}

} // namespace

OV_Stmt* ParseStatementLine(OV_Parse& parser) {
    OV_Label* label = parser.parselinelabel();
    OV_Stmt* statement = ParseStatement(parser);
    if (!statement) statement = parser.make<OV_NopStmt>();
    if (label) statement = parser.make<OV_LabelStmt>(*label, *statement);
    if (OV_Text* comment = parser.parsecomment()) statement = parser.make<OV_CommentStmt>(*statement, *comment);

    if (OV_JumpStmt* block = statement->asjumpstmt()) {
        block->place(parser.statementcount());
        parser.body().openblocks.append(block);
    }
    parser.body().statements.append(statement);
    return statement;
}

OV_Instr* ParseInstructionLine(OV_Parse& parser) {
    PtrArray<OV_Instr> instructions;
    do {
        if (parser.atendofstatement()) continue;
        if (OV_Instr* instruction = ParseInstruction(parser)) {
            instructions.append(instruction->asinstr(*parser.context()));
        }
    } while (parser.accept(Token::Colon));

    if (instructions.size() > 1) return parser.make<OV_MultiInstr>(parser.arena(), instructions);
    return instructions.empty() ? nullptr : instructions.front();
}

OV_Label* OV_Parse::parselinelabel() {
    if (!isidentifier() || charaftertoken() != L':' || findsymbol(Lookup::Any)) return nullptr;
    OV_Label* label = findlabel();
    label->define(statementcount());
    accept(Token::Colon);
    return label;
}

OV_Label* OV_Parse::findlabel() {
    if (!isidentifier()) OV_RaiseError(Error::InvalidLabel);
    OV_Label* label = body_.labels.find(tokentext());
    if (!label) {
        label = make<OV_Label>(maketext(tokentext()));
        body_.labels.append(label);
    }
    fetchtoken();
    return label;
}

int OV_Parse::innermostwith() const {
    for (std::size_t i = body_.openblocks.size(); i-- > 0;) {
        if (body_.openblocks[i]->withtype()) return body_.openblocks[i]->index();
    }
    return kNoStatement;
}
