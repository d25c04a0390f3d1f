#include "engine/values/enum_type.h"

#include "engine/core/errors.h"
#include "engine/core/exec_context.h"
#include "engine/core/type_registry.h"
#include "engine/parser/parser.h"
#include "engine/parser/parsing.h"
#include "engine/types/vars/const_var.h"
#include "engine/values/stack_helpers.h"

void OV_EnumElem::pushvalue(OV_CodeImp& unit) { OV_Context(unit).valuestack().push(&value_); }

void OV_EnumElem::decltext(OV_WStrBuf& out) const {
    if (gettype()) OV_Int32NumValue(number()).displaytext(out.append(L" = "));
}

OV_* ConstantCache::add(std::wstring_view name, const VARIANT& value, OV_Macro* owner) {
    OV_ConstVar* constant =
        MakeConstVar(arena_, owner, OV_Text::create(arena_, name), TypeId::fromvariant(value), value, VarScope::Public);
    if (constant) constants_.append(constant);
    return constant;
}

void OV_EnumDefType::text(OV_WStrBuf& out) const {
    OV_WStrBuf lines;
    elems_.lines().unparse(lines, L"\n");
    declaration_.text(out, L"Enum", lines);
}

OV_* OV_EnumDefType::findconst(std::wstring_view name) {
    if (OV_* constant = constcache_.find(name)) return constant;
    const OV_EnumElem* member = findelem(name);
    return member ? constcache_.add(member->getname(), Variant(member->number()), getmacro()) : nullptr;
}

namespace {

class EnumParser {
public:
    EnumParser(OV_Parse& parser, AccessLevel access) : parser_(parser), access_(access) {}
    EnumParser(const EnumParser&) = delete;
    EnumParser& operator=(const EnumParser&) = delete;
    // In the .NET dialect the members are names of the module only while the block is read.
    ~EnumParser() {
        for (const OV_* member : passing_) parser_.context()->names().remove(member);
    }

    // <name> ["=" <constant>] [comment] | comment
    void parseline() {
        if (!parser_.isidentifier()) return parsecommentline();
        if (elems.members().find(parser_.tokentext())) OV_RaiseError(Error::IdentifierInUse);
        const OV_Text* name = parser_.declarename(Lookup::Declaring, Error::ExpectingElementName);
        previous_ = parser_.accept(Token::Equal) ? parsevalue() : successor();
        append({std::wstring(OV_NameOf(name)), TypeId::Int32, ParseLineComment(parser_)}, previous_);
        // At once, so that the members below can be defined in terms of it.
        OV_EnumElem& member = *elems.members().back();
        parser_.context()->addvariable(member);
        if (parser_.isnet()) passing_.push_back(&member);
    }

    ElemList<OV_EnumElem> elems;

private:
    void parsecommentline() {
        std::wstring comment = ParseLineComment(parser_);
        if (comment.empty()) return OV_RaiseError(Error::ExpectingElementName);
        append({{}, {}, std::move(comment)}, 0);
    }

    std::int32_t parsevalue() {
        OV_PushVariant(parser_.unit(), parser_.evalconst());
        return OV_PopInt32(parser_.unit());
    }

    std::int32_t successor() const {
        if (previous_ < std::numeric_limits<std::int32_t>::max()) return previous_ + 1;
        OV_RaiseError(Error::Overflow);
        return 0;
    }

    void append(OV_Elemdata data, std::int32_t number) {
        elems.append(std::make_unique<OV_EnumElem>(std::move(data), number, access_, parser_.macro()));
    }

    OV_Parse& parser_;
    AccessLevel access_;
    std::int32_t previous_ = -1;
    std::vector<const OV_*> passing_;
};

} // namespace

OV_Type* ParseEnumType(OV_Parse& parser, AccessLevel access) {
    EnumParser members(parser, access);
    TypeDeclaration declaration = ParseTypeBlock(parser, access, Token::Enum, [&] { members.parseline(); });
    if (!OV_Types(parser.unit()).growtypemap()) {
        // The members are among the module's names by now, and must last as long as those.
        parser.make<ElemList<OV_EnumElem>>(std::move(members.elems));
        OV_RaiseError(Error::OutOfMemory);
        return nullptr;
    }
    auto* type = new OV_EnumDefType(parser.unit(), std::move(declaration), std::move(members.elems));
    parser.context()->addtype(*type);
    return type;
}
