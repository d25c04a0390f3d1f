/*
 * Turns one line of declaration text into a handler. NewHandler sets up a quiet parser and runs
 * PrototypeParser, which fills a single entry point from left to right and hands it to the target
 * to make the handler. For an instance only the heading is read, and the handler is a clone of the
 * actual one. A failed step traces its message and returns false, which ends the parse with null.
 * FindTargetType uses the same quiet parser for a bare type name.
 */
#include "host/handlers/prototype_parser.h"

#include "base/scope_exit.h"
#include "engine/exec/extensions/prototype_registry.h"
#include "engine/core/modules/macro.h"
#include "engine/core/modules/project.h"
#include "engine/parser/parser.h"

namespace {

constexpr std::size_t kMaxParameters = 30;
constexpr wchar_t kUnpairedPosition[] = L"OLE_XPOS and OLE_YPOS must be paired";

struct Coordinate {
    std::wstring_view typeName;
    bool isx;
    bool inpixels;
};

constexpr Coordinate kCoordinates[] = {
    {L"OLE_XPOS_HIMETRIC", true, false},
    {L"OLE_YPOS_HIMETRIC", false, false},
    {L"OLE_XPOS_PIXELS", true, true},
    {L"OLE_YPOS_PIXELS", false, true},
};

// A parser for one text in the target's dialect, whose errors reach neither a compile nor a run that is in progress.
class QuietParse {
public:
    // The language and the pending error bits are saved before anything is changed. The language
    // is switched before the scope is emplaced, so that the parser is created in the target's
    // dialect.
    QuietParse(const HandlerTarget& target, std::wstring_view text)
        : unit_(target.unit.imp()), language_(unit_.language()), errors_(unit_.pending() & kPendingAnyError),
          private_(unit_) {
        unit_.setlanguage(target.language());
        scope_.emplace(unit_, text, target.module() ? TextUser::Module : TextUser::Application);
        parser().ignoreerrors(1);
    }
    ~QuietParse() {
        // The parser goes first, while the target's language is still set. Clearing then drops the
        // error bits that this parse raised, and those that were pending before it are put back.
        // `private_` is destroyed after this body has run.
        scope_.reset();
        unit_.setlanguage(language_);
        unit_.clearpending(kPendingAnyError);
        unit_.setpending(errors_);
    }

    OV_Parse& parser() { return scope_->parser(); }

private:
    OV_CodeImp& unit_;
    const Language language_;
    const PendingBits errors_;
    const Errorstate private_;
    std::optional<ParseScope> scope_;
};

class PrototypeParser {
public:
    PrototypeParser(const HandlerTarget& target, OV_Parse& parser, DISPID event)
        : target_(target), parser_(parser), entry_(std::make_shared<OV_Entrypoint>()) {
        entry_->holder = &target.holder;
        entry_->dispid = event;
    }

    // <heading> [<parameters>] [<result>] [Handles Optional]
    ComPtr<OV_Handler> parse() {
        if (!parseheading()) return nullptr;
        // The clone takes its signature from the actual prototype, so whatever follows the name in
        // the text is not read or checked.
        if (target_.instance) {
            ComPtr<OV_Handler> clone = target_.makeclone(name_);
            if (!clone) fail(L"Macrosite does not have a matching handler by this name");
            return clone;
        }
        // A type character directly after the name, as in "F%(...)", settles the result here, and
        // parseresult then returns without looking for an As clause.
        if (isfunction_) entry_->result.id = parser_.parsesuffix();
        if (!parseparameters() || (isfunction_ && !parseresult()) || !parseend()) return nullptr;
        return target_.makehandler(entry_, name_);
    }

private:
    // Returns false so that a caller can write `accept(...) || fail(...)` or return it directly.
    bool fail(std::wstring_view message) {
        target_.unit.traceparseerror(message);
        return false;
    }

    bool acceptword(std::wstring_view word) {
        if (!parser_.isword(word)) return false;
        parser_.fetchtoken();
        return true;
    }

    // ["!"] [Private | Public] (Sub | Function) <name>
    bool parseheading() {
        needsnames_ = parser_.tokentext() == L"!";
        if (needsnames_) parser_.fetchtoken();
        parser_.acceptoneof({Token::Private, Token::Public});
        isfunction_ = parser_.accept(Token::Function);
        if (!isfunction_ && !parser_.accept(Token::Sub)) return fail(L"Expecting Sub or Function");
        // With a prefix any word will do, reserved or not; without one it must be an identifier.
        if (!(target_.prefix ? parser_.isword() : parser_.isidentifier())) return fail(L"Expecting a valid id");

        name_ = parser_.tokentext();
        if (target_.istaken(name_)) return fail(L"Symbol is already defined");
        // The clamp keeps substr from throwing when the name is shorter than the prefix. With the
        // prefix "Button_" the name "Button_Click" gives "Click", and "Go" gives min(7, 2) = 2 and
        // so an empty name.
        entry_->name = name_.substr(std::min(target_.prefix.value_or(L"").size(), name_.size()));
        parser_.fetchtoken();
        return true;
    }

    // ["(" [<parameter> {"," <parameter>}] ")"]
    bool parseparameters() {
        // A missing list and an empty one both mean no parameters.
        if (!parser_.accept(Token::LeftParen) || parser_.accept(Token::RightParen)) return true;
        // A ParamArray ends the loop without a look at the next token, so a comma after it is
        // reported as a missing ")".
        do {
            if (entry_->parameters.size() == kMaxParameters) return fail(L"Too many parameters (>30)");
            if (!parseparameter()) return false;
        } while (entry_->parameters.back().mode != ArgMode::ParamArray && parser_.accept(Token::Comma));
        // The list ended right after an X coordinate.
        if (awaitsy_) return fail(kUnpairedPosition);
        return parser_.accept(Token::RightParen) || fail(L"Expecting ')'");
    }

    // [Optional] <passing> [<name>] [<type character>] ["(" ")"] [As <type>]
    bool parseparameter() {
        PrototypeParameter parameter;
        const bool optional = parser_.accept(Token::Optional);
        // Looking at the previous parameter is enough, because each one in turn is held to the
        // rule. It also rules out a ParamArray after an Optional parameter.
        const bool afterOptional = !entry_->parameters.empty() && entry_->parameters.back().mode == ArgMode::Optional;
        if (afterOptional && !optional) return fail(L"Expecting Optional");
        bool paramArray = false;
        parameter.passing = parser_.parsepassmode(paramArray, optional);
        // Type information spells it in this order.
        if (paramArray) parser_.acceptoneof({Token::ByVal, Token::ByRef});
        parameter.mode = paramArray ? ArgMode::ParamArray : optional ? ArgMode::Optional : ArgMode::Required;
        if (!parseparametername(parameter.name)) return false;

        PrototypeType& type = parameter.type;
        type.id = parser_.parsesuffix();
        const int rank = parser_.parserank(RankSuffix::Optional, true);
        if (rank == OV_Parse::kNoRank) return fail(L"Too many dimensions");
        // A type character has already fixed the type, so neither a coordinate nor an As clause is
        // looked for after one.
        const Coordinate* coordinate = type.id ? nullptr : acceptcoordinate();
        if (coordinate) type.id = TypeId::Single;
        // This must be called for ordinary parameters too, with null, since one that follows an X
        // breaks the pair.
        if (!notecoordinate(coordinate) || (!type.id && !parsetype(type))) return false;
        // A ParamArray without parentheses still gets an array type, of any rank.
        type.id.setrank(paramArray && rank == 0 ? TypeId::kAnyRank : rank);

        if (optional && type.id != (parser_.isnet() ? TypeId::NetObject : TypeId::Variant))
            return fail(L"Invalid type for Optional");
        // Until this line the size of the list is the index of the current parameter; the default
        // names and the coordinate position count on that.
        entry_->parameters.push_back(std::move(parameter));
        return true;
    }

    bool parseparametername(std::wstring& name) {
        // In "As As Long" the first As is the parameter's name, so As opens a type clause only
        // when no second one follows.
        const bool atTypeClause = parser_.at(Token::As) && !parser_.lookingat(L"As ");
        if (parser_.isword() && !atTypeClause) {
            // A reserved word is accepted with an underscore added: "End" becomes "End_".
            name = OV_WStr::concat(parser_.tokentext(), parser_.isidentifier() ? L"" : L"_");
            parser_.fetchtoken();
            return true;
        }
        // A nameless third parameter, with two already in the list, becomes "Param3". After a
        // leading "!" it is an error instead.
        name = L"Param" + std::to_wstring(entry_->parameters.size() + 1);
        return !needsnames_ || fail(L"Expecting a valid id.");
    }

    // As [<library> "."] <coordinate type>; nothing is taken when it is another type.
    const Coordinate* acceptcoordinate() {
        // The position before As is kept, so that on a miss parsetype gets the whole clause again,
        // library name included.
        const Scanner::Position start = parser_.position();
        if (!parser_.accept(Token::As)) return nullptr;
        if (parser_.nextchar() == L'.') {
            parser_.fetchtoken();
            parser_.fetchtoken();
        }
        for (const Coordinate& coordinate : kCoordinates) {
            if (acceptword(coordinate.typeName)) return &coordinate;
        }
        parser_.rewind(start);
        return nullptr;
    }

    // `awaitsy_` says whether the previous parameter was an X. The exchange stores the answer for
    // this one and returns the old one, which must equal `isY`: a Y without an X fails, and so
    // does an X followed by anything but a Y.
    bool notecoordinate(const Coordinate* coordinate) {
        const bool isY = coordinate && !coordinate->isx;
        if (isY != std::exchange(awaitsy_, coordinate && coordinate->isx)) return fail(kUnpairedPosition);
        // Getting here with a Y means that the parameter before it was an X, so `position` is set.
        // The two must agree on pixels or himetric.
        if (isY && coordinate->inpixels != entry_->position->inpixels) return fail(kUnpairedPosition);
        // For an X that follows two other parameters the size is 2, which is its own index.
        if (awaitsy_) entry_->position = {static_cast<int>(entry_->parameters.size()), coordinate->inpixels};
        return true;
    }

    // [As <type>]
    bool parsetype(PrototypeType& type) {
        OV_* library = nullptr;
        type.id = parser_.parsetype(target_.module(), 0, TypeClause::Result, &library);
        if (!type.id) return fail(L"Unknown type");
        if (type.id.isfixedstring() && !parser_.isnet()) return fail(L"Fixed length string type not allowed");
        type.qualifier = OV_NameOf(library);
        type.declared = type.id.definedtype();
        return true;
    }

    // [As <type> ["(" ")"]], unless the name had a type character
    bool parseresult() {
        PrototypeType& result = entry_->result;
        if (result.id) return true;
        if (!parsetype(result)) return false;
        // Only a result is barred from being a structure; parameters go through parsetype without
        // this check.
        if (result.id.isrecord()) return fail(L"Structure type is not allowed");
        const int rank = parser_.parserank(RankSuffix::Optional, true);
        if (rank == OV_Parse::kNoRank) return fail(L"Too many dimensions");
        result.id.setrank(rank);
        return true;
    }

    bool parseend() {
        entry_->handlesoptional = acceptword(L"Handles");
        if (entry_->handlesoptional && !parser_.accept(Token::Optional)) return fail(L"Expecting Optional");
        return parser_.at(Token::EndOfLine) || parser_.at(Token::Comment) || fail(L"Unexpected text");
    }

    const HandlerTarget& target_;
    OV_Parse& parser_;
    const std::shared_ptr<OV_Entrypoint> entry_;
    std::wstring name_;
    bool needsnames_ = false;
    bool isfunction_ = false;
    bool awaitsy_ = false;
};

} // namespace

// Without a module, as for a global handler or a macrosite that has none yet, the application's
// language decides.
Language HandlerTarget::language() const { return module() ? module()->language() : unit.imp().options.applanguage; }

bool HandlerTarget::istaken(std::wstring_view name) const {
    return !holder.asmacrosite() &&
           holder.project().resolves(name, OV_KeywordId(unit.imp().keywords(), language(), name));
}

ComPtr<OV_Handler> HandlerTarget::makehandler(SharedEntrypoint entrypoint, std::wstring_view name) const {
    return MakeComObject<OV_Handler>(unit, nullptr, std::move(entrypoint), name, kind);
}

ComPtr<OV_Handler> HandlerTarget::makeclone(std::wstring_view name) const {
    // Only bindable prototypes are searched. The clone shares the entry point of the one found and
    // takes over its spelling of the name.
    const OV_Prototype* actual = holder.prototypes().bindable().find(name);
    if (!actual) return nullptr;
    return MakeComObject<OV_Handler>(unit, instance, actual->entrypoint(), actual->getname(), PrototypeKind::Cloned);
}

ComPtr<OV_Handler> NewHandler(const HandlerTarget& target, std::wstring_view text, DISPID event) {
    QuietParse parse(target, text);
    return PrototypeParser(target, parse.parser(), event).parse();
}

OV_Type* FindTargetType(const HandlerTarget& target, std::wstring_view name) {
    QuietParse parse(target, name);
    if (const TypeId type = parse.parser().parsetype(target.module(), 0, TypeClause::Bare)) return type.definedtype();
    // A macrosite has its libraries before it has a module.
    return target.unit.imp().findtype(target.holder.asmacrosite(), name.substr(name.rfind(L'.') + 1));
}
