#include "engine/parser/lexer.h"

#include "engine/core/dump_writer.h"
#include "engine/core/errors.h"
#include "engine/core/memory.h"
#include "engine/core/stack_guard.h"
#include "engine/core/exec_context.h"
#include "engine/core/project_registry.h"
#include "engine/parser/keyword_control.h"
#include "engine/parser/parser.h"
#include "engine/core/modules/macro.h"
#include "engine/parser/parsing.h"

OV_ParseBase::OV_ParseBase(OV_CodeImp& unit) : Scanner(OV_Context(unit).language()), unit_(unit) {}

OV_Project* OV_ParseBase::getproject() const {
    return context_ ? context_->project() : OV_Projects(unit_).selectedproject();
}

void OV_ParseBase::settext(Parsing* context, std::wstring_view text, TextUser user) {
    context_ = context;
    user_ = user;
    language_ = OV_Context(unit_).language();
    scan(text);
}

void ExecContext::changelanguage(Language language) {
    language_ = language;
    parser_->setlanguage(language);
}

void OV_ParseBase::setlanguage(Language language) {
    language_ = language;
    // The unit also switches when a host callback runs other code in the middle of a compile.
    if (context_ && context_->macro().language() == language) context_->setlanguage(language);
}

void OV_ParseBase::report(Error error) { OV_RaiseError(error); }

bool OV_ParseBase::isunreserved(Token token) const { return OV_Keywords(unit_).keywords().isunreserved(token); }

bool OV_ParseBase::exhausted() const { return OV_OutOfMemory(); }

bool OV_ParseBase::expect(Token token) {
    if (accept(token)) return true;
    OV_RaiseExpecting(token);
    return false;
}

Token OV_ParseBase::expectoneof(std::initializer_list<Token> tokens) {
    const Token taken = acceptoneof(tokens);
    if (taken == Token::EndOfLine) OV_RaiseExpectingList(tokens);
    return taken;
}

void OV_ParseBase::skipoperand() {
    if (OV_StackExhausted()) return;
    while (accept(Token::New)) {
    }
    if (accept(Token::TypeOf)) {
        skipoperand();
        if (!accept(Token::IsNot)) expect(Token::Is);
    } else {
        accept(Token::Dot);
    }
    // The arguments of CType, DirectCast and TryCast go as a postfix.
    if (!at(Token::LeftParen)) fetchtoken();

    for (;;) {
        if (accept(Token::Bang) || accept(Token::Dot)) {
            fetchtoken();
        } else if (accept(Token::LeftParen)) {
            skipparens();
        } else {
            return;
        }
    }
}

OV_Text* OV_ParseBase::commenttext() { return context_ ? OV_Text::create(context_->arena(), restofline()) : nullptr; }

OV_Text* OV_ParseBase::parsecomment() {
    if (!at(Token::Comment)) return nullptr;
    OV_Text* comment = commenttext();
    skipline();
    return comment;
}

void OV_ParseBase::dump(OV_DumpWriter& parent) const {
    OV_DumpWriter writer(parent, L"ParseBase");
    writer.field(L"language_").appendnumber(static_cast<int>(language_));
    writer.field(L"user_").appendnumber(static_cast<int>(user_));
    writer.field(L"linenum_").appendnumber(linenum());
    writer.field(L"nextlinenum_").appendnumber(nextlinenum());
    writer.field(L"offset").appendnumber(offset());
    writer.field(L"line").appendchar(L'"').appendterm(linetextwithhere(), L'"');
    writer.field(L"token_").append(tokentext());
    writer.field(L"tokentype_").appendnumber(static_cast<int>(token()));
    writer.field(L"tokenvartype_").appendnumber(tokenvartype());
    writer.field(L"lineisbad_").appendnumber(lineisbad_);
    // A token is never pushed back: a trial parse rewinds instead.
    writer.field(L"ignorenextfetch_").appendnumber(0);
    if (context_) context_->dump(writer);
}
