// The header of a procedure. The body is only passed over here, to find where it ends.

#include "engine/core/errors.h"
#include "engine/links/com_link.h"
#include "engine/types/proc/user_block.h"
#include "engine/values/vars/arg_var.h"
#include "engine/types/vars/const_var.h"
#include "engine/values/runtime/coercions.h"

namespace {

// Sub | Function | Property [Get | Let | Set] | ReadOnly Property | WriteOnly Property
ProcedureKind ParseKind(OV_Parse& parser) {
    // Expects to stand on one of the keywords above: whatever is neither Sub, Function, Property
    // nor ReadOnly is taken for WriteOnly.
    const Token keyword = parser.token();
    parser.fetchtoken();
    if (keyword == Token::Sub) return ProcedureKind::Sub;
    if (keyword == Token::Function) return ProcedureKind::Function;
    if (keyword != Token::Property) {
        parser.expect(Token::Property);
        return keyword == Token::ReadOnly ? ProcedureKind::ReadOnlyBothGetProperty
                                          : ProcedureKind::WriteOnlyBothLetProperty;
    }
    // The accessors of a .NET property are sections inside it, so nothing is read here;
    // parsesections() splits the kind later.
    if (parser.isnet()) return ProcedureKind::BothGetProperty;
    if (parser.accept(Token::Get)) return ProcedureKind::GetProperty;
    if (parser.accept(Token::Let)) return ProcedureKind::LetProperty;
    return parser.accept(Token::Set) ? ProcedureKind::SetProperty : ProcedureKind::Property;
}

bool SameDefault(OV_CodeImp& unit, OV_ConstVar* left, OV_ConstVar* right) {
    // A default that just one part states is no conflict.
    if (!left || !right) return true;
    OV_Value& a = *left->constvalue();
    OV_Value& b = *right->constvalue();
    // Nothing is settled before the comparison: it equals Nothing and no other value.
    if (a.isnothing() || b.isnothing()) return a.isnothing() == b.isnothing();
    return a.compare(unit, BinaryOp::Eq, b, true);
}

bool SameParameter(OV_CodeImp& unit, const OV_Var& left, const OV_Var& right) {
    return left.gettype().compatible(right.gettype()) && left.argpassing() == right.argpassing() &&
           left.argmode() == right.argmode() && SameDefault(unit, left.argdefault(), right.argdefault());
}

// Whether two parts of a property agree on its indexes and, if one of them is the Get part, on its type.
bool PartsMatch(OV_CodeImp& unit, const OV_UserBlock& left, const OV_UserBlock& right) {
    // The value parameter of a Let or Set part is no index. A Get with (i) and a Let with (i, v)
    // both count 1. As the value comes last, the loop below never reaches it.
    const int indexes = left.argcount() - left.takesvalue();
    if (indexes != right.argcount() - right.takesvalue()) return false;
    for (int i = 0; i < indexes; ++i) {
        if (!SameParameter(unit, *left.args()[i], *right.args()[i])) return false;
    }
    // Two parts without a result, a Let and a Set, may take values of different types.
    return left.hasresult() == right.hasresult() || left.propertyvalueparam().compatible(right.propertyvalueparam());
}

// Reads one header, and one object serves for one procedure. parse() collects kind, name,
// parameters and type in header_, in the order of the text, and then passes a copy on to
// parserest() for each block to be made. Most errors are reported without stopping, so that the
// rest of the header is still read and the end of the body is found.
class HeaderParser {
public:
    HeaderParser(OV_Parse& parser, const BlockHeader& line) : parser_(parser), context_(*parser.context()) {
        header_.access = line.access;
        header_.headerline = line.line;
        header_.isdefault = line.isDefault;
    }

    // Null when the procedure has no end.
    OV_UserBlock* parse() {
        // The kind comes first, since traits() and isputpart() go by it in all the steps that
        // follow.
        header_.kind = ParseKind(parser_);
        parsename();
        // A WriteOnly property has no result, yet its header names the type that its Set section
        // must take.
        const bool typed = traits().hasresult || header_.kind == ProcedureKind::WriteOnlyBothLetProperty;
        const TypeId suffix = typed ? parser_.parsesuffix() : TypeId{};
        parseparameters();
        // The type character stands before the parameters and the As clause behind them. With a
        // type character the As clause is not looked for.
        if (typed) header_.resulttype = suffix ? suffix : parseresulttype();
        if (isputpart()) checkvalueparameter();

        // Relies on the order of ProcedureKind: the kinds that are written in sections come from
        // BothGetProperty on.
        OV_UserBlock* block = header_.kind >= ProcedureKind::BothGetProperty ? parsesections() : parserest(header_);
        // The parser stands behind the closing End line's keywords here. The caller gets it on the
        // next line.
        if (block) {
            parser_.parsecomment();
            parser_.nextline();
        }
        return block;
    }

private:
    const ProcedureTraits& traits() const { return TraitsOf(header_.kind); }
    std::wstring_view name() const { return OV_NameOf(header_.name); }
    // Property Let or Property Set: the last parameter is the value.
    bool isputpart() const {
        return header_.kind == ProcedureKind::LetProperty || header_.kind == ProcedureKind::SetProperty;
    }

    // Only the parts of a property share a name.
    void parsename() {
        OV_UserBlock* first = parser_.isidentifier() ? context_.userblocks().find(parser_.tokentext()) : nullptr;
        if (!first) {
            header_.name = parser_.declarename(Lookup::Declaring, Error::ExpectingProcedureName);
            return;
        }
        // A Property Let may join a Property Get of the same name, but a second Get may not. In
        // the .NET dialect one block holds both sections, so there a name that is found again is
        // always a clash.
        if (parser_.isnet() || !traits().isproperty || !first->isproperty() || first->accessor(traits().invokekind)) {
            OV_RaiseError(Error::IdentifierInUse);
        } else {
            partner_ = first;
        }
        // The name is taken even after a clash, so that the parameters behind it can still be
        // read.
        header_.name = parser_.maketext(parser_.tokentext());
        parser_.fetchtoken();
    }

    // ["(" [<parameter> {"," <parameter>}] ")"]
    void parseparameters() {
        if (!parser_.accept(Token::LeftParen) || parser_.accept(Token::RightParen)) return;
        // A .NET property stops after one index; a comma behind it then fails at the expected ")".
        const bool singleIndex = parser_.isnet() && traits().isproperty;
        while (parseparameter() && !singleIndex && parser_.accept(Token::Comma)) {
        }
        parser_.expect(Token::RightParen);
    }

    // [Optional] [ByVal | ByRef] [ParamArray] <name> [()] [As <type>] [= <constant>]; false when none can follow.
    bool parseparameter() {
        const bool optional = parser_.accept(Token::Optional);
        const PtrArray<OV_Var>& earlier = header_.parameters;
        // Behind an optional parameter a required one is an error, except for the value of a Let
        // or Set part. In Property Let P(Optional i, v) the v is allowed.
        const bool mustBeLast = !optional && !earlier.empty() && earlier.back()->argmode() == ArgMode::Optional;
        if (mustBeLast && !isputpart()) OV_RaiseExpecting(Token::Optional);

        bool paramArray = false;
        const Passing passing = parser_.parsepassmode(paramArray, optional);
        const OV_Text* parameterName = parseparametername();
        if (!parameterName) return false;
        const TypeId type = parseparametertype(parameterName->getname().front(), paramArray);
        OV_ConstVar* defaultValue = optional ? parser_.parsedefaultvalue(type) : nullptr;

        // Whether this is the value shows only now, when ")" follows. In Property Let P(Optional
        // i, j, v) the j is followed by a comma and gets reported.
        const bool isValue = isputpart() && parser_.at(Token::RightParen);
        if (mustBeLast && !isValue) OV_RaiseExpecting(Token::Optional);
        const ArgMode mode = paramArray ? ArgMode::ParamArray : optional ? ArgMode::Optional : ArgMode::Required;
        // The value is passed ByVal, whatever its declaration says.
        header_.parameters.append(
            NewParameter(parser_, parameterName, type, isValue ? Passing::ByVal : passing, mode, defaultValue));
        // Nothing can follow a ParamArray, so the loop in parseparameters() ends with it.
        return !paramArray;
    }

    const OV_Text* parseparametername() {
        if (!parser_.isidentifier()) {
            OV_RaiseError(Error::ExpectingParameterName);
            return nullptr;
        }
        const OV_Text* text = parser_.maketext(parser_.tokentext());
        // A parameter may repeat neither an earlier one nor the name of its own procedure. After
        // the report it is still added, which keeps the later ones in their places.
        if (header_.parameters.find(text->getname()) || OV_SameName(text->getname(), name())) {
            OV_RaiseError(Error::IdentifierInUse);
        }
        parser_.fetchtoken();
        return text;
    }

    // The element type comes from the type character if there is one, else from the As clause, for
    // which the first letter of the name is handed on. The rank is read on one side of that clause
    // only: "a() As Long", or in the .NET dialect also "a As Long()".
    TypeId parseparametertype(wchar_t letter, bool paramArray) {
        TypeId element = parser_.parsesuffix();
        // The .NET dialect may also write the rank behind the type.
        const bool rankFollows = parser_.isnet() && parser_.at(Token::As);
        const RankSuffix suffix = paramArray ? RankSuffix::ParamArray : RankSuffix::Optional;
        int rank = rankFollows ? 0 : parser_.parserank(suffix);
        if (!element) element = parser_.parsedecltype(letter, TypeClause::Plain);
        if (rankFollows) rank = parser_.parserank(suffix);

        // Checked on the element, before the rank turns it into an array type.
        if (paramArray && !parser_.isnet() && !element.isvariant()) OV_RaiseError(Error::ParamArrayNotVariant);
        return checked(element.withrank(rank));
    }

    // [As <type> [()]]; Def<Type> has no say here.
    TypeId parseresulttype() {
        // Without an As clause the result is of the most general type of the dialect.
        if (!parser_.at(Token::As)) return parser_.isnet() ? TypeId::NetObject : TypeId::Variant;
        const TypeId element = parser_.parsedecltype(0, TypeClause::Plain);
        return checked(element.withrank(parser_.parserank()));
    }

    // What other code can call in a class module must be able to travel in a VARIANT.
    TypeId checked(TypeId type) const {
        // A .NET Char is exempt from both checks below. Other fixed-length strings are refused in
        // every module, while the second check leaves private procedures and standard modules
        // alone.
        const bool isChar = parser_.isnet() && type == TypeId::Char;
        if (type.isfixedstring() && !isChar) OV_RaiseError(Error::UnsupportedParameterType);
        if (header_.access != AccessLevel::Private && context_.isclassmodule() && !isChar && !type.isvariantable()) {
            OV_RaiseError(Error::RecordParameterNotAllowed);
        }
        return type;
    }

    void checkvalueparameter() const {
        // The value of a Let or Set part has to exist and to be a plain required parameter;
        // Optional and ParamArray both fail here.
        const OV_Var* value = header_.parameters.empty() ? nullptr : header_.parameters.back();
        if (!value || value->argmode() != ArgMode::Required) return OV_RaiseError(Error::ExpectingParameterName);
        if (header_.kind == ProcedureKind::SetProperty && !value->gettype().isvariantlike()) {
            OV_RaiseError(Error::NotAnObject);
        }
    }

    // The Get and Set sections of a .NET property in either order, and End Property. Answers the Get part, if any.
    OV_UserBlock* parsesections() {
        header_.comment = parser_.parsecomment();
        // Each flag falls when its section has been read, so a section cannot come twice and a
        // missing one is asked for by name.
        bool getDue = header_.kind != ProcedureKind::WriteOnlyBothLetProperty;
        bool setDue = header_.kind != ProcedureKind::ReadOnlyBothGetProperty;
        OV_UserBlock* result = nullptr;
        while (getDue || setDue) {
            nextcodeline();
            // partner_ is set here once the first section is done. The first keeps the line of the
            // property itself, the second gets its own.
            if (partner_) header_.headerline = parser_.linenum();
            const Token section = getDue && setDue ? parser_.expectoneof({Token::Get, Token::Set})
                                                   : parser_.expectoneof({getDue ? Token::Get : Token::Set});
            if (section == Token::EndOfLine) return nullptr;
            (section == Token::Get ? getDue : setDue) = false;

            // Both calls work on a copy, so header_ stays as the property's first line left it,
            // whichever section comes first.
            OV_UserBlock* part = parserest(section == Token::Get ? header_ : parsesetsection());
            if (!part) return nullptr;
            // Just one block can be returned. With two sections the one without a result is added
            // to the module here, and the Get part goes back to the caller.
            if (result) context_.addblock(part->hasresult() ? *result : *part);
            if (!result || part->hasresult()) result = part;
            // Makes parserest() compare the second section with the first.
            partner_ = part;
            parser_.parsecomment();
        }
        nextcodeline();
        parser_.expect(Token::End);
        parser_.expect(Token::Property);
        return result;
    }

    void nextcodeline() {
        parser_.nextline();
        parser_.skipcommentlines();
    }

    // "(" ByVal <value> [As <type>] ")". A parameter has its place in one frame, so the part gets copies of the indexes.
    ProcedureHeader parsesetsection() const {
        // The copy loses its result type, as a Set section yields nothing, and gets its parameters
        // anew.
        ProcedureHeader part = header_;
        const bool writeOnly = header_.kind == ProcedureKind::WriteOnlyBothLetProperty;
        if (!writeOnly) part.kind = ProcedureKind::BothLetProperty;
        part.resulttype = {};
        part.parameters.clear();
        for (const OV_Var* index : header_.parameters) {
            part.parameters.append(NewParameter(parser_, parser_.maketext(index->getname()), index->gettype(),
                                                index->argpassing(), index->argmode(), index->argdefault()));
        }
        OV_Var* value = parser_.parsesetterparam(name(), part.parameters);
        // The parameter handed back may already be in the list, and must not stand there twice.
        if (value && !part.parameters.contains(value)) part.parameters.append(value);
        // For a WriteOnly property there is no Get part to compare with in PartsMatch(), so the
        // type is checked against the property's own.
        if (value && writeOnly && value->gettype() != header_.resulttype) OV_RaiseError(Error::TypeMismatch);
        return part;
    }

    // [Handles ...] ['<comment>], the body, End <keyword>
    OV_UserBlock* parserest(ProcedureHeader header) const {
        // The block made here serves the comparison alone and is gone after it. The one that is
        // kept is made below, when the end of the body is known.
        if (partner_ && !PartsMatch(parser_.unit(), *partner_, OV_UserBlock(context_.macro(), header))) {
            OV_RaiseError(Error::PropertyParametersDiffer);
        }
        if (parser_.isnet() && !traits().isproperty && parser_.accept(Token::Handles)) parsehandles(header);
        // A section without a comment of its own keeps the one of the property.
        if (OV_Text* comment = parser_.parsecomment()) header.comment = comment;
        parser_.expectendofline();

        header.bodybase = parser_.linenum();
        if (!skipbody(header)) return nullptr;
        return OV_UserBlock::make(context_, header);
    }

    // [<object>] "." <event>, or the event alone
    void parsehandles(ProcedureHeader& header) const {
        if (parser_.isword() && parser_.nextchar() == L'.') {
            // Looked up before the next token is fetched, since the search goes by the current
            // token's text.
            header.handlesobject = findeventsource();
            if (!header.handlesobject) OV_RaiseError(Error::ExpectingVarName);
            parser_.fetchtoken();
        }
        parser_.accept(Token::Dot);
        if (!parser_.isidentifier()) return OV_RaiseError(Error::EventNotFound);
        header.handlesevent = parser_.maketext(parser_.tokentext());
        parser_.fetchtoken();
    }

    // A WithEvents variable of the module, or an object of the host's.
    OV_* findeventsource() const {
        // A variable of the module hides a host object of the same name, even when it is not
        // WithEvents and so cannot serve.
        OV_* own = context_.findvariablebyname(parser_.tokentext());
        if (own && own->symbolkind() == SymbolKind::Variable) {
            return static_cast<OV_Var*>(own)->iswithevents() ? own : nullptr;
        }
        return OV_FindEventSource(context_.macro(), parser_.tokentext());
    }

    // Up to and including End <keyword>. False, after a report, when the text or another procedure comes first.
    bool skipbody(ProcedureHeader& header) const {
        while (parser_.nextline()) {
            // Set anew on each line, so that it ends on the line of the closing End.
            header.lastindex = parser_.linenum() - header.bodybase;
            switch (parser_.token()) {
            // None of these can begin a line inside a body, so the End must have been left out.
            case Token::Declare:
            case Token::Function:
            case Token::Private:
            case Token::Property:
            case Token::Public:
            case Token::Sub: OV_RaiseError(Error::UnterminatedBlock); return false;
            case Token::End:
                parser_.fetchtoken();
                // Goes by the kind of the copy, not of header_, because a section closes with its
                // own keyword. After another End, such as End If, the search goes on.
                if (parser_.accept(TraitsOf(header.kind).endtoken)) return true;
                break;
            case Token::Attribute: scanattribute(header); break;
            default: break;
            }
            skiprestofline();
        }
        OV_RaiseError(Error::UnexpectedEndOfFile);
        return false;
    }

    // A comment is never continued on the next line.
    void skiprestofline() const {
        if (parser_.at(Token::Rem) || parser_.at(Token::Comment)) return parser_.skipline();
        parser_.skiptocomment();
    }

    // Attribute <name>.VB_UserMemId = <number>: member 0 is the default one.
    void scanattribute(ProcedureHeader& header) const {
        parser_.fetchtoken();
        if (!parser_.isword(name())) return;
        parser_.fetchtoken();
        if (!parser_.accept(Token::Dot) || !parser_.isword(L"VB_UserMemId")) return;
        parser_.fetchtoken();
        Variant member;
        if (parser_.accept(Token::Equal) && parser_.at(Token::NumberLiteral) && parser_.numberliteral(member)) {
            // Any number but 0 takes the mark away again. Lines that do not fit the pattern leave
            // it as it was.
            header.isdefault = OV_VariantToInt32(member) == DISPID_VALUE;
        }
    }

    OV_Parse& parser_;
    Parsing& context_;
    ProcedureHeader header_;
    const OV_UserBlock* partner_ = nullptr; // an earlier part of the same property
};

} // namespace

OV_Block* OV_UserBlock::parse(OV_Parse& parser, const BlockHeader& header, PassState& state) {
    // The first pass ends at the first procedure.
    if (state != PassState::Second) {
        // From here on the caller's state says that procedures are to be read.
        state = PassState::Second;
        return nullptr;
    }
    // A Sub marked as default is turned down before any token is taken, and the state stays at
    // Second.
    if (header.isDefault && parser.at(Token::Sub)) return nullptr;

    OV_UserBlock* block = HeaderParser(parser, header).parse();
    // Sets this null apart from the two above: the header was taken up, but no block came of it.
    if (!block) state = PassState::Handled;
    return block;
}
