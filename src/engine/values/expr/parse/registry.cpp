#include "engine/values/expr/parse/registry.h"

#include "engine/links/builtin_link.h"
#include "engine/parser/module_lines.h"
#include "engine/types/native/handler_block.h"
#include "engine/types/proc/user_block.h"

#include <array>

namespace {

struct BlockPrototype {
    Token token;
    BlockParser parse;
};

constexpr BlockPrototype kSharedBlocks[] = {
    {Token::EndOfLine, ParseCommentLines},  {Token::Comment, ParseCommentLines},
    {Token::Rem, ParseCommentLines},        {Token::DefBool, ParseDefLine},
    {Token::DefByte, ParseDefLine},         {Token::DefCur, ParseDefLine},
    {Token::DefDate, ParseDefLine},         {Token::DefDbl, ParseDefLine},
    {Token::DefInt, ParseDefLine},          {Token::DefLng, ParseDefLine},
    {Token::DefObj, ParseDefLine},          {Token::DefSng, ParseDefLine},
    {Token::DefStr, ParseDefLine},          {Token::DefVar, ParseDefLine},
    {Token::Option, ParseOptionLine},       {Token::Attribute, ParseAttributeLine},
    {Token::Enum, ParseTypeBlock},          {Token::Class, ParseClassBlock},
    {Token::Const, ParseConstLine},         {Token::Pound, ParsePoundLine},
    {Token::Declare, ParseDeclare},         {Token::Event, ParseEvent},
    {Token::Delegate, ParseDelegate},       {Token::Sub, OV_UserBlock::parse},
    {Token::Function, OV_UserBlock::parse}, {Token::Property, OV_UserBlock::parse},
};

constexpr BlockPrototype kComBlocks[] = {
    {Token::Type, ParseTypeBlock},
};

constexpr BlockPrototype kNetBlocks[] = {
    {Token::Imports, ParseImportsLine},
    {Token::Structure, ParseTypeBlock},
    {Token::ReadOnly, OV_UserBlock::parse},
    {Token::WriteOnly, OV_UserBlock::parse},
};

// Of two rows with one token, the first counts.
template <class Row> class TokenIndex {
public:
    Row* operator[](Token token) const { return rows_[static_cast<size_t>(token)]; }
    void add(Token token, Row& row) {
        if (Row*& entry = rows_[static_cast<size_t>(token)]; !entry) entry = &row;
    }
    void add(std::span<Row> rows) {
        for (Row& row : rows) add(row.token, row);
    }
    void addknown(std::span<Row> operators, Language language) {
        for (Row& row : operators) {
            if (row.knownin(language)) add(row.token, row);
        }
    }

private:
    std::array<Row*, kTokenCount> rows_{};
};

struct Dialect {
    explicit Dialect(Language language) {
        blocks.add(kSharedBlocks);
        language == Language::Net ? blocks.add(kNetBlocks) : blocks.add(kComBlocks);
        for (OV_Block* routine : BuiltinRoutines(language)) routines.add(routine->token(), *routine);
        binaryOperators.addknown(DyAdicOpTable, language);
        unaryOperators.addknown(MonAdicOpTable, language);
        instructions.add(EngineInstructions());
        instructions.add(BuiltinInstructions(language));
        statements.add(EngineStatements());
        statements.add(BuiltinStatements());
    }

    TokenIndex<const BlockPrototype> blocks;
    TokenIndex<OV_Block> routines;
    TokenIndex<const DyAdicOpDesc> binaryOperators;
    TokenIndex<const MonAdicOpDesc> unaryOperators;
    TokenIndex<const InstrPrototype> instructions;
    TokenIndex<const StmtPrototype> statements;
};

const Dialect& DialectOf(Language language) {
    static const Dialect com(Language::Com), net(Language::Net);
    return language == Language::Net ? net : com;
}

} // namespace

BlockParser BuiltinRegistry::findblock(Language language, Token token) {
    const BlockPrototype* prototype = DialectOf(language).blocks[token];
    return prototype ? prototype->parse : ParseDimLine;
}

OV_Block* BuiltinRegistry::findroutine(Language language, Token token) { return DialectOf(language).routines[token]; }

const DyAdicOpDesc* BuiltinRegistry::findbinaryop(Language language, Token token) {
    return DialectOf(language).binaryOperators[token];
}

const MonAdicOpDesc* BuiltinRegistry::findunaryop(Language language, Token token) {
    return DialectOf(language).unaryOperators[token];
}

const InstrPrototype* BuiltinRegistry::findinstr(Language language, Token token) {
    return DialectOf(language).instructions[token];
}

const StmtPrototype* BuiltinRegistry::findstmt(Language language, Token token) {
    return DialectOf(language).statements[token];
}
