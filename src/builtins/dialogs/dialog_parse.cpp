// The grammar of a UserDialog block.

#include "builtins/dialogs/dialog_stmts.h"
#include "engine/core/errors.h"
#include "engine/exec/core/code_imp.h"
#include "engine/exec/stmts/simple_instr.h"
#include "engine/exec/stmts/wrappers.h"
#include "engine/parser/parser.h"
#include "engine/types/proc/user_block.h"
#include "engine/types/vars/var.h"

namespace {

constexpr int kFirstControlId = 1000;

bool IsIntegerOrLong(TypeId type) { return type == TypeId::Int16 || type == TypeId::Int32; }

// Function (item As String, action As Integer, value As Integer) As Boolean, where the integers may be wider.
Error CheckDialogFunction(const OV_UserBlock* function) {
    if (!function || function->kind() != ProcedureKind::Function) return Error::InvalidArgument;
    if (function->gettype() != TypeId::Boolean && !IsIntegerOrLong(function->gettype()))
        return Error::FunctionTypeDiffers;
    if (function->argcount() != 3) return Error::WrongParameterCount;
    if (function->argtype(0) != TypeId::String) return Error::ParameterMismatch1;
    if (!IsIntegerOrLong(function->argtype(1))) return Error::ParameterMismatch2;
    if (!IsIntegerOrLong(function->argtype(2)) && function->argtype(2) != TypeId::Int64)
        return Error::ParameterMismatch3;
    return Error::None;
}

// "." <name>
OV_UserBlock* ParseDialogFunction(OV_Parse& parser) {
    parser.expect(Token::Dot);
    OV_* symbol = parser.findsymbol(Lookup::Any);
    const bool isBlock = symbol && symbol->symbolkind() == SymbolKind::Block;
    OV_UserBlock* function = isBlock ? static_cast<OV_Block*>(symbol)->asuserblock() : nullptr;
    const Error error = CheckDialogFunction(function);
    if (error != Error::None) OV_RaiseError(error);
    parser.fetchtoken();
    parser.parsesuffix();
    return error == Error::None ? function : nullptr;
}

// What follows the first two numbers and their comma: "," | <title> | <width> "," <height> ["," <title>]
// Only the type of the third expression tells the last two apart. False when the line ends there.
bool ParseSizeAndTitle(OV_Parse& parser, DialogHeader& header) {
    if (parser.accept(Token::Comma) || parser.at(Token::Dot)) return true;
    OV_Expr* third = parser.requireexpr();
    header.arguments.append(third);
    header.hasposition = !third->gettype().accepts(TypeId::String);
    if (header.hasposition) {
        if (!third->gettype().accepts(TypeId::Int16)) OV_RaiseError(Error::TypeMismatch);
        if (!parser.accept(Token::Comma)) OV_RaiseError(Error::ExpectingComma);
        parser.parsebuiltinargs(header.arguments, L"%");
        if (!parser.accept(Token::Comma)) return false;
        if (parser.at(Token::Dot)) return true;
        parser.parsebuiltinargs(header.arguments, L"$");
    }
    header.hastitle = true;
    return parser.accept(Token::Comma);
}

// False when the line ends there.
bool ParseFont(OV_Parse& parser, DialogHeader& header) {
    if (parser.at(Token::Dot)) return true;
    parser.parsebuiltinargs(header.arguments, L"$");
    header.hasfont = true;
    return parser.accept(Token::Comma);
}

// <variable> ["(" ")"] ","
OV_Var* ParseListArray(OV_Parse& parser) {
    OV_Var* array = parser.parsevarref();
    const TypeId type = array ? array->gettype() : TypeId();
    const bool mayHoldList = type.isarray() ? type.dimensions() <= 1 : type.isvariantlike() || type == TypeId::String;
    if (!mayHoldList) OV_RaiseError(Error::ExpectingStringArray);
    if (parser.accept(Token::LeftParen)) parser.expect(Token::RightParen);
    parser.expect(Token::Comma);
    return array;
}

// "." <identifier>
std::wstring ParseItemName(OV_Parse& parser) {
    if (!parser.accept(Token::Dot) || !parser.isidentifier()) {
        OV_RaiseError(Error::ExpectingFieldName);
        return {};
    }
    std::wstring name(parser.tokentext());
    parser.fetchtoken();
    return name;
}

// The lines between Begin Dialog and End Dialog. Each gets its own statement in the procedure's body.
class DialogBodyParser {
public:
    explicit DialogBodyParser(OV_Parse& parser) : parser_(parser), procedure_(*parser.scope().procedure) {}

    // Stays at the end of the last line that it has read.
    void parse() {
        while (!ended_ && procedure_.indexofline(parser_.nextlinenum()) + 1 < procedure_.lastindex()) {
            if (!parser_.nextline()) return OV_RaiseError(Error::UnexpectedEndOfFile);
            PtrArray<OV_Stmt>& statements = parser_.body().statements;
            while (parser_.statementcount() < procedure_.indexofline(parser_.linenum())) {
                statements.append(parser_.make<OV_NopStmt>());
            }
            OV_Stmt* statement = parseLine();
            if (OV_Text* comment = parser_.parsecomment())
                statement = parser_.make<OV_CommentStmt>(*statement, *comment);
            statements.append(statement);
        }
        if (std::ranges::none_of(items_, &OV_FieldUserRecElem::isbutton)) OV_RaiseError(Error::ExpectingOkOrCancel);
    }

    ComPtr<OV_Type> maketype(const DialogHeader& header) {
        TypeDeclaration declaration{std::wstring(OV_NameOf(header.name)), parser_.macro()};
        return ComPtr<OV_Type>::adopt(new OV_DlgUserRecDefType(parser_.unit(), std::move(declaration),
                                                               std::move(layout_), std::move(items_), header.function));
    }

private:
    OV_Stmt* parseLine() {
        if (parser_.accept(Token::End)) {
            parser_.expect(Token::Dialog);
            closeGroup();
            ended_ = true;
            return parser_.make<OV_EndDlgStmt>();
        }
        if (parser_.accept(Token::Rem)) return OV_RemInstr::parseinstr(parser_);
        for (const DlgItemKind& kind : DlgItemKinds()) {
            if (!parser_.isword(OV_TokenText(kind.keyword))) continue;
            parser_.fetchtoken();
            return parseItem(kind);
        }
        if (!parser_.at(Token::EndOfLine) && !parser_.at(Token::Comment)) OV_RaiseError(Error::ExpectingDialogItem);
        return parser_.make<OV_NopStmt>();
    }

    // <arguments> <tail>
    OV_Stmt* parseItem(const DlgItemKind& kind) {
        ExprList arguments;
        parser_.parsebuiltinargs(arguments, kind.grammar);

        ItemDeclaration item;
        TypeId suffix;
        if (kind.tail == ItemTail::List) item.listarray = ParseListArray(parser_);
        const bool hasValue = kind.tail != ItemTail::Name && kind.tail != ItemTail::NameAndOption;
        if (hasValue || parser_.accept(Token::Comma)) {
            item.name = ParseItemName(parser_);
            if (hasValue) suffix = parser_.parsesuffix();
            const bool takesOption = kind.tail != ItemTail::Name && kind.tail != ItemTail::Field;
            if (takesOption && parser_.accept(Token::Comma)) item.option = parser_.evalconstint16();
        }

        auto field = MakeItemField(kind.keyword, item, parser_.nextdlgitemid_++, parser_.language());
        if (suffix && suffix != field->gettype()) OV_RaiseError(Error::WrongFieldType);
        OV_Stmt* statement = parser_.make<OV_DlgStmt>(parser_.arena(), kind, arguments, item, *field);
        checkOrder(*field);
        add(std::move(field));
        return statement;
    }

    void checkOrder(OV_FieldUserRecElem& field) {
        const Token keyword = field.token();
        if (keyword == Token::OptionButton)
            return group_ ? group_->addbutton() : OV_RaiseError(Error::ExpectingOptionGroup);
        closeGroup();
        if (keyword == Token::OptionGroup) group_ = static_cast<OV_OptiongroupFieldUserRecElem*>(&field);

        const bool isRepeated = std::ranges::find(items_, keyword, &OV_FieldUserRecElem::token) != items_.end();
        if (isRepeated && keyword == Token::OKButton) OV_RaiseError(Error::DuplicateOkButton);
        if (isRepeated && keyword == Token::CancelButton) OV_RaiseError(Error::DuplicateCancelButton);
    }

    void closeGroup() {
        if (group_ && group_->buttoncount() < 2) OV_RaiseError(Error::ExpectingTwoOptionButtons);
        group_ = nullptr;
    }

    // Values lie one behind the other, without padding.
    void add(std::unique_ptr<OV_FieldUserRecElem> field) {
        if (!field->getname().empty() && layout_.elems.lines().find(field->getname()))
            OV_RaiseError(Error::IdentifierInUse);
        items_.push_back(field.get());
        if (field->gettype())
            layout_.appendat(std::move(field), layout_.size);
        else
            layout_.append(std::move(field));
    }

    OV_Parse& parser_;
    const OV_UserBlock& procedure_;
    RecordLayout layout_;
    OV_DlgUserRecDefType::Items items_;
    OV_OptiongroupFieldUserRecElem* group_ = nullptr; // the one whose buttons are being read
    bool ended_ = false;
};

} // namespace

// Begin Dialog <type name> [<x> "," <y> ","] <width> "," <height> ["," <title> ["," <font>]] ["," "." <function>]
OV_Stmt* OV_BeginDlgStmt::parse(OV_Parse& parser) {
    DialogHeader header;
    parser.expect(Token::Dialog);
    header.name = parser.declaretypename(false, Error::InvalidTypeName);
    if (parser.parsesuffix()) OV_RaiseError(Error::TypeNameInUse);
    parser.parsebuiltinargs(header.arguments, L"%%");
    if (parser.accept(Token::Comma) && ParseSizeAndTitle(parser, header) && ParseFont(parser, header)) {
        header.function = ParseDialogFunction(parser);
    }
    parser.nextdlgitemid_ = kFirstControlId;
    return parser.make<OV_BeginDlgStmt>(parser.arena(), std::move(header));
}

void OV_BeginDlgStmt::declaretypes(OV_Parse& parser) {
    DialogBodyParser body(parser);
    if (!parser.unit().growtypemap()) return OV_RaiseError(Error::OutOfMemory);
    body.parse();
    type_ = body.maketype(header_);
    parser.scope().dialogs.append(type_.get());
}
