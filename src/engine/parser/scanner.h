// Cuts source text into tokens, one at a time on demand. Lines are the unit of Basic: Token::EndOfLine stays the
// current token until nextline() is called. The scanner never fails; it reports through report() and goes on. It knows
// nothing of code units, so that a table can test it; OV_ParseBase (lexer.h) ties it to one.
#pragma once

#include "base/platform.h"
#include "engine/core/error_codes.h"
#include "engine/core/language.h"
#include "engine/parser/tokens.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class Scanner {
public:
    // Longer tokens are cut; the rest becomes further tokens.
    static constexpr size_t kMaxTokenLength = 1023;

    explicit Scanner(Language language) : language_(language) {}
    Scanner(const Scanner&) = delete;
    Scanner& operator=(const Scanner&) = delete;
    virtual ~Scanner() = default;

    // Copies the text and fetches its first token.
    void scan(std::wstring_view text);
    void restart();
    std::wstring_view source() const { return source_; }
    Language language() const { return language_; }
    bool isnet() const { return language_ == Language::Net; }

    // The current token

    Token token() const { return at_.type; }
    bool at(Token token) const { return at_.type == token; }
    // Valid until the next fetch, and followed by a NUL. A string literal keeps its opening quote; a number has lost
    // its suffix.
    std::wstring_view tokentext() const { return at_.text; }
    // The characters of a string literal.
    std::wstring_view stringtext() const { return tokentext().substr(1); }
    // For a number: the type that its form asks for, or VT_EMPTY.
    VARTYPE tokenvartype() const { return at_.vartype; }
    // A reserved word or an identifier.
    bool isword() const { return at_.type > Token::ReservedWords; }
    // A word that may be a name.
    bool isidentifier() const { return at_.type > Token::KnownIdentifiers; }
    // Whether the token is this word, keyword or not, in any case.
    bool isword(std::wstring_view word) const;
    // An identifier that is not directly followed by "(" or ".".
    bool isplainname() const;
    bool atend() const;

    // Its surroundings

    // The character directly behind the previous token: a blank, or the first of the current token.
    wchar_t charafterprevious() const { return at_.afterPrevious; }
    // The character directly behind the current token; 0 at the end of the text.
    wchar_t charaftertoken() const { return at_.afterToken; }
    // The first character of the next token: blanks and continuations are skipped.
    wchar_t nextchar() const { return peek(); }
    // A "." with no blank before it.
    bool atadjacentdot() const { return at(Token::Dot) && at_.afterPrevious == L'.'; }
    // Whether the text from the next token on starts with `text`, case included.
    bool lookingat(std::wstring_view text) const;
    bool lookingatasornew() const;
    // Whether a type name goes on after the current token, with "." or "(Of".
    bool lookingatof() const;

    // Moving on

    void fetchtoken();
    bool accept(Token token);
    // The token that was taken, or Token::EndOfLine when it is none of these.
    Token acceptoneof(std::initializer_list<Token> tokens);
    bool acceptadjacentdot();
    // Turns a "#" that opens a date literal into that literal.
    bool scandate();
    // From inside a parenthesis, past the ")" that closes it.
    void skipparens();

    // Lines

    int linenum() const { return at_.line; }
    // The line of the scan position, which is further on after a continuation.
    int nextlinenum() const { return at_.scanLine; }
    // The token's column in its physical line, from 0.
    int offset() const { return static_cast<int>(at_.tokenStart - at_.lineStart); }
    // Where in source() the token, and its line, start.
    size_t tokenposition() const { return at_.tokenStart; }
    size_t lineposition() const { return at_.lineStart; }
    std::wstring_view linetext() const { return lineFrom(at_.lineStart); }
    std::wstring linetextwithhere() const;
    // From the start of the token to the end of its physical line.
    std::wstring_view restofline() const { return lineFrom(at_.tokenStart); }

    // Reports what is left on the line; false at the end of the text.
    bool nextline();
    void expectendofline();
    // Whether an error of this line has been reported.
    bool lineisbad() const { return lineisbad_; }
    void marklinebad() { lineisbad_ = true; }
    // For a request that reports its own errors, and for giving the line's state back after it.
    bool exchangelinebad(bool bad) { return std::exchange(lineisbad_, bad); }
    // To the end of the physical line.
    void skipline();
    // To the end of the logical line: continuations are followed, except inside a comment.
    void skiptocomment();
    // To the first token of a physical line, forwards or back. Nothing happens when the token is on that line.
    void skiptoline(int line);
    // On a comment that starts with '#, goes on scanning behind those two characters.
    bool enterdirective();

    static bool isvalididentifier(std::wstring_view text);

    // All that a trial parse has to put back.
    struct Position {
        std::wstring text;
        Token type = Token::EndOfLine;
        VARTYPE vartype = VT_EMPTY;
        size_t lineStart = 0, tokenStart = 0;
        size_t scanLineStart = 0, scan = 0;
        int line = 1, scanLine = 1;
        wchar_t afterPrevious = 0, afterToken = 0;
        // Behind a comment mark, text that is scanned can neither be wrong nor continue the line.
        bool inComment = false;
    };
    const Position& position() const { return at_; }
    void rewind(const Position& position) { at_ = position; }

protected:
    virtual void report(Error error) = 0;
    // Whether the host has turned this keyword into an ordinary identifier.
    virtual bool isunreserved(Token) const { return false; }
    // Whether to give up as if the text had ended.
    virtual bool exhausted() const { return false; }

    Language language_;
    // An error has been reported for this line.
    bool lineisbad_ = false;

private:
    // The text ends in a NUL, and nothing looks beyond a NUL.
    wchar_t peek(size_t ahead = 0) const { return source_.c_str()[at_.scan + ahead]; }
    bool skip(wchar_t expected);
    bool skipletter(wchar_t upper);
    bool hasroom() const { return at_.text.size() < kMaxTokenLength; }
    void take() { at_.text += source_[at_.scan++]; }
    std::wstring_view lineFrom(size_t start) const;
    bool wordAt(size_t position, std::wstring_view word) const;

    void beginline(size_t position, int line);
    void refusenumber();
    void begintoken();
    void endtoken();
    void skiplinebreak();
    void skipblanks();
    void classifyword();
    void scanidentifier();
    void scanbracketedname();
    void scanstring();
    void scandigits();
    void scannumber();
    void scannumbersuffix(bool isUnsigned);
    void scanradixnumber();
    void finishinteger(bool isUnsigned);
    void scanoperator();
    void scanampersand();
    Token withequal(Token plain, Token compound);

    std::wstring source_;
    Position at_;
    // Where each physical line starts; made by the first skiptoline().
    std::vector<size_t> lineStarts_;
};
