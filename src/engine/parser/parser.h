// The parser of a code unit: the lexer plus the state that all recursive-descent routines share. Errors never unwind;
// a routine reports, goes on with a neutral result, and at most one report per line gets through.
//
// The routines are members so that the grammar reads in one vocabulary. They are defined by topic, in the folder of the
// nodes they build.
#pragma once

#include "engine/core/code_arena.h"
#include "engine/core/containers.h"
#include "engine/core/signature_letters.h"
#include "engine/core/type_id.h"
#include "engine/parser/declaration_kinds.h"
#include "engine/parser/lexer.h"
#include "engine/core/operators.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>

class OV_;
class OV_ArgMacroVar;
class OV_Block;
class OV_Case;
class OV_ConstVar;
class OV_Construct;
class OV_DyAdicOp;
class OV_Expr;
class OV_JumpStmt;
class OV_Label;
class OV_Macro;
class OV_MonAdicOp;
class OV_Op;
class OV_Stmt;
class OV_Type;
class OV_UserBlock;
class OV_Var;
class Variant;
struct ExtensionName;

// The constant bounds of a declared array; `rank` is a TypeId's, and only a positive one has bounds.
struct DeclaredBounds {
    int rank = 0;
    std::array<int, TypeId::kMaxRank> lower{};
    std::array<int, TypeId::kMaxRank> upper{};
};

// What has been declared in the procedure whose body is being parsed.
struct ProcedureScope {
    OV_UserBlock* procedure = nullptr; // null outside a body
    PtrArray<OV_Var> statics;
    PtrArray<OV_Var> locals;
    PtrArray<OV_Var> names;    // parameters, statics and locals: what name lookup sees
    PtrArray<OV_Type> dialogs; // the UserDialog records defined so far, latest last
    std::wstring description;  // from Attribute lines in the body
    int helpcontext = 0;

    void clear();
};

// The lines of that body so far.
struct BodyLines {
    PtrArray<OV_Stmt> statements;
    PtrArray<OV_Label> labels;
    PtrArray<OV_JumpStmt> openblocks; // innermost last
    int deepesttrap = 0;              // the deepest nesting of Try and Using
};

class OV_Parse : public OV_ParseBase {
public:
    // What parserank() answers to a trial when the text is no rank suffix.
    static constexpr int kNoRank = 8;

    explicit OV_Parse(OV_CodeImp& unit);
    ~OV_Parse() override;

    // The module being compiled, or null.
    OV_Macro* macro() const;
    // The arena of the module being compiled. Any other text gets one that lasts as long as this parser.
    CodeArena& arena();
    template <class T, class... Args> T* make(Args&&... args) { return arena().make<T>(std::forward<Args>(args)...); }
    // A copy in the arena; null for the empty text.
    OV_Text* maketext(std::wstring_view text);

    ProcedureScope& scope() { return scope_; }
    int nextdlgitemid_ = 0;

    // Errors

    // While the sum of the deltas is above 0 errors are only noted; see IgnoreErrorsScope.
    void ignoreerrors(int delta);
    bool ignoringerrors() const { return ignoreerrorcount_ > 0; }
    bool errorignored() const { return errorignored_; }
    int errorcount() const { return macroerrorcount_; }
    // For an error that is reported without ReportParseError.
    void counterror() { ++macroerrorcount_; }
    void reseterrors();
    int errorlimit() const { return macroerrorlimit_; }
    void seterrorlimit(int limit) { macroerrorlimit_ = limit < 1 ? 1 : limit; }
    bool errorlimitreached() const { return macroerrorcount_ >= macroerrorlimit_; }
    // "errortrap" or "errorskip", the pseudo-variables of the Immediate window; null for another name.
    int* diagnostic(std::wstring_view name);
    void dump(OV_DumpWriter& writer) const;

    // Small pieces of grammar

    // End of line, a comment, Else or ":".
    bool atendofstatement() const;
    // [ByVal | ByRef] [ParamArray]; the last sets `paramArray`.
    Passing parsepassmode(bool& paramArray, bool noParamArray);
    // The assignment that the current token stands for (Access::Let for "="), or Access::Call. Takes nothing.
    Access compoundop() const;
    void skipcommentlines();

    // Names. The first three look at the current token and leave it.

    OV_* findsymbol(Lookup mode);
    OV_Var* findvariable(Lookup mode);
    // Whether the host has disabled the current keyword.
    bool isblocked() const;
    OV_* findsymbolnamed(std::wstring_view name, Lookup mode);
    OV_Type* findtype(std::wstring_view name);
    // Takes the token as a new name; `notAName` is raised for a reserved word. Never null.
    OV_Text* declarename(Lookup mode, Error notAName);
    OV_Text* declaretypename(bool checkExisting, Error notAName);

    // Type clauses. `letter` is the declared name's first, for Def<Type>, or 0; `scope` is the module whose view of
    // the types counts. With `member`, the type must be followed by "." and a name, which is put there.

    // A type character directly behind the previous token.
    TypeId parsesuffix();
    int parserank(RankSuffix mode = RankSuffix::Optional, bool trial = false);
    TypeId parsetypename(OV_Macro* scope, wchar_t letter, TypeClause mode, OV_** extension = nullptr,
                         std::wstring* member = nullptr);
    TypeId parsetype(OV_Macro* scope, wchar_t letter, TypeClause mode, OV_** extension = nullptr,
                     std::wstring* member = nullptr);
    TypeId parsedecltype(wchar_t letter, TypeClause mode, std::wstring* member = nullptr);
    TypeId parsetypewithrank(OV_Macro* scope, wchar_t letter);
    TypeId parsetypewithrank() { return parsetypewithrank(macro(), 0); }
    TypeId parsenettypename(OV_Macro* scope, std::wstring* member = nullptr);
    // "(" ByVal <name> [<type>] ")" of a .NET Property Set.
    OV_ArgMacroVar* parsesetterparam(std::wstring_view propertyName, PtrArray<OV_Var>& parameters);
    // ["=" <constant>] of an Optional parameter.
    OV_ConstVar* parsedefaultvalue(TypeId type);

    // Declarations. What they make is also filed with the compile context.

    // One module-level line; null when it makes no block, and the caller moves to the next line.
    OV_Block* parsemoduledecl(PassState& state);
    void parseconstvars(PtrArray<OV_Var>& constants, Lookup mode, VarScope scope);
    void parsedimnopvars(PtrArray<OV_Var>& variables, Lookup mode, bool withEvents, VarScope scope);
    void parsedimvars(PtrArray<OV_Construct>& constructions, Lookup mode, bool withEvents, VarScope scope);
    DeclaredBounds parsedeclbounds(bool useOptionBase = true);
    // "(" <expression> {"," <expression>} ")": `rank` indexes, or any number for TypeId::kAnyRank. With `pairs`, To is
    // allowed; the answer is then whether they are bounds, which go to `pairs` as lower, upper, and not to `indexes`.
    bool parsebounds(PtrArray<OV_Expr>& indexes, PtrArray<OV_Expr>* pairs, int rank, bool useOptionBase = false);
    // Takes a variable's name; null, after a report, when it is none.
    OV_Var* parsevarname(Lookup mode);
    // Takes the name of a variable (`known`, when it has been looked up) and its type character, and declares it where
    // that is allowed. `declared` permits .NET's "<name> As <type>" and receives that type. Null after a report.
    OV_Var* parsevarref(OV_Var* known = nullptr, TypeId required = {}, TypeId* declared = nullptr);
    // What follows Case; nothing is appended for Case Else.
    void parsecaseclauses(PtrArray<OV_Case>& clauses);

    // Literals and constant expressions (engine/values)

    // Takes the literal at the current token; false, with nothing consumed, when there is none.
    bool literal(Variant& value, bool allowMinus);
    // The same for a number alone; false too when its text gives no number.
    bool numberliteral(Variant& value);
    // Evaluates the expression at the current token; Empty after an error.
    Variant evalconst();
    short evalconstint16();

    // Expressions (engine/values/expr). What is required is never null: after a report it is the empty expression.

    // Null when there is none and none is required.
    OV_Expr* parseexpr(bool required);
    OV_Expr* requireexpr() { return parseexpr(true); }
    // A required expression that `type` accepts; any will do for no type.
    OV_Expr* parseexprtyped(TypeId type);
    // A reference that may be qualified by modules, as a value or, for a storing access, as a target.
    OV_Op* parsequalifiedref(Access access = Access::Read);
    // The same up to the bounds of a ReDim item, which are left to the caller.
    OV_Op* parseredimtarget();
    // "a.b." of "a.b.name", leaving the name; null, with nothing taken, when the name stands alone.
    OV_Op* parseobjectpart();
    // A whole call or assignment: Access::Assign for a statement without keyword, Call, Let or Set for one with it; the
    // last two report a missing "=". `symbol` is the current token's, when it has been looked up. Null when the
    // statement is empty. Access::Read gives an operand.
    OV_Op* parsenameref(OV_* symbol, Access mode);
    // What follows "New <type>". A .NET object is built straight into `target`, when one is given.
    OV_Op* parsenew(TypeId type, OV_Var* target = nullptr);
    // What follows "{".
    OV_Op* parsearrayliteral(TypeId arrayType);
    // The unary operator or the binary one at the current token, which is taken; null when it is none.
    OV_MonAdicOp* parsebuiltinfunction();
    OV_DyAdicOp* parseoperatorfactor();

    // Arguments. Whether a "(" encloses the list is settled before the list is parsed: OV_Block::parsecall gets
    // Access::Assign only for a list without one, where a leading "(" is part of the first argument.

    // Whether the current token is a "(" that encloses all the arguments of a call statement: "(a, b)", not "(a), b".
    bool atenclosedargs();
    // Whether "name:=" is next.
    bool atnamedarg() const;
    // One argument, unchecked; null when it is left out. `callee` may be null; `named` is shared by a call's arguments.
    OV_Expr* parsearg(const OV_Block* callee, int position, bool& named);
    OV_Expr* parsearrayarg(TypeId parameter);
    // Checks an argument against its parameter and wraps it as needed; false after a report.
    bool wrapargpassing(OV_Expr*& argument, TypeId parameter, bool byReference);
    // By a grammar such as "$[%%]".
    void parsebuiltinargs(PtrArray<OV_Expr>& arguments, ArgumentGrammar grammar);
    // The possibly empty rest of an argument list, as an array. A closing ")" is left to the caller.
    OV_Op* parseexprlist(TypeId arrayType, bool itemsRequired = false);
    // Appends a (lower, upper) pair for each upper bound.
    void addlowerbounds(const PtrArray<OV_Expr>& upperBounds, PtrArray<OV_Expr>& pairs, bool useOptionBase);

    // Statements (engine/exec/stmts)

    BodyLines& body() { return body_; }
    // The index that the statement being parsed will get.
    int statementcount() const { return static_cast<int>(body_.statements.size()); }
    // The statement index of the innermost open With, or -1. That statement's withtype is the object's type.
    int innermostwith() const;
    // Takes "<name>:" and defines the label; null when the line has none.
    OV_Label* parselinelabel();
    // Takes the name of a label, which may be defined later.
    OV_Label* findlabel();

    // References (interop)

    // Takes a name, with the qualifiers and the member it may have, that belongs to an extension or a type library.
    // `member` receives the name of an extension's member. No entity, with nothing taken, when the name is none of those.
    ExtensionName libmember(std::wstring& member);
    // Takes "<library>."; null, with nothing taken, for anything else.
    class OV_DefLib* findlib(class OV_Macrosite* site);

private:
    friend void ReportParseError(OV_Parse&, Error, std::wstring_view, std::wstring_view, int);
    friend void OV_MarkErrorIgnored(OV_Parse& parser) { parser.errorignored_ = true; }

    void checkerrortrap(Error number);
    void reportcompileerror(Error number, std::wstring_view text);
    OV_* findname(std::wstring_view name, Token token, Lookup mode);
    OV_Type* finddeclaredtype(OV_Macro* scope, std::wstring_view name);
    bool atbuiltintype() const;
    TypeId parsebuiltintype();
    OV_Type* parsenamedtype(OV_Macro* scope, TypeClause mode, OV_** extension);

    int ignoreerrorcount_ = 0;
    bool errorignored_ = false;
    int macroerrorlimit_ = 1;
    int macroerrorcount_ = 0;
    // The error that stops the unit with a dump, and how many of it to let pass first.
    int errortrap_ = 0;
    int errorskip_ = 0;
    ProcedureScope scope_;
    BodyLines body_;
    std::unique_ptr<CodeArena> ownArena_;
};

// Where every raised error ends up: in the compile errors while the unit compiles, else in its error state. An empty
// `extra` is none.
void ReportParseError(OV_Parse& parser, Error number, std::wstring_view message, std::wstring_view extra,
                      int helpContext);
void OV_MarkErrorIgnored(OV_Parse& parser);

// For a trial parse: errors are noted instead of reported.
class IgnoreErrorsScope {
public:
    explicit IgnoreErrorsScope(OV_Parse& parser) : parser_(parser) { parser_.ignoreerrors(1); }
    IgnoreErrorsScope(const IgnoreErrorsScope&) = delete;
    IgnoreErrorsScope& operator=(const IgnoreErrorsScope&) = delete;
    ~IgnoreErrorsScope() { parser_.ignoreerrors(-1); }

    bool failed() const { return parser_.errorignored(); }

private:
    OV_Parse& parser_;
};

// Gives the unit a parser of its own for a text outside module compilation, and puts everything back afterwards.
class ParseScope {
public:
    ParseScope(OV_CodeImp& unit, std::wstring_view text, TextUser user);
    ParseScope(const ParseScope&) = delete;
    ParseScope& operator=(const ParseScope&) = delete;
    ~ParseScope();

    OV_Parse& parser() { return parser_; }

private:
    OV_CodeImp& unit_;
    Language savedLanguage_;
    CodeArena* savedArena_;
    OV_Parse& savedParser_;
    OV_Parse parser_;
};
