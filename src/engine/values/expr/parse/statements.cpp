// The ways into a reference: the statements that are a call or an assignment, and the operands of other statements.

#include "engine/core/errors.h"
#include "engine/values/expr/assignment.h"
#include "engine/values/expr/parse/references.h"
#include "engine/values/expr/parse/typing.h"
#include "engine/values/expr/special_forms.h"

namespace {

// What the callers get after a report, since they need a node.
OV_Op* OrErrorNode(OV_Parse& parser, OV_Op* node) {
    return node ? node : OV_NewExprFactorOp(parser, OV_NewVtExpr(parser, {}), false);
}

OV_Op* ParseReference(OV_Parse& parser, Access access, ReferenceEnd end) {
    OV_Op* reference = OrErrorNode(parser, ReferenceParser(parser, access, end).parse(parser.findsymbol(Lookup::Any)));
    reference->keepreference();
    return reference;
}

OV_Expr* ParseCompoundValue(OV_Parse& parser, TypeId target, Access access) {
    if (!SupportsCompound(target, access)) OV_RaiseError(Error::TypeMismatch);
    OV_Expr* value = parser.requireexpr();
    if (!OperandsFit(target, CompoundOperator(access), value->gettype(), parser.isnet()))
        OV_RaiseError(Error::OperandMismatch);
    return value;
}

// A variable, element or field converts what is stored in it, so a value needs preparing only where it goes to a
// parameter, is boxed, or is an array, which may be the target itself.
OV_Expr* ParseAssignedValue(OV_Parse& parser, const OV_Op& target, TypeId type, Access access) {
    OV_Expr* value = parser.parseexprtyped(type);
    if (parser.isnet() || type.isarray() || (access == Access::Set && target.evalkind() != Yields::Storage))
        parser.wrapargpassing(value, type, false);
    return value;
}

// <assignment operator> <expression>
OV_Op* ParseAssignment(OV_Parse& parser, OV_Op& target, Access access) {
    if (access == Access::Set ? !parser.at(Token::Equal) : parser.compoundop() == Access::Call) {
        OV_RaiseExpecting(Token::Equal);
        return &target;
    }
    parser.fetchtoken();

    // .NET has no Set: to assign to an object variable is to store the reference.
    if (parser.isnet() && access == Access::Let && target.gettype().iscomclass()) {
        access = Access::Set;
        target.setaccess(access);
    }
    TypeId type = target.gettypeinfo(access == Access::Set);
    if (!type && parser.isnet()) type = target.gettypeinfo(true);
    // What the default member of a plain Object takes is known only at run time.
    if (type == TypeId::Object && access != Access::Set && !parser.isnet()) type = TypeId::Variant;
    if (!type) {
        OV_RaiseError(access == Access::Set ? Error::NotAnObject : Error::InvalidLetSyntax);
        return &target;
    }
    OV_Expr* value = IsCompound(access) ? ParseCompoundValue(parser, type, access)
                                        : ParseAssignedValue(parser, target, type, access);
    return OV_NewAssignOp(parser, &target, value);
}

} // namespace

OV_Op* OV_Parse::parsenameref(OV_* symbol, Access mode) {
    if (mode == Access::Assign && atendofstatement()) return nullptr;
    ReferenceParser reference(*this, mode);
    OV_Op* node = reference.parse(symbol ? symbol : findsymbol(Lookup::Any));
    if (!node || mode == Access::Read) return OrErrorNode(*this, node);

    const Access access = reference.finalaccess();
    if (access != Access::Call) return ParseAssignment(*this, *node, access);
    // A value is not a statement.
    if (node->gettype()) OV_RaiseError(Error::InvalidInstruction);
    return node;
}

OV_Op* OV_Parse::parsequalifiedref(Access access) { return ParseReference(*this, access, ReferenceEnd::Natural); }

OV_Op* OV_Parse::parseredimtarget() { return ParseReference(*this, Access::Read, ReferenceEnd::BeforeBounds); }

OV_Op* OV_Parse::parseobjectpart() {
    return isplainname() ? nullptr : ParseReference(*this, Access::Read, ReferenceEnd::BeforeLastName);
}
