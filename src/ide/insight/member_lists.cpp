// The list lines of records and their members: a name, a blank and a kind letter, CR LF.
#include "ide/insight/code_model.h"

#include "ide/editor/sheet.h"
#include "ide/frame/editor_frame.h"
#include "ide/frame/frame_window.h"
#include "ide/insight/frame_lookups.h"

#include "ovb/automation/type_queries.h"
#include "ovb/code_unit.h"

namespace ide {
namespace {

// -1 has this bit set too, so MemberListText tests it only after it knows that filter is at least
// 1.
constexpr int kQualifyBit = 0x10;

// The entry and its list are followed without a check, so the record must already hang in a
// library list. The frame itself may be null, and callers allow for that.
EditorFrame* FrameOf(const SymbolRecord& record) { return record.entry->list->frame; }

// The member's name: its text up to the first blank, '(', '=' or CR. A member text may run on to the end of the
// declarations, so nothing here measures the whole of it.
std::wstring_view MemberName(const wchar_t* text) {
    // "Count(Index) As Long" gives "Count". A text that starts with one of the stop characters
    // gives an empty name. The view borrows the text and lives no longer than it.
    const wchar_t* end = text;
    while (*end && *end != L' ' && *end != L'(' && *end != L'=' && *end != L'\r') ++end;
    return std::wstring_view(text, static_cast<std::size_t>(end - text));
}

std::wstring_view ToLineEnd(const wchar_t* text) {
    const wchar_t* end = text;
    while (*end && *end != L'\r') ++end;
    return std::wstring_view(text, static_cast<std::size_t>(end - text));
}

// With prefix "Color", the lines "Red E", "Blue E" become "Color.Red E", "Color.Blue E", each
// keeping its own CR LF. A last line without CR LF is taken whole, so the loop still ends.
void AppendQualified(StringBuilder& builder, std::wstring_view prefix, std::wstring_view lines) {
    while (!lines.empty()) {
        const std::size_t end = lines.find(L"\r\n");
        const std::size_t next = end == std::wstring_view::npos ? lines.size() : end + 2;
        builder.Append(prefix);
        builder.AppendChar(L'.');
        builder.Append(lines.substr(0, next));
        lines.remove_prefix(next);
    }
}

// Relies on BuildMemberCache ending each line with a blank and the kind letter: a line is kept
// when its last two characters are " A".
void AppendMethodsOnly(StringBuilder& builder, std::wstring_view lines) {
    while (!lines.empty()) {
        const std::size_t end = lines.find(L"\r\n");
        const std::size_t next = end == std::wstring_view::npos ? lines.size() : end + 2;
        // Without a closing CR LF, end is npos and is clamped to the length. The kind is tested on
        // the line without its break, but the line is copied with it.
        const std::wstring_view line = lines.substr(0, std::min(end, lines.size()));
        if (line.size() >= 2 && line.substr(line.size() - 2) == L" A") builder.Append(lines.substr(0, next));
        lines.remove_prefix(next);
    }
}

} // namespace

// Without a frame or a current sheet the answer is 1, so callers may pass a null frame.
int InsightLanguage(const EditorFrame* frame) {
    const Sheet* current = frame ? frame->sheets.current : nullptr;
    return current ? SheetLanguage(*current) : 1;
}

void SymbolRecord::AppendListLine(StringBuilder& builder) const {
    // A namespace name may be stored with its closing dot, which the list does not show: "System."
    // is listed as "System".
    if (isNamespace && WideStrLastChar(name) == L'.')
        builder.AppendN(name, name.Length() - 1);
    else
        builder.Append(name);
    if (kindSuffix) builder.Append(kindSuffix);
    builder.Append(L"\r\n");
}

// Reads one line of the form number, ':', optional '_' for private, then the declaration.
// "12:_Count As Long" gives number 12, isPrivate true and a pointer to "Count As Long". That
// pointer runs on into the following lines, so callers cut it at the CR. A null cursor starts at
// the first line; at the end the cursor stays on the terminator and further calls return null
// again.
const wchar_t* SymbolRecord::NextMemberLine(const wchar_t*& cursor, std::uint32_t& number, bool& isPrivate) const {
    number = 0;
    isPrivate = false;
    const wchar_t* at = cursor ? cursor : declarations.Text();
    while (*at == L'\r' || *at == L'\n') ++at;
    if (!*at) {
        cursor = at;
        return nullptr;
    }
    while (*at >= L'0' && *at <= L'9') number = number * 10 + static_cast<std::uint32_t>(*at++ - L'0');
    if (*at == L':') ++at;
    if (*at == L'_') {
        isPrivate = true;
        ++at;
    }
    const wchar_t* lineEnd = at;
    while (*lineEnd && *lineEnd != L'\r') ++lineEnd;
    // The cursor rests on the CR, and the next call steps over the line break before it reads.
    cursor = lineEnd;
    return at;
}

// Gives both kinds of record one way to be walked. A source record moves by cursor and ignores
// index and text; a type library record is asked by index and ignores the cursor. In the second
// case the result points into text, so it is valid only until text is next assigned.
const wchar_t* SymbolRecord::MemberPrototype(std::uint32_t index, const wchar_t*& cursor, Bstr& text,
                                             std::uint32_t& number, bool& isHidden) const {
    if (IsDefinedInSource()) return NextMemberLine(cursor, number, isHidden);
    number = 0;
    isHidden = false;
    EditorFrame* frame = FrameOf(*this);
    const bool netNames = frame && FrameSpecial(*frame, OVB_SPECIAL_GET_SHORT_NET_ENUM_NAMES, 0) != 0;
    text = Bstr::adopt(OA_GetTypeDescW(resolvedType, index, static_cast<UINT>(InsightLanguage(frame)), netNames,
                                       AdjustTypeNameOf, frame ? frame->windows.frame : nullptr));
    if (!text) return nullptr;
    const wchar_t* at = text.c_str();
    // The id is hexadecimal here, where source lines have a decimal line number:
    // "0x0000001A:_Count" gives number 26, isHidden true and a pointer to "Count".
    if (at[0] == L'0' && (at[1] == L'x' || at[1] == L'X')) at += 2;
    const wchar_t* digits = at;
    while (*at && *at != L':') ++at;
    number = ParseHexNumber(std::wstring_view(digits, static_cast<std::size_t>(at - digits)));
    if (*at == L':') ++at;
    if (*at == L'_') {
        isHidden = true;
        ++at;
    }
    return at;
}

// Walks all members once and keeps those whose hidden state equals hiddenOnes, so the shown and
// the hidden members need one call each.
void SymbolRecord::BuildMemberCache(WideString& cache, bool hiddenOnes) {
    EditorFrame* frame = FrameOf(*this);
    const bool net = InsightLanguage(frame) == kNetLanguage;
    const bool languageObject = IsLanguageObject();
    const bool source = IsDefinedInSource();
    StringBuilder lines;
    const wchar_t* cursor = nullptr;
    Bstr text;
    std::uint32_t number = 0;
    bool memberHidden = false;
    for (std::uint32_t index = 0;; ++index) {
        const wchar_t* member = MemberPrototype(index, cursor, text, number, memberHidden);
        if (!member) break;
        if (memberHidden != hiddenOnes) continue;
        const std::wstring_view memberName = MemberName(member);
        // For a language object a member counts only if the frame knows it as a keyword; without a
        // frame there is nothing to ask, and none is listed.
        if (languageObject && (!frame || !frame->isKeyword(memberName))) continue;
        // The qualifier goes in without its last character. ResolveMember takes the same number of
        // characters off again, so the two must stay in step.
        if (global && qualifier) lines.AppendN(qualifier, WideStrLen(qualifier) - 1);
        lines.Append(memberName);
        const std::wstring_view declaration = ToLineEnd(member + memberName.size());
        // In source each line is searched for its own mark; in a type library the whole record is
        // either constants or not.
        const bool constant =
            source ? ToLineEnd(member).find(kConstantMark) != std::wstring_view::npos : constantMembers != 0;
        // A constant is E. Otherwise a declaration without '=' after the name is A, and one with
        // '=' is B, or C when its number is 0 and the language is not .NET.
        wchar_t letter = L'A';
        if (constant)
            letter = L'E';
        else if (declaration.find(L'=') == std::wstring_view::npos)
            letter = L'A';
        else if (number != 0 || net)
            letter = L'B';
        else
            letter = L'C';
        lines.AppendChar(L' ');
        lines.AppendChar(letter);
        lines.Append(L"\r\n");
    }
    cache = lines.Detach();
    // MemberListText takes an empty cache as not yet built. The lone line feed keeps a record
    // without members from being walked again at each call.
    if (cache.IsEmpty()) cache = L"\n"; // built, with no lines
}

// Builds the caches on first use and then only copies from them. Filter -1 keeps the A lines, and
// a filter of 1 or more with kQualifyBit puts the record's name before each member in .NET. Below
// 1, a source record with global members lists its hidden members too, after the shown ones.
void SymbolRecord::MemberListText(StringBuilder& builder, int filter) {
    const bool withHidden = filter < 1 && IsDefinedInSource() && HasGlobalMembers();
    if (shownMembers.IsEmpty()) BuildMemberCache(shownMembers, false);
    if (withHidden && hiddenMembers.IsEmpty()) BuildMemberCache(hiddenMembers, true);
    EditorFrame* frame = FrameOf(*this);
    const bool qualify = filter >= 1 && (filter & kQualifyBit) && !name.IsEmpty() &&
                         InsightLanguage(frame) == kNetLanguage && !(flags != 0 && name.CompareNoCaseN(L"Vb", 2) == 0);
    for (const WideString* cache : {&shownMembers, withHidden ? &hiddenMembers : nullptr}) {
        if (!cache) continue;
        // Turns the mark for "built, with no lines" back into no text, so that the line feed does
        // not reach the list.
        const std::wstring_view lines = cache->View() == L"\n" ? std::wstring_view() : cache->View();
        if (filter == -1)
            AppendMethodsOnly(builder, lines);
        else if (qualify)
            AppendQualified(builder, name.View(), lines);
        else
            builder.Append(lines);
    }
}

// A name may be declared on several lines. All matching declarations are joined with CR LF, while
// memberLine keeps the number of the first. Both outputs are cleared before any test, so a false
// result leaves them empty and 0.
bool SymbolRecord::FindMemberDeclarations(TextRef member, WideString& text, std::uint32_t& memberLine,
                                          bool skipPrivate) const {
    text = WideString();
    memberLine = 0;
    if (!IsDefinedInSource() || member.empty()) return false;
    bool found = false;
    const wchar_t* cursor = nullptr;
    std::uint32_t number = 0;
    bool isPrivate = false;
    const std::size_t length = member.size();
    while (const wchar_t* line = NextMemberLine(cursor, number, isPrivate)) {
        if (skipPrivate && isPrivate) continue;
        const std::wstring_view declaration = ToLineEnd(line);
        // The length test comes first so that the comparison, which ignores case, stays within
        // this line.
        if (declaration.size() < length || CompareStringOrdinal(line, static_cast<int>(length), member.view().data(),
                                                                static_cast<int>(length), TRUE) != CSTR_EQUAL)
            continue;
        // The declaration is at least length long, so this index is at worst its CR or the
        // terminator. The test keeps "Count" from matching "Counter".
        const wchar_t after = line[length];
        if (after != L'\r' && after != L' ' && after != L'(' && after != L'\0') continue;
        if (found)
            text.Append(L"\r\n");
        else
            memberLine = number;
        text.Append(declaration);
        found = true;
    }
    return found;
}

std::uint32_t SymbolRecord::MemberLine(TextRef member) const {
    if (!IsDefinedInSource()) return 0;
    // An empty member, or a namespace asked for by its own name, means the record itself and gives
    // its own line.
    if (member.empty() || (isNamespace && HasName(member))) return line;
    WideString text;
    std::uint32_t memberLine = 0;
    return FindMemberDeclarations(member, text, memberLine, false) ? memberLine : 0;
}

bool SymbolRecord::ShowHelp(TextRef member) const {
    if (IsDefinedInSource()) {
        const std::uint32_t sourceLine = MemberLine(member);
        if (!sourceLine) return false;
        ShowSourceLine(static_cast<int>(sourceLine));
        return true;
    }
    Bstr file;
    DWORD context = 0;
    const ComPtr<ITypeLib> library = ComPtr<ITypeLib>::adopt(HelpFile(member, file, context));
    EditorFrame* frame = FrameOf(*this);
    if (!library || file.empty() || !frame) return false;
    return ShowTypeLibHelp(*frame, library.get(), file.view(), context);
}

} // namespace ide
