// The base of everything that a module declares at its top level and of everything that can be called: procedures,
// property parts, Declare, Event and Delegate, early-bound COM members and built-in routines. A block shows its
// parameters through a few accessors, and from those alone this class parses a call and writes it back as text.
#pragma once

#include "engine/core/containers.h"
#include "engine/core/object.h"
#include "engine/parser/declaration_kinds.h"
#include "engine/core/operators.h"

class EvalScope;
class OV_ConstVar;
class OV_Expr;
class OV_Op;
class OV_Parse;
class OV_Stmt;
class OV_UserBlock;

// What stands before the keyword of a module-level line.
struct BlockHeader {
    int line = 0;
    AccessLevel access = AccessLevel::None;
    bool isDefault = false;
};

// Reads a module-level line, starting at its keyword. A block that is returned has consumed its lines, the last line
// break included; after null the caller moves to the next line.
using BlockParser = OV_Block* (*)(OV_Parse& parser, const BlockHeader& header, PassState& state);

enum class BuiltinKind : int {
    Simple = -1, // has a one-value handler
    None = 0,    // no built-in routine
    General = 1,
};

class OV_Block : public OV_ {
public:
    static constexpr int kNoSuchArg = -1;

    explicit OV_Block(AccessLevel access = AccessLevel::None) : access_(access) {}

    AccessLevel access() const { return access_; }
    bool ispublic() const override { return access_ != AccessLevel::Private; }
    SymbolKind symbolkind() const override { return SymbolKind::Block; }

    // Parameters. A Let or Set part counts its value, which comes last.

    virtual int argcount() const { return 0; }
    // Negative when there is no such parameter or it cannot be named.
    virtual int argindex(std::wstring_view name) const { return kNoSuchArg; }
    virtual std::wstring_view argname(int index) const { return {}; }
    virtual Passing argpassing(int index) const { return Passing::ByVal; }
    virtual ArgMode argisoptional(int index) const { return ArgMode::Required; }
    // The declared default value, or null.
    virtual OV_ConstVar* argdefault(int index) const { return nullptr; }
    virtual TypeId argtype(int index) const { return {}; }
    // Whether a call may give no argument at all.
    bool canomitargs() const;
    // Whether a handler's parameter fits that of its prototype.
    bool argmatches(int index, ArgMode mode, Passing passing, TypeId type) const;

    // What sort of block it is

    virtual InvokeKind invokekind() const { return InvokeKind::Sub; }
    virtual bool hasresult() const { return static_cast<bool>(gettype()); }
    virtual bool isproperty() const { return false; }
    bool isputproperty() const { return isproperty() && !hasresult(); }
    // The type of a property's value.
    virtual TypeId propertyvalueparam() const { return {}; }
    virtual DISPID memberid() const { return DISPID_UNKNOWN; }
    virtual BuiltinKind builtinkind() const { return BuiltinKind::None; }
    // A built-in routine that may be run at compile time.
    virtual bool foldable() const { return false; }
    // A member of an early-bound COM object.
    virtual bool isextmember() const { return false; }
    virtual bool isdelegate() const { return false; }
    virtual OV_UserBlock* asuserblock() { return nullptr; }
    // The part of this name that serves an invoke kind, or an access; null when there is none.
    virtual OV_Block* accessor(InvokeKind kind) { return kind == invokekind() ? this : nullptr; }
    OV_Block* accessorfor(Access access);

    // Source lines

    virtual int firstline() const { return 0; }
    virtual int lastline() const { return 1; }
    virtual int linecount() const { return 0; }
    virtual int lineofindex(int statementIndex) const { return 0; }
    virtual int indexofline(int line) const { return 0; }
    virtual OV_Stmt* statementat(int statementIndex) const { return nullptr; }

    // Calls

    // Parses the arguments of a call: one expression for each fixed parameter, in parameter order, then a ParamArray's
    // as one. Answers the number of fixed ones.
    virtual int parsecall(OV_Parse& parser, PtrArray<OV_Expr>& arguments, Access access);
    // The node of a call with those arguments. `hasSuffix`: the name was written with a type character.
    virtual OV_Op* parseargs(OV_Parse& parser, Access access, PtrArray<OV_Expr>& arguments, int fixedCount,
                             bool hasSuffix);
    // Wraps an argument for its parameter; false, after a report, when it does not fit.
    bool checkarg(OV_Parse& parser, int index, OV_Expr*& argument) const;
    // Parses and runs a call at once, for the direct evaluator.
    virtual void bindcall(EvalScope& scope, Access access);

    // Source text

    void text(OV_WStrBuf& out) const override;
    void endtext(OV_WStrBuf& out, std::wstring_view prefix, std::wstring_view suffix) const override;
    virtual void accesstext(OV_WStrBuf& out) const;
    virtual void nametypetext(OV_WStrBuf& out) const;
    virtual void paramtext(OV_WStrBuf& out, int index) const;
    virtual void paramstext(OV_WStrBuf& out) const;
    // The argument text of a call.
    virtual void callargstext(OV_WStrBuf& out, std::span<OV_Expr* const> arguments, bool parentheses) const;
    // One "Arg" section for each parameter, with the value it was given.
    virtual void dumpargs(OV_DumpWriter& writer, std::span<OV_Value* const> values) const;

protected:
    // The parameters without the value of a Let or Set part.
    int listedargcount() const { return argcount() > 0 && isputproperty() ? argcount() - 1 : argcount(); }

private:
    AccessLevel access_;
};
