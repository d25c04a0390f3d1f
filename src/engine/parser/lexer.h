// The scanner as a code unit uses it: errors go to the unit, the unit's keyword settings apply, and while a module is
// compiled its compile context is at hand. This is the vocabulary that the recursive-descent parser is written in.
#pragma once

#include "engine/parser/scanner.h"

class OV_CodeImp;
class OV_DumpWriter;
class OV_Project;
class OV_Text;
class Parsing;

// Whose text is being parsed.
enum class TextUser : int { None = -1, Application = 0, Module = 1 };

class OV_ParseBase : public Scanner {
public:
    explicit OV_ParseBase(OV_CodeImp& unit);

    OV_CodeImp& unit() const { return unit_; }
    // Null unless a module is being compiled.
    Parsing* context() const { return context_; }
    TextUser user() const { return user_; }
    OV_Project* getproject() const;

    // Takes the unit's language, copies the text and fetches its first token.
    void settext(Parsing* context, std::wstring_view text, TextUser user);
    // Switches the keywords, and tells the compile context.
    void setlanguage(Language language);

    // Like accept() and acceptoneof(), but what is missing is reported.
    bool expect(Token token);
    Token expectoneof(std::initializer_list<Token> tokens);
    // Passes over one operand with its members and arguments, building nothing.
    void skipoperand();

    // The rest of the line from the current token on, kept in the module; null when that is empty.
    OV_Text* commenttext();
    // Takes a comment that ends the line; null when there is none.
    OV_Text* parsecomment();

    void dump(OV_DumpWriter& parent) const;

protected:
    void report(Error error) override;
    bool isunreserved(Token token) const override;
    bool exhausted() const override;

private:
    OV_CodeImp& unit_;
    Parsing* context_ = nullptr;
    TextUser user_ = TextUser::None;
};
