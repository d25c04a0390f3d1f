// Type and Structure blocks.

#include "engine/core/errors.h"
#include "engine/core/type_registry.h"
#include "engine/parser/parser.h"
#include "engine/parser/parsing.h"
#include "engine/types/record_type.h"

namespace {

class RecordParser {
public:
    RecordParser(OV_Parse& parser, Token keyword, bool exposed)
        : parser_(parser), structure_(keyword == Token::Structure), exposed_(exposed) {}

    // [Dim | Public] <field> [comment] | comment
    void parseline() {
        if (std::wstring comment = ParseLineComment(parser_); !comment.empty()) {
            layout.append(std::make_unique<OV_RecElem>(OV_Elemdata{{}, {}, std::move(comment)}));
            return;
        }
        if (structure_) parser_.expectoneof({Token::Dim, Token::Public});
        if (!parser_.isidentifier()) return OV_RaiseError(Error::ExpectingElementName);

        std::unique_ptr<OV_RecElem> field = parsefield();
        if (!field) return;
        if (layout.elems.members().find(field->getname())) return OV_RaiseError(Error::IdentifierInUse);
        if (exposed_ && field->gettype().element().isfixedstring()) OV_RaiseError(Error::PublicNotAllowed);
        if (!layout.append(std::move(field))) OV_RaiseError(Error::TypeTooBig);
    }

    RecordLayout layout;

private:
    // <name> [<type character>] [<bounds>] [As [New] <type>]
    std::unique_ptr<OV_RecElem> parsefield() {
        OV_Elemdata data{std::wstring(parser_.tokentext()), {}};
        parser_.fetchtoken();
        data.type = parser_.parsesuffix();
        DeclaredBounds bounds = parser_.parsedeclbounds();

        const bool autonew = !data.type && parser_.at(Token::As) && startswithnew();
        if (autonew)
            data.type = parsenewtype();
        else if (!data.type)
            data.type = parser_.parsedecltype(data.name.front(), TypeClause::Plain);
        if (!data.type) return nullptr;
        if (data.type.isalias()) data.type = data.type.resolvealias(parser_.language());
        if (bounds.rank == 0 && data.type.isarray()) bounds.rank = -std::abs(data.type.rank());
        data.comment = ParseLineComment(parser_);

        if (autonew && bounds.rank == 0) return std::make_unique<OV_AutonewUserRecElem>(std::move(data));
        std::unique_ptr<OV_RecElem> field = NewRecElem(std::move(data), bounds);
        if (!field) OV_RaiseError(Error::ElementTooBig);
        return field;
    }

    // Takes "As New", or nothing.
    bool startswithnew() {
        const Scanner::Position start = parser_.position();
        parser_.fetchtoken();
        if (parser_.accept(Token::New)) return true;
        parser_.rewind(start);
        return false;
    }

    TypeId parsenewtype() {
        const TypeId type = parser_.parsedecltype(0, TypeClause::Bare);
        if (type && type.iscreatable()) return type;
        OV_RaiseError(type ? Error::CannotCreateObject : Error::ExpectingDataType);
        return {};
    }

    OV_Parse& parser_;
    bool structure_;
    bool exposed_; // to COM clients, as a public record of a class
};

} // namespace

OV_Type* ParseRecordType(OV_Parse& parser, AccessLevel access, Token keyword) {
    const bool exposed = access != AccessLevel::Private && parser.context()->isclassmodule();
    if (exposed && !OV_RecordInfoAvailable) OV_RaiseError(Error::PublicNotAllowed);

    RecordParser fields(parser, keyword, exposed);
    TypeDeclaration declaration = ParseTypeBlock(parser, access, keyword, [&] { fields.parseline(); });
    if (!OV_Types(parser.unit()).growtypemap()) {
        OV_RaiseError(Error::OutOfMemory);
        return nullptr;
    }
    auto* type = new OV_UserRecDefType(parser.unit(), std::move(declaration), std::move(fields.layout));
    parser.context()->addtype(*type);
    return type;
}
