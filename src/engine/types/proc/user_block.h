// A procedure written in Basic: a Sub, a Function, one part of a property, or the nameless Sub that initialises a
// module's variables. Its header is parsed with the module's declarations and its body later, when every name of
// the module is known. The kinds of procedure differ only in a few constants, so they are one class and a table.
#pragma once

#include <string>
#include <vector>

#include "engine/core/holders.h"
#include "engine/parser/tokens.h"
#include "engine/types/proc/stmt.h"
#include "engine/parser/block.h"
#include "engine/types/vars/var_layout.h"

class OV_UserBlockHelp;
namespace fast {
struct Op;
struct Program;
} // namespace fast

enum class ProcedureKind {
    Sub,
    NonameSub,
    Function,
    Property, // without Get, Let or Set
    GetProperty,
    LetProperty,
    SetProperty,
    // The Get and Set sections of a .NET property.
    BothGetProperty,
    ReadOnlyBothGetProperty,
    BothLetProperty,
    WriteOnlyBothLetProperty,
};

struct ProcedureTraits {
    Token token;
    InvokeKind invokekind;
    bool hasresult;
    bool isproperty;
    Token accessortoken; // the second keyword of the header, if any
    Token endtoken;
};

const ProcedureTraits& TraitsOf(ProcedureKind kind);

enum class FrameKind : std::int8_t {
    Direct = -2,          // made by fast code: nothing of it is on the value stack
    SharedArguments = -1, // as Call, but the arguments stay on the value stack for the next callee
    Call = 0,
    Main = 1,       // the Main of a started module
    Initialize = 2, // the initialiser of an instance, which counts as initialised when it returns
};

// All that the declaration pass learns about a procedure.
struct ProcedureHeader {
    ProcedureKind kind = ProcedureKind::Sub;
    AccessLevel access = AccessLevel::None;
    OV_Text* name = nullptr;
    PtrArray<OV_Var> parameters;
    TypeId resulttype;
    OV_* handlesobject = nullptr;
    OV_Text* handlesevent = nullptr;
    OV_Text* comment = nullptr;
    int headerline = 0;
    int bodybase = 0;        // the header's last physical line: statement i stands on line bodybase + i
    StmtIndex lastindex = 0; // of the End line
    bool isdefault = false;
};

struct OV_Userbody {
    OV_IdxsImp<OV_Stmt> statements; // from the header line to the End line
    OV_IdxsImp<OV_Var> locals;      // a result variable comes first
    OV_IdxsImp<OV_Var> statics;
    VarLayout layout;  // of the parameters and the locals
    int trapdepth = 0; // the deepest nesting of Try and Using
    std::wstring description;
    int helpcontext = 0;
};

class OV_UserBlock : public OV_Block {
public:
    OV_UserBlock(OV_Macro& module, const ProcedureHeader& header);
    ~OV_UserBlock() override;

    // Sub, Function, Property, ReadOnly or WriteOnly, up to the End line: the BlockParser of all five.
    static OV_Block* parse(OV_Parse& parser, const BlockHeader& header, PassState& state);
    // Builds the procedure, links it with the other parts of its name and files it with the compile context.
    static OV_UserBlock* make(Parsing& context, const ProcedureHeader& header);
    // The parser may stand anywhere in the module's text.
    void parsebody(OV_Parse& parser);

    // Queues a call on the unit's pending stack and makes its frame the current one. The value stack holds, from the
    // bottom up: a slot for the result or the value of a Let or Set part, then the arguments. `instance` matters only
    // in a class-like module; `first` runs before the body of an Initialize frame. When the call cannot be made, an
    // error is pending and the frame is there all the same.
    OV_UserBlockHelp* makehelp(OV_CodeImp& unit, OV_Macroobject* instance, FrameKind kind = FrameKind::Call,
                               OV_UserBlock* first = nullptr);

    ProcedureKind kind() const { return header_.kind; }
    // The word with which Exit leaves it.
    Token exitkeyword() const { return isproperty() ? Token::Property : token(); }
    // A Let or Set part: its last parameter is the value, which a call finds below the arguments.
    bool takesvalue() const { return invokekind() >= InvokeKind::PropertyLet; }
    OV_Macro& module() const { return module_; }
    const PtrArray<OV_Var>& args() const { return header_.parameters; }
    const OV_Userbody& body() const { return body_; }
    StmtIndex lastindex() const { return header_.lastindex; }
    std::uint32_t framesize() const { return body_.layout.size(); }
    // Null without a result.
    OV_Var* resultvar() const { return resultvar_; }
    bool isdefault() const { return header_.isdefault; }
    OV_* handlesobject() const { return header_.handlesobject; }
    std::wstring_view handlesevent() const { return OV_NameOf(header_.handlesevent); }
    std::wstring_view description() const { return body_.description; }
    int helpcontext() const { return body_.helpcontext; }

    OV_Stmt* statementatline(int line) const { return statementat(indexofline(line)); }
    // A procedure with a breakpoint runs with the general nodes alone.
    void setbreakpoint(StmtIndex index, OV_Stmt& breakpoint);
    void clearbreakpoint(StmtIndex index, OV_Stmt& statement);

    // Makes the fast code, before the first call. From then on a call takes callsize() bytes: its frame, the
    // variables, the trap records and, from registeroffset() in the storage, the registers.
    void translate() {
        if (callsize_ == 0) [[unlikely]]
            translatebody();
    }
    std::uint32_t callsize() const { return callsize_; }
    std::uint32_t registeroffset() const;
    const fast::Program& translation() const { return *translation_; }
    // Null while the procedure must run with the general nodes.
    const fast::Program* fastcode() const { return fastentry_.program; }
    // What a direct call reads first: the fast code while it may run, and its first operation, side by side.
    struct FastEntry {
        const fast::Program* program = nullptr;
        const fast::Op* first = nullptr;
    };
    const FastEntry& fastentry() const { return fastentry_; }
    // A parameter, local or static of that name.
    OV_Var* findlocal(std::wstring_view name) const;

    // The name under which it handles an event. A .NET procedure without Handles has one only with `ownName`.
    OV_WStr fullnametext(bool ownName) const;
    void headertext(OV_WStrBuf& out) const;
    OV_WStr headertext() const;
    void endtext2(OV_WStrBuf& out) const;
    // The call-stack line of a statement.
    void locationtext(OV_WStrBuf& out, StmtIndex index, bool withProject) const;

    std::wstring_view getname() const override { return OV_NameOf(header_.name); }
    Token token() const override { return traits_.token; }
    TypeId gettype() const override { return header_.resulttype; }
    OV_Macro* getmacro() const override { return &module_; }
    void text(OV_WStrBuf& out) const override;
    void endtext(OV_WStrBuf& out, std::wstring_view prefix, std::wstring_view suffix) const override;
    void dumpargs(OV_DumpWriter& writer, std::span<OV_Value* const> values) const override;

    int argcount() const final { return static_cast<int>(args().size()); }
    int argindex(std::wstring_view name) const override { return args().indexofname(name); }
    std::wstring_view argname(int index) const override { return args()[index]->getname(); }
    Passing argpassing(int index) const override { return args()[index]->argpassing(); }
    ArgMode argisoptional(int index) const override { return args()[index]->argmode(); }
    OV_ConstVar* argdefault(int index) const override { return args()[index]->argdefault(); }
    TypeId argtype(int index) const override { return args()[index]->gettype(); }

    InvokeKind invokekind() const final { return traits_.invokekind; }
    bool hasresult() const final { return traits_.hasresult; }
    bool isproperty() const final { return traits_.isproperty; }
    TypeId propertyvalueparam() const override;
    OV_UserBlock* asuserblock() override { return this; }
    OV_Block* accessor(InvokeKind kind) override;
    void bindcall(EvalScope& scope, Access access) override;

    int firstline() const override { return header_.headerline; }
    int lastline() const override { return lastindex(); }
    int linecount() const override { return lastindex() - header_.headerline + header_.bodybase + 1; }
    int lineofindex(int index) const override { return index == 0 ? header_.headerline : header_.bodybase + index; }
    int indexofline(int line) const override;
    OV_Stmt* statementat(int index) const final {
        return static_cast<std::size_t>(index) < body_.statements.size() ? body_.statements[index] : nullptr;
    }

protected:
    // Fills the parser's statement list.
    virtual void parsestatements(OV_Parse& parser);

private:
    void linkparts(OV_UserBlock& first);
    void recordpart(OV_UserBlock& part);
    void finishbody(OV_Parse& parser);
    void translatebody();
    // Lets the translation run, unless a breakpoint forbids it.
    void enablefastcode();
    void sectiontext(OV_WStrBuf& out) const;

    OV_Macro& module_;
    const ProcedureTraits& traits_;
    ProcedureHeader header_;
    OV_Userbody body_;
    OV_Var* resultvar_ = nullptr;
    // Ends fast code where it is complete.
    struct DeleteProgram {
        void operator()(fast::Program* program) const;
    };
    std::unique_ptr<fast::Program, DeleteProgram> translation_;
    FastEntry fastentry_;
    std::uint32_t callsize_ = 0;
    std::uint32_t breakpoints_ = 0;
    OV_UserBlock* getpart_ = nullptr;
    OV_UserBlock* letpart_ = nullptr;
    OV_UserBlock* setpart_ = nullptr;
};

// The module-level declarations that have something to run, as one procedure.
class OV_NonameSubUserBlock final : public OV_UserBlock {
public:
    static constexpr std::wstring_view kInitName = L"_Init_";

    // `lines` has the source line of each statement. Without statements it is an empty Sub. It is filed nowhere, and
    // parsebody must be called as for any procedure.
    OV_NonameSubUserBlock(OV_Macro& module, OV_Text* name, std::vector<OV_Stmt*> statements, std::vector<int> lines);

    int lineofindex(int index) const override;
    int indexofline(int line) const override;

private:
    void parsestatements(OV_Parse& parser) override;

    std::vector<OV_Stmt*> statements_;
    std::vector<int> lines_; // one more than there are statements, for the end
};
