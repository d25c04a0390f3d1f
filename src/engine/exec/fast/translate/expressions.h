// Translates the expressions of one statement.
//
// Like the general nodes, it reads a variable only when an operator is applied to it. It also keeps the promise that a
// statement can be started again after a call: a call is translated only while everything computed before it comes
// from locals that the call cannot reach.
#pragma once

#include "engine/exec/fast/call_site.h"
#include "engine/exec/fast/translate/assembler.h"
#include "engine/exec/fast/translate/operand.h"
#include "engine/values/expr/expr.h"

class OV_AssignOp;
class OV_FunctionFactorOp;
class OV_MacrodispFactorOp;
class OV_MacroNewFactorOp;
class OV_MacroobjectFactorOp;
class OV_MonAdicOp;
class OV_DispOp;
struct DirectOperand;

namespace fast {

// From the value object of a variable of that type to its datum.
std::int32_t DatumOffset(TypeId type);

class Expressions {
public:
    Expressions(Assembler& code, const Program& program, const OV_UserBlock& procedure);

    // Where the value is; nothing has been read yet.
    Operand locate(OV_Expr& expression);
    Operand locate(OV_Var& variable);
    // The same, but an element or a field is read at once.
    Operand evaluate(OV_Expr& expression);
    // The value at a plain address: a number, a Variant, a BSTR or a pointer.
    Operand read(const Operand& operand);

    void branch(OV_Expr& condition, bool when, Label target);
    void branchoncomparison(BinaryOp op, const Operand& left, const Operand& right, bool when, Label target);
    // An assignment or a call.
    void perform(OV_Op& statement);
    void assign(const Operand& target, const Operand& value);

    void forbidcalls() { readShared_ = true; }
    // Whether anything translated so far may have read the variable.
    bool mayhaveread(const Operand& variable) const;

private:
    // A node of a postfix list with its operands.
    struct Tree {
        OV_Op* node;
        const Tree* left = nullptr;
        const Tree* right = nullptr;
    };
    struct Comparison {
        TestHandlers handlers;
        Address left = 0;
        Address right = 0;
        // The type compared, when both are numbers.
        VARTYPE domain = VT_EMPTY;
        // For Variants: VT_VARIANT, or the type of the constant on the right.
        VARTYPE variants = VT_EMPTY;
        // For texts: where the left one lies, and whether `right` is a character that the operation holds.
        std::optional<TextSource> text;
        bool character = false;
    };
    // What a call is made on: an object or, without one, the callee's own module.
    struct Receiver {
        const OV_* node;
        OV_Expr* object = nullptr;
        OV_Macro* module = nullptr;
    };

    Operand refuse();
    void use(const Operand& operand);
    Operand temporary(const Operand& operand);

    // places.cpp
    Operand classify(TypeId type, Language language, Operand where);
    Operand constant(OV_Value& value);
    Operand constant(const VARIANT& number);
    Address constantlong(std::int32_t number) { return Fixed(code_.keep(number)); }
    Operand locatevariable(OV_Var& variable, std::optional<Address> instanceStorage);
    Operand locatemember(OV_MacrodispFactorOp& access);
    Operand locatequalified(OV_MacroobjectFactorOp& access);
    Operand locatechain(std::span<OV_Op* const> links);
    Operand field(const Operand& record, const OV_RecElem& member);
    Operand element(const Operand& array, std::span<OV_Expr* const> indexes);
    std::pair<ArraySource, Address> arraysource(const Operand& array);
    Address instanceof(const Receiver& receiver, Handler lookup);
    // The register that holds the receiver's object.
    Address objectof(const Receiver& receiver);
    Op* elementop(const Place& place, ElementUse use, std::uint32_t size);

    // operators.cpp
    const Tree* treeof(OV_Expr& expression);
    Operand evaluate(const Tree& tree);
    Operand convert(const Operand& operand, VARTYPE to);
    Address aslong(OV_Expr& expression) { return convert(evaluate(expression), VT_I4).place.at; }
    Operand box(const Operand& operand);
    Operand unary(const OV_MonAdicOp& op, const Operand& operand);
    Operand unarynumber(UnaryOp op, const Operand& operand);
    Operand binary(BinaryOp op, const Operand& left, const Operand& right);
    Operand arithmetic(BinaryOp op, VARTYPE type, const Operand& left, const Operand& right);
    std::optional<Address> fuse(BinaryOp op, Address first, Address second);
    Operand variantarithmetic(BinaryOp op, const Operand& left, const Operand& right);
    std::optional<Address> fusevariants(BinaryOp op, Address first, Address second);
    Operand locate(const DirectOperand& operand);
    Operand direct(OV_Expr& expression);
    Comparison compare(BinaryOp op, const Operand& left, const Operand& right);
    bool branchonelement(BinaryOp op, const Operand& left, const Operand& right, bool when, Label target);
    void branch(const Tree& tree, bool when, Label target, bool onlyBoolean);
    bool joinedcomparisons(BinaryOp join, const Tree& tree, bool when, Label target);
    void branchon(const Operand& value, bool when, Label target);
    Operand shortcircuit(const Tree& tree);

    // texts.cpp
    Operand text(const Operand& operand, bool lenient);
    Address singletext(const Operand& operand);
    // A String or a Variant is read where it lies, by the operation that wants its text.
    std::pair<TextSource, Address> textsource(const Operand& operand);
    // The character of a constant text of one.
    std::optional<wchar_t> constantcharacter(const Operand& operand);
    Operand join(const Operand& left, const Operand& right);
    Operand unarytext(UnaryOp op, const Operand& operand);
    Operand stringmember(const Operand& string, const OV_DispOp& member);
    Operand builtin(OV_FunctionFactorOp& call);
    Operand bound(std::span<OV_Expr* const> arguments, bool upper);

    // assignments.cpp
    void assign(OV_AssignOp& assignment);
    Operand prepare(const Operand& value, TypeId target);
    Operand combine(const Operand& target, BinaryOp op, const Operand& value);
    void assignnumber(const Operand& target, const Operand& value);
    void assignvariant(const Operand& target, const Operand& value);
    void assigntext(const Operand& target, const Operand& value);
    void takeresult(const Operand& target, const Operand& result, Access access);
    void assignobject(const Operand& target, const Operand& value);

    // calls.cpp
    Operand call(OV_FunctionFactorOp& node, const Receiver& receiver, OV_Expr* assigned = nullptr);
    Operand newobject(OV_MacroNewFactorOp& node);
    Binding bind(const OV_MacroVar& parameter, OV_Expr& argument, std::size_t localsReadBefore,
                 std::vector<Address>& lockedArrays);
    Binding bindvariable(const OV_MacroVar& parameter, const Operand& argument);
    Binding bindpart(const OV_MacroVar& parameter, const Operand& argument, std::vector<Address>& lockedArrays);
    Binding bindvalue(const OV_MacroVar& parameter, const Operand& wanted, const Operand& argument);

    Assembler& code_;
    const OV_Macro& module_;
    Language language_;
    CodeArena trees_;
    std::vector<const OV_MacroVar*> localsRead_;
    bool readShared_ = false;
    const OV_* assignedValue_ = nullptr;
    int depth_ = 0;

    // The operation that has just pointed at an element, which may load or store it instead.
    struct {
        Address pointer = 0;
        ArraySource source{};
        std::size_t dimensions = 0;
        bool variantIndex = false;
    } lastElement_;
};

} // namespace fast
