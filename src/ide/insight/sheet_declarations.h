// Reading declarations out of statement texts, for the sheet's code model.
#pragma once

#include "ide/text/line_classifier.h"
#include "ide/text/wide_string.h"

#include <cstdint>
#include <vector>

namespace ide {

class Sheet;

// The line kinds the sheet's walks look for.
namespace walk_kind {
inline constexpr LineKind kProcedureStart = line_kind::kStartsBlock | line_kind::kProcedure;
inline constexpr LineKind kProcedureEnd = line_kind::kEndsBlock | line_kind::kProcedure;
inline constexpr LineKind kTypeBlockStart = line_kind::kStartsBlock | line_kind::kTypeBlock;
inline constexpr LineKind kTypeBlockEnd = line_kind::kEndsBlock | line_kind::kTypeBlock;
// A procedure's header: a block start with the procedure bit that is no Declare or Event.
inline bool IsProcedureHeader(LineKind kind) {
    return (kind & (kProcedureStart | line_kind::kDeclaration)) == kProcedureStart;
}
inline bool IsProcedureEnd(LineKind kind) { return (kind & kProcedureEnd) == kProcedureEnd; }
} // namespace walk_kind

// One name of a Dim, Private, Public, Global, Const, Static or ReDim statement, or one parameter.
struct DeclaredName {
    WideString name;     // without its type suffix
    wchar_t suffix = 0;  // % & ! # $ @ ?, or 0
    WideString bounds;   // "(1 To 3)", "(...)" for "()", or empty
    WideString asClause; // " As Long", " As New Collection", or empty
    WideString typeName; // "Long", "Collection", or empty
    WideString value;    // a constant's expression
    bool isNew = false;
};

// The names of a declaration list ("a As Long, b$(3), Const c = 1"), from a position up to the statement's end.
std::vector<DeclaredName> ReadDeclaredNames(const WideString& text, std::size_t start, bool constants);

// The word at the position and the position after it and its blanks.
WideString WordAt(const WideString& text, std::size_t& position);
// Skips the word at the position (and its blanks) when it is the given one, ignoring case.
bool AcceptWord(const WideString& text, std::size_t& position, std::wstring_view word);

// The Def-table index of a Def keyword (DefInt, DefStr, ...), or 0.
std::uint16_t DefKeywordIndex(TextRef word);

// The declaration text of a declared name: "x As Long", at module level "x As Long=NewValue As Long".
WideString DeclarationText(const Sheet& sheet, const DeclaredName& declared, bool moduleLevel, bool constant,
                           bool isPrivate, bool withDefault);

} // namespace ide
