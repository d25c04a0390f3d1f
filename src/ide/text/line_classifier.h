// What kind of statement a line of Basic is, from its text alone.
//
// The editor indents and completes blocks, corrects keyword case, lists procedures and finds declarations without
// parsing the module, so it needs, for any line and at once, whether the line opens, continues or closes a block,
// which block, whether it is a procedure header, declares names or is a directive. One fixed, case-insensitive
// keyword test answers that with a 16-bit `LineKind` for both dialects at once, and the document caches the value
// per line. The values are compared as they stand (by the editor, the frame and the code model), so each row of the
// classifier's table gives its value whole. `ParseProcedureHeader` reads the name, kind and flags of a procedure
// header with a `Tokenizer`.
#pragma once

#include "ide/text/tokenizer.h"
#include "ide/text/wide_string.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace ide {

using LineKind = std::uint16_t;

// The low six bits: the statement. 1-21 open or close a block and index the closing texts; 22-26 stand in the middle
// of one. With the declaration bit set, 0-2 are the one-line declarations.
enum class LineStatement : std::uint8_t {
    None = 0,
    Do = 1,
    If,
    For,
    Select,
    Try,
    Using,
    While,
    With,
    Enum,
    Structure,
    Type,
    Class,
    Interface,
    Module,
    Function,
    Property,
    ReadOnlyProperty,
    Sub,
    WriteOnlyProperty,
    Get,
    SetAccessor,
    Case = 22,
    Else,
    ElseIf,
    Catch,
    Finally,
    Declare = 0,
    Delegate = 1,
    Event = 2,
};

namespace line_kind {
inline constexpr LineKind kStatementMask = 0x003F;
inline constexpr LineKind kDeclaration = 0x0040; // Declare, Delegate, Event
inline constexpr LineKind kProcedure = 0x0080;   // procedure headers and their End lines, Declare, Event
inline constexpr LineKind kTypeBlock = 0x0100;   // Enum, Structure, Type and their End lines, Delegate
inline constexpr LineKind kContainer = 0x0200;   // Class, Interface, Module and their End lines
inline constexpr LineKind kEndsBlock = 0x0400;
inline constexpr LineKind kStartsBlock = 0x0800;
inline constexpr LineKind kContinuesBlock = 0x1000; // Case, Else, ElseIf, Catch, Finally
inline constexpr LineKind kPublic = 0x2000;
inline constexpr LineKind kDeclaresVariables = 0x4000;
inline constexpr LineKind kTypedNames = 0x8000; // may declare names with an As clause
// Whole values, compared as wholes.
inline constexpr LineKind kReferenceDirective = 67; // '#Reference
inline constexpr LineKind kModuleDirective = 68;    // '#HelpFile, '#Language, '#Uses
inline constexpr LineKind kImports = 69;
inline constexpr LineKind kAttribute = 70;
// What the document caches for a line it has not classified yet; the classifier never returns it.
inline constexpr LineKind kUnclassified = 0xFFFF;
} // namespace line_kind

inline LineStatement StatementOf(LineKind kind) { return static_cast<LineStatement>(kind & line_kind::kStatementMask); }

// The closing text of each block kind, indexed by kind - 1. Those that close a declaration end with CR LF.
inline constexpr std::size_t kBlockKindCount = 21;
extern const std::array<std::wstring_view, kBlockKindCount> BlockEndTable;
// The closing text of a block kind 1-21; empty for any other statement.
std::wstring_view BlockEndText(LineStatement statement);

// The kind of the line at the start of the text. The text may run on past the line (a pointer into a whole
// document); only the line itself is read. Null or empty gives 0.
LineKind LineClassifier(const wchar_t* line);
// After leading blanks and tabs, the word End followed by a word delimiter.
bool StartsWithEnd(const wchar_t* text);
// Null, empty, blank, or a comment (an apostrophe or the word Rem) after leading blanks and tabs.
bool IsBlankOrCommentLine(const wchar_t* text);
// The word Rem at the very start.
bool StartsWithRem(const wchar_t* text);

enum class ProcedureKind : std::int32_t {
    Sub = 0,
    Function = 1,
    PropertyGet = 2,
    PropertyLet = 3,
    PropertySet = 4,
    Property = 5, // the .NET form, with its accessors inside
    ReadOnlyProperty = 6,
    WriteOnlyProperty = 7,
};

// Reads a procedure header from the tokenizer's current token and returns its display name ("Beep [Declare]",
// "Value [PropertyLet]"), leaving the tokenizer on the name; empty when the tokens are no procedure header. Kind and
// isDeclare are written only for a header; isPublic always. netMode is true for the "OVB.NET" language setting.
WideString ParseProcedureHeader(Tokenizer& tokenizer, bool netMode, bool* isPublic = nullptr,
                                ProcedureKind* kind = nullptr, bool* isDeclare = nullptr);

} // namespace ide
