// What follows the first name of a reference: arguments, indexes, fields and members.

#include "engine/core/errors.h"
#include "engine/core/type_registry.h"
#include "engine/core/holders.h"
#include "engine/core/modules/macro.h"
#include "engine/parser/block.h"
#include "engine/types/record_elem.h"
#include "engine/core/type.h"
#include "engine/types/vars/var.h"
#include "engine/values/expr/calls.h"
#include "engine/values/expr/members.h"
#include "engine/values/expr/parse/expressions.h"
#include "engine/values/expr/parse/references.h"
#include "engine/values/expr/qualified.h"
#include "engine/values/expr/special_forms.h"

namespace {

// A link may hold all those before it, and running it then recurses natively.
constexpr int kMaxLinks = 500;

bool AtEmptyParens(const OV_Parse& parser) { return parser.at(Token::LeftParen) && parser.nextchar() == L')'; }

// Must be called at the "(" that AtEmptyParens() has seen, as it takes two tokens unchecked.
void SkipEmptyParens(OV_Parse& parser) {
    parser.fetchtoken();
    parser.fetchtoken();
}

// The dot of "a.1" has become part of a number.
bool AtDottedNumber(const OV_Parse& parser) {
    return parser.at(Token::NumberLiteral) && parser.charafterprevious() == L'.';
}

// A member that the object's type library describes well enough to be called directly.
OV_Block* FindEarlyBound(TypeId type, std::wstring_view name) {
    // Null is no error here: parsemember() then falls back to a late-bound call.
    OV_Type* definition = type.iscomclass() ? type.definedtype() : nullptr;
    if (!definition) return nullptr;
    // An empty name means the default member. Only a delegate has one that is bound early, its
    // Invoke.
    if (name.empty() && !definition->delegateinfo()) return nullptr;
    OV_* member = definition->findmember(name.empty() ? L"Invoke" : name);
    return member && member->symbolkind() == SymbolKind::Block ? static_cast<OV_Block*>(member) : nullptr;
}

// Whether the type can tell at compile time what its members yield.
bool DescribesMembers(TypeId type, bool isNet) {
    // A class module of the program counts as not described, although it is a COM class. Types
    // that are no COM classes have members to ask about in the .NET dialect alone.
    return type.iscomclass() ? !ClassModuleOf(type) : isNet && !type.isvariantlike();
}

// Why a block cannot be used in some way; Error::None when it can.
Error Unusable(OV_Block& block, Access access, Access mode) {
    // An Access::Let without an accessor passes here; parsecall() then looks for a put part and,
    // finding none, stays with the part it has.
    if (block.accessorfor(access)) return Error::None;
    if (access == Access::Read || access == Access::Set) return Error::SubInExpression;
    return access == Access::Call && mode == Access::Call ? Error::CannotCallProperty : Error::None;
}

} // namespace

// Looking ahead

Access ReferenceParser::finalaccess() const {
    // For a possible target the operator behind the reference decides. compoundop() answers
    // Access::Call where no assignment operator stands, which must not turn a plain Let into a
    // call.
    if (!IsLet(mode_)) return mode_;
    const Access written = parser_.compoundop();
    return written == Access::Call && mode_ == Access::Let ? Access::Let : written;
}

bool ReferenceParser::atmemberaccess() const { return atdot() || parser_.at(Token::Bang); }

// Must be called at a "(". With BeforeBounds the last pair of parentheses is left to the caller:
// in a(1).b(3) the (1) is an index, as a dot follows it, and the (3) is left over.
bool ReferenceParser::atbounds() {
    return end_ == ReferenceEnd::BeforeBounds &&
           PeekBehindParens(parser_, [this] { return !atmemberaccess() && !parser_.at(Token::LeftParen); });
}

// At a dot: whether the name behind it is to be left to the caller.
bool ReferenceParser::atlastname() {
    if (end_ != ReferenceEnd::BeforeLastName) return false;
    const Scanner::Position dot = parser_.position();
    parser_.fetchtoken();
    // In x.y.z the y is followed by a dot and so is a link, while the z is left to the caller. The
    // rewind puts the parser back on the dot in either case.
    const bool isLast = parser_.charaftertoken() != L'(' && parser_.charaftertoken() != L'.';
    parser_.rewind(dot);
    return isLast;
}

// Whether another link follows a value of the type.
bool ReferenceParser::continues(TypeId type) {
    // An empty type marks a call that yields nothing, and nothing can follow that.
    if (!type) return false;
    if (type.isrecord()) return atdot();
    // Plain values such as numbers have members in the .NET dialect only.
    if (!type.isarray() && !type.isvariantlike() && !parser_.isnet()) return false;
    if (atdot()) return !atlastname();
    return parser_.at(Token::Bang) || (parser_.at(Token::LeftParen) && !atbounds());
}

// `mayBeTarget`: the link could be followed by "=" or by a member, even with a blank before its parentheses.
ReferenceParser::ArgumentForm ReferenceParser::argumentform(bool mayBeTarget) {
    if (!parser_.at(Token::LeftParen)) {
        // Arguments without parentheses exist only in a statement, and only if something stands
        // there that can begin one: not its end, a member or an assignment operator.
        const bool isEnd = parser_.atendofstatement() || atmemberaccess() || parser_.compoundop() != Access::Call;
        return isstatement() && !isEnd ? ArgumentForm::Bare : ArgumentForm::None;
    }
    if (atbounds()) return ArgumentForm::None;
    if (mode_ != Access::Assign) return ArgumentForm::Enclosed;
    // In a statement a "(" may enclose the arguments or just begin the first of them, and what
    // follows the ")" tells which. "f (1)" is Enclosed, "f (1), 2" is Bare, and "p (1) = 2" is
    // Enclosed if p may be a target.
    const bool enclosed = PeekBehindParens(parser_, [&] {
        if (parser_.atendofstatement()) return true;
        return mayBeTarget &&
               (atmemberaccess() || parser_.at(Token::LeftParen) || parser_.compoundop() != Access::Call);
    });
    return enclosed ? ArgumentForm::Enclosed : ArgumentForm::Bare;
}

// The type of a late-bound member: what its owner declares, else anything.
TypeId ReferenceParser::latetype(TypeId declared, Access access) const {
    // The empty type also makes continues() end the chain after a call.
    if (access == Access::Call) return {};
    if (declared) return declared;
    return parser_.isnet() ? TypeId::NetObject : TypeId::Variant;
}

// The chain

bool ReferenceParser::refuse(Error error) {
    OV_RaiseError(error);
    return false;
}

// A null link stands for an error that has been reported. It leaves the chain unchanged and comes
// out as false.
bool ReferenceParser::append(OV_Op* link) {
    if (link) links_.append(link);
    return link != nullptr;
}

// Packs the links so far into one node, a single link being used as it is, and empties the list.
// The node can then become the object or the array inside the next link. The list must not be
// empty when this is called.
OV_Op* ReferenceParser::takechain() {
    OV_Op* chain = links_.size() == 1 ? links_.front() : parser_.make<OV_DotFactorOp>(parser_.arena(), links_);
    links_.clear();
    return chain;
}

// Expects the first name of the reference as a link already. Each round reads one link, chosen by
// the type of the one before it, and finish() then settles how the last one is accessed.
OV_Op* ReferenceParser::parsememberchain() {
    for (int count = 0; continues(links_.back()->gettype()); ++count) {
        const TypeId type = links_.back()->gettype();
        // A managed array has members of its own, so a dot behind it is no mistake. Any other
        // array needs its "(" here, and parseindexes() reports a dot.
        const bool indexes = type.isarray() && !(type.ismanaged() && atdot());
        // 500 links may follow the first name; the next one is refused.
        const bool parsed = count == kMaxLinks ? refuse(Error::Overflow)
                            : indexes          ? parseindexes(type)
                            : type.isrecord()  ? parsefield(type)
                                               : parsemember(type);
        if (!parsed) return nullptr;
    }
    return finish();
}

OV_Op* ReferenceParser::finish() {
    // The dot is taken and the name behind it becomes the current token, for the caller to read.
    // What is returned is the object in front of it.
    if (end_ == ReferenceEnd::BeforeLastName && atdot()) {
        parser_.fetchtoken();
        return takechain();
    }
    OV_Op& last = *links_.back();
    // Only now is the token behind the whole reference in sight, so the access could not be
    // settled when the links were made.
    const Access access = finalaccess();
    Error error = Error::None;
    if (AtDottedNumber(parser_))
        error = Error::MemberNotFound;
    else if (atdot() && last.evalkind() == Yields::Temporary)
        error = Error::NotAnObject;
    else if (last.evalkind() == Yields::Constant && mode_ != Access::Read)
        error = Error::CannotAssignToConstant;
    else if (IsStore(access) && (dynamic_cast<OV_CastFactorOp*>(&last) || dynamic_cast<OV_WithFactorOp*>(&last)))
        error = Error::CannotAssignToExpression;
    if (error != Error::None) {
        OV_RaiseError(error);
        return nullptr;
    }

    // A store into a record's field needs the whole path to it, so one node takes all the links
    // together with the access.
    if (IsStore(access) && dynamic_cast<OV_ElemOp*>(&last))
        return parser_.make<OV_ElemDotFactorOp>(parser_.arena(), links_, access);
    // Has to come before takechain(), which may pack the last link into another node.
    last.setaccess(access);
    return takechain();
}

// "(" ")" for the whole array, or "(" <index> {"," <index>} ")"
bool ReferenceParser::parseindexes(TypeId array) {
    if (!parser_.at(Token::LeftParen)) return parser_.expect(Token::LeftParen);
    // A variable that is the whole chain so far gets nodes of its own, which name it directly.
    OV_Var* variable = links_.size() == 1 ? links_.front()->getvar(Parens::Opaque) : nullptr;
    if (AtEmptyParens(parser_)) {
        SkipEmptyParens(parser_);
        if (variable) links_.set(0, OV_NewPtrVarFactorOp(parser_, variable));
        return true;
    }
    ExprList indexes;
    parser_.parsebounds(indexes, nullptr, array.rank());
    // Called in either case, because it also empties links_: the new link must replace the array,
    // not follow it.
    OV_Op* whole = takechain();
    // Made for reading; finish() changes the access if this turns out to be the last link.
    return append(variable ? OV_NewVarIndexFactorOp(parser_, variable, indexes, Access::Read)
                           : parser_.make<OV_IndexFactorOp>(parser_.arena(), whole, indexes, Access::Read));
}

// "." <field>
bool ReferenceParser::parsefield(TypeId record) {
    leadingDot_ = false;
    parser_.fetchtoken();
    OV_Type* definition = record.definedtype();
    OV_DefType* members = definition ? definition->asdeftype() : nullptr;
    // An incomplete record type, an unknown name and a field without a type all end in the same
    // error.
    auto* field = members ? static_cast<OV_RecElem*>(members->findelem(parser_.tokentext())) : nullptr;
    if (!field || !field->gettype()) return refuse(Error::InvalidElementName);
    parser_.fetchtoken();

    const TypeId element = field->gettype().element();
    const TypeId suffix = field->gettype().isvariantlike() ? TypeId{} : parser_.parsesuffix();
    // Any two string types agree here, so that "$" also fits a field of fixed length.
    if (suffix && suffix != element && !(suffix.isstring() && element.isstring()))
        return refuse(Error::ElementTypeDiffers);
    return append(parser_.make<OV_ElemOp>(field));
}

// "." <name> [<arguments>] | "!" <name> | "(" <arguments of the default member> ")"
bool ReferenceParser::parsemember(TypeId type) {
    if (parser_.at(Token::Bang)) return parsebang(type);
    // A class module of the program is resolved by its own symbols, before any type library is
    // asked.
    if (OV_Macro* module = ClassModuleOf(type)) return parseclassmember(*module);

    // Stays empty at a "(", which stands for the default member.
    std::wstring name;
    if (atdot()) {
        leadingDot_ = false;
        parser_.fetchtoken();
        if (!parser_.isword()) return refuse(Error::MemberNotFound);
        name = parser_.tokentext();
        parser_.fetchtoken();
    }
    if (OV_Block* block = FindEarlyBound(type, name)) return append(parsecall(*block));
    return parselatemember(type, name);
}

bool ReferenceParser::parsebang(TypeId type) {
    parser_.fetchtoken();
    if (!parser_.isword()) return refuse(Error::ExpectingFieldName);
    const OV_Text* name = parser_.maketext(parser_.tokentext());
    parser_.fetchtoken();

    // Asked for after the name has been taken, since it depends on what follows.
    const Access access = accessfor(TypeId::Variant);
    // "x!y" alone is no statement: a default member can be read or stored to, but not called like
    // this.
    if (access == Access::Call) return refuse(Error::InvalidDefaultPropertyUse);
    TypeId result;
    if (type.iscomclass() && DescribesMembers(type, parser_.isnet())) {
        // Only the type of the key matters for finding out the result, so a placeholder of type
        // String stands for the name.
        OV_VtExpr key(TypeId::String);
        OV_Expr* const arguments[] = {&key};
        result = OV_Types(parser_.unit()).constructtype(type, DISPID_VALUE, {}, access, arguments);
    }
    return append(parser_.make<OV_BangOp>(name, access, latetype(result, access)));
}

bool ReferenceParser::parseclassmember(OV_Macro& module) {
    OV_* symbol = parsemembername(module);
    OV_Op* member = symbol ? parsemodulemember(*symbol) : nullptr;
    if (!member) return false;
    OV_Op* object = takechain();
    // A constant does not depend on the instance. It takes the place of the object, which
    // takechain() has removed from the list, so the object is not evaluated.
    return append(member->constvalue() ? member : parser_.make<OV_MacrodispFactorOp>(object, &module, member));
}

bool ReferenceParser::parselatemember(TypeId type, std::wstring_view name) {
    // A type character is taken and dropped, because the type of the member comes from its owner.
    if (!name.empty()) parser_.parsesuffix();
    ExprList arguments;
    // The arguments come before the access, as an assignment operator can only stand behind them.
    if (!parselatearguments(arguments, !name.empty())) return false;
    const Access access = accessfor(TypeId::Variant);
    if (access == Access::Call && name.empty()) return refuse(Error::InvalidDefaultPropertyUse);

    TypeId result;
    if (DescribesMembers(type, parser_.isnet())) {
        // With a name the member is looked up by it, without one by the id of the default member.
        const DISPID id = name.empty() ? DISPID_VALUE : DISPID_UNKNOWN;
        result = OV_Types(parser_.unit()).constructtype(type.withoutenum(), id, name, access, arguments.items());
    }
    // Where the owner says nothing, the result is Object in the .NET dialect and Variant
    // otherwise.
    result = latetype(result, access);
    CodeArena& arena = parser_.arena();
    const OV_Text* text = parser_.maketext(name);
    if (parser_.isnet() && !type.iscomclass())
        return append(arena.make<OV_NetDispOp>(arena, text, arguments, access, result));
    return append(arena.make<OV_DispOp>(arena, text, arguments, access, result));
}

bool ReferenceParser::parselatearguments(ExprList& arguments, bool mayBeBare) {
    const bool atParen = parser_.at(Token::LeftParen);
    if (!mayBeBare && !atParen) return true;
    // The default member is reached through its "(" alone, so there the parentheses always enclose
    // the arguments.
    const ArgumentForm form = mayBeBare ? argumentform(true) : ArgumentForm::Enclosed;
    if (form == ArgumentForm::None) return true;
    if (form == ArgumentForm::Enclosed) parser_.fetchtoken();
    ParseLateArguments(parser_, arguments);
    // Bare arguments have no ")" of their own to be taken.
    return form == ArgumentForm::Bare || parser_.expect(Token::RightParen);
}

// Members of modules

// Takes "." <name>; at a "(" it is the default member that is meant.
OV_* ReferenceParser::parsemembername(OV_Macro& module) {
    // No token is taken in this case: the "(" stays for the arguments of the default member.
    if (!atdot()) {
        OV_* member = module.defaultproperty();
        if (!member) OV_RaiseError(Error::NoSuchMember);
        return member;
    }
    leadingDot_ = false;
    parser_.fetchtoken();
    OV_* member = parser_.isword() ? module.findmember(parser_.tokentext()) : nullptr;
    // Only variables are held back here, and a module may still reach its own private ones through
    // another instance.
    const bool isHidden =
        member && member->symbolkind() == SymbolKind::Variable && !member->ispublic() && &module != parser_.macro();
    if (!member || isHidden) {
        OV_RaiseError(Error::MemberNotFound);
        return nullptr;
    }
    parser_.fetchtoken();
    return member;
}

// A member whose name has been taken, to be run with its module's instance current.
OV_Op* ReferenceParser::parsemodulemember(OV_& symbol) {
    switch (symbol.symbolkind()) {
    case SymbolKind::Variable: {
        const TypeId suffix = parser_.parsesuffix();
        // No type character fits any variable. One that is given must accept the element type, so
        // that it also works on an array.
        if (!suffix || TypeId::accepts(suffix, symbol.gettype().element()))
            return OV_NewVarFactorOp(parser_, static_cast<OV_Var*>(&symbol));
        OV_RaiseError(Error::VarTypeDiffers);
        return nullptr;
    }
    case SymbolKind::EnumElement: return OV_NewEnumelemFactorOp(parser_, &symbol);
    case SymbolKind::Block: {
        OV_Op* call = parsecall(static_cast<OV_Block&>(symbol));
        if (auto* procedure = dynamic_cast<OV_NFunctionFactorOp*>(call); procedure && !procedure->arguments().empty())
            procedure->setqualified();
        return call;
    }
    default: OV_RaiseError(Error::MemberNotFound); return nullptr;
    }
}

// Calls

// [<type character>] [<arguments>], behind the name of a procedure
OV_Op* ReferenceParser::parsecall(OV_Block& block) {
    // The arguments are read against the Read part where there is one, since whether this is a
    // store shows only behind them. A Sub or a property that can only be written falls back to the
    // block itself, unless a value is needed.
    OV_Block* part = block.accessorfor(Access::Read);
    if (!part && mode_ == Access::Read) {
        OV_RaiseError(Error::SubInExpression);
        return nullptr;
    }
    if (!part) part = &block;
    const TypeId suffix = parser_.parsesuffix();
    // A part that stores has no result; the type of such a property is that of its value
    // parameter.
    const TypeId declared = part->isputproperty() ? part->propertyvalueparam() : part->gettype();
    if (suffix && suffix != declared.element()) {
        OV_RaiseError(Error::FunctionTypeDiffers);
        return nullptr;
    }

    ExprList arguments;
    int fixedCount = 0;
    // The value of a put part is no argument to be read here. For a block without other parameters
    // "()" is skipped below, and any other "(" is left for the chain to apply to the result.
    if (part->argcount() > (part->isputproperty() ? 1 : 0)) {
        const bool isAdjacent = parser_.charafterprevious() == L'(';
        // For a function the blank decides. In "f(1).Go" the member belongs to the result, but in
        // "f (1).Go" the whole of (1).Go is the first argument.
        const bool mayBeTarget = part->isproperty() || (part->hasresult() && isAdjacent);
        const bool isBare = mode_ == Access::Assign && argumentform(mayBeTarget) == ArgumentForm::Bare;
        // The access tells the block how its arguments are written: Assign for bare ones, Call for
        // a statement with parentheses, Read for a value.
        fixedCount = part->parsecall(parser_, arguments,
                                     isBare          ? Access::Assign
                                     : isstatement() ? Access::Call
                                                     : Access::Read);
    } else if (AtEmptyParens(parser_)) {
        SkipEmptyParens(parser_);
    }

    const Access access = accessfor(part->gettype());
    if (const Error error = Unusable(block, access, mode_); error != Error::None) {
        OV_RaiseError(error);
        return nullptr;
    }
    // For a store the put part takes over, with the arguments that were read against the Read
    // part.
    if (OV_Block* put = IsStore(access) ? OV_PutPart(block, access) : nullptr) part = put;
    return part->parseargs(parser_, access, arguments, fixedCount, static_cast<bool>(suffix));
}
