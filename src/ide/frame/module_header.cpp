// Splitting the header and reference lines off a module's text, and the two attributes the Properties dialog edits.
#include "ide/frame/module_header.h"

#include "ide/editor/editor_services.h"
#include "ide/editor/sheet.h"
#include "ide/frame/editor_frame.h"
#include "ide/string_ids.h"

#include <cwctype>
#include <string>

namespace ide {
namespace header_text {

// Cuts a module's text into header, reference lines and code, and reads or rewrites single
// attributes in the stored header. SplitModuleHeader is the entry point: ParseModuleHeader finds
// where the header ends and fills the sheet's kind, line counts and line numbers, then the
// reference lines are taken off. SheetModuleName and SheetInstancing later use those line numbers
// to find their attribute in the header text, so text and numbers have to change together. The
// small helpers work on views into the text and copy nothing.
constexpr std::size_t kNone = std::wstring_view::npos;

// One line of a text whose lines end in CR, optionally followed by LF.
struct Line {
    std::size_t start = 0;
    std::size_t end = 0;      // the CR, or the end of the text
    std::size_t next = kNone; // after the line break; none when the line has no CR
    bool HasBreak() const { return next != kNone; }
};

// For "A", CR, LF, "B" the line at 0 has end 1 and next 3, and the line at 3 has end 4 and no
// break. An LF without a CR before it does not end a line.
Line LineAt(std::wstring_view text, std::size_t start) {
    Line line{start, text.find(L'\r', start), kNone};
    if (line.end == kNone) {
        line.end = text.size();
    } else {
        line.next = line.end + 1;
        if (line.next < text.size() && text[line.next] == L'\n') ++line.next;
    }
    return line;
}

std::wstring_view Body(std::wstring_view text, const Line& line) {
    return text.substr(line.start, line.end - line.start);
}

std::wstring_view BlanksSkipped(std::wstring_view text) {
    std::size_t at = 0;
    while (at < text.size() && (text[at] == L' ' || text[at] == L'\t')) ++at;
    return text.substr(at);
}

bool EqualsIgnoringCase(std::wstring_view a, std::wstring_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::towupper(a[i]) != std::towupper(b[i])) return false;
    return true;
}

bool StartsNoCase(std::wstring_view text, std::wstring_view prefix) {
    return text.size() >= prefix.size() && EqualsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

// The word, ignoring case, followed by a blank, a tab or the end of the line.
bool StartsWithWord(std::wstring_view text, std::wstring_view word) {
    if (!StartsNoCase(text, word)) return false;
    return text.size() == word.size() || text[word.size()] == L' ' || text[word.size()] == L'\t';
}

// Reference lines begin with an apostrophe and count as comments here too, so callers that care
// have to test for them separately.
bool IsBlankOrComment(std::wstring_view body) {
    const std::wstring_view rest = BlanksSkipped(body);
    return rest.empty() || rest.front() == L'\'' || StartsWithWord(rest, L"Rem");
}

// Leading blanks are not skipped: the line has to start with the apostrophe, and a blank has to
// follow the word.
bool IsReferenceLine(std::wstring_view body) { return StartsNoCase(body, L"'#Reference "); }

// Attribute <name> = ...: the name, or empty.
std::wstring_view AttributeName(std::wstring_view body) {
    std::wstring_view rest = BlanksSkipped(body);
    if (!StartsWithWord(rest, L"Attribute")) return {};
    // The 9 skips the length of Attribute. A name also ends at "=", so "VB_Name="M"" yields
    // VB_Name.
    rest = BlanksSkipped(rest.substr(9));
    std::size_t end = 0;
    while (end < rest.size() && rest[end] != L' ' && rest[end] != L'\t' && rest[end] != L'=') ++end;
    return rest.substr(0, end);
}

// The text after "=" of an attribute or property line, blanks skipped; empty without "=".
std::wstring_view ValueOf(std::wstring_view body, std::size_t* offset = nullptr) {
    const std::size_t equals = body.find(L'=');
    if (equals == kNone) return {};
    std::size_t at = equals + 1;
    while (at < body.size() && (body[at] == L' ' || body[at] == L'\t')) ++at;
    // The offset is written when an "=" exists and is then at least 1, so a caller that starts it
    // at 0 can tell the two cases apart.
    if (offset) *offset = at;
    return body.substr(at);
}

// From "-1  'True" this yields "-1". A quoted value containing a blank would be cut there, which
// is why the module name is read character by character.
std::wstring_view FirstToken(std::wstring_view text) {
    std::size_t end = 0;
    while (end < text.size() && text[end] != L' ' && text[end] != L'\t' && text[end] != L'\'') ++end;
    return text.substr(0, end);
}

// The header lines from `firstLine` (1-based) on, as start offsets into the header text.
template <class Visit> void ForEachHeaderLine(std::wstring_view header, int firstLine, Visit visit) {
    // The visitor returns false to stop. A visitor that changes the text behind the header view
    // has to do so, because the loop would otherwise go on reading through a view that no longer
    // holds.
    int number = 1;
    for (std::size_t at = 0; at < header.size(); ++number) {
        const Line line = LineAt(header, at);
        if (number >= firstLine && !visit(line, number)) return;
        if (!line.HasBreak()) return;
        at = line.next;
    }
}

} // namespace header_text

using namespace header_text;

// Blanks before and after the opening quote are dropped, and the argument ends at the next quote
// or line break or at the end of the text. Without an opening quote the result is empty.
WideString ParseQuotedArgument(std::wstring_view text) {
    text = BlanksSkipped(text);
    if (text.empty() || text.front() != L'"') return {};
    text = BlanksSkipped(text.substr(1));
    const std::size_t end = text.find_first_of(L"\"\r\n");
    return WideString(end == kNone ? text : text.substr(0, end));
}

// Returns 1 when the text starts with an Attribute line and 0 otherwise, and stops at the first
// line that is no attribute. An attribute other than Language turns a Macro into a Module; a
// Language line by itself does not.
int ParseAttributeLanguage(Sheet& sheet, std::wstring_view text) {
    if (!StartsWithWord(BlanksSkipped(text), L"Attribute")) return 0;
    for (std::size_t at = 0; at < text.size();) {
        const Line line = LineAt(text, at);
        const std::wstring_view body = Body(text, line);
        const std::wstring_view name = AttributeName(body);
        if (name.empty()) break;
        if (EqualsIgnoringCase(name, L"Language")) {
            const std::wstring_view value = FirstToken(ValueOf(body));
            for (const wchar_t* known : {L"\"OVB-COM\"", L"\"OVB.COM\"", L"\"OVB-NET\"", L"\"OVB.NET\""})
                if (EqualsIgnoringCase(value, known)) SetSheetLanguage(sheet, 1);
        } else if (sheet.moduleKind == ModuleKind::Macro) {
            sheet.moduleKind = ModuleKind::Module;
        }
        if (!line.HasBreak()) break;
        at = line.next;
    }
    return 1;
}

namespace {

// VERSION ... BEGIN ... END, Object and Attribute lines; `prefixLines` comment lines came before it.
std::size_t ParseVersionHeader(Sheet& sheet, std::wstring_view text, std::size_t versionStart, int prefixLines) {
    sheet.headerLineCount = prefixLines;
    const Line version = LineAt(text, versionStart);
    const std::wstring_view versionBody = Body(text, version);
    // A VERSION line that ends the text, or whose last five characters are CLASS in any case,
    // makes a Class; any other makes an ObjectModule.
    if (!version.HasBreak() ||
        StartsNoCase(versionBody.substr(versionBody.size() >= 5 ? versionBody.size() - 5 : 0), L"CLASS")) {
        sheet.moduleKind = ModuleKind::Class;
    } else {
        sheet.objectModuleState = 1;
        sheet.moduleKind = ModuleKind::ObjectModule;
        sheet.headerOffset = static_cast<int>(versionStart);
        std::wstring_view trimmed = versionBody;
        while (!trimmed.empty() && (trimmed.back() == L' ' || trimmed.back() == L'\t')) trimmed.remove_suffix(1);
        const std::size_t blank = trimmed.find_last_of(L" \t");
        // The type word is the last word of the line: "VERSION 1.0 REPORT" gives "Report".
        // "VERSION 5.00" ends in a number and falls back to "Form".
        std::wstring word(blank == kNone ? trimmed : trimmed.substr(blank + 1));
        if (word.empty() || !std::iswalpha(word.front())) {
            word = L"Form";
        } else {
            for (wchar_t& c : word) c = static_cast<wchar_t>(std::towlower(c));
            word.front() = static_cast<wchar_t>(std::towupper(word.front()));
        }
        sheet.objectTypeWord = WideString(word);
    }
    if (!version.HasBreak()) {
        sheet.headerLineCount = prefixLines + 1;
        sheet.headerText = WideString(text);
        return text.size();
    }
    int depth = 0;
    bool attributeSeen = false;
    for (std::size_t at = version.next; at < text.size();) {
        const Line line = LineAt(text, at);
        ++sheet.headerLineCount;
        // The count does not include the VERSION line yet, so the line number is one higher. Take
        // VERSION, one Attribute line and code: the attribute gets count 1 and number 2, then the
        // code line raises the count to 2. That line is not header, but its count makes up for
        // VERSION, so 2 is the right total on return.
        const int number = sheet.headerLineCount + 1;
        const std::wstring_view body = BlanksSkipped(Body(text, line));
        if (depth == 0) {
            // Once an attribute has been seen, further BEGIN and Object lines no longer belong to
            // the header; the first line that fits no branch starts the code.
            if (!attributeSeen && StartsWithWord(body, L"BEGIN")) {
                depth = 1;
            } else if (!attributeSeen && StartsWithWord(body, L"Object")) {
            } else if (StartsWithWord(body, L"Attribute")) {
                if (!attributeSeen) sheet.firstAttributeLine = number;
                attributeSeen = true;
            } else {
                sheet.headerText = WideString(text.substr(0, at));
                return at;
            }
        } else {
            if (depth == 1 && StartsWithWord(body, L"MULTIUSE")) sheet.multiUseLine = number;
            // Whole words are compared, so "BeginProperty" and "EndProperty" leave the depth alone
            // and the count stays balanced. A block that is not closed makes the rest of the text
            // header.
            if (StartsWithWord(body, L"BEGIN")) ++depth;
            if (StartsWithWord(body, L"END")) --depth;
        }
        if (!line.HasBreak()) break;
        at = line.next;
    }
    // The text ended inside the header: the VERSION line counts too.
    ++sheet.headerLineCount;
    sheet.headerText = WideString(text);
    return text.size();
}

bool IsModuleNameLine(std::wstring_view body) { return EqualsIgnoringCase(AttributeName(body), L"VB_Name"); }

} // namespace

// Returns the offset at which the header ends, 0 for a text without one. Each field is reset
// first, so nothing from an earlier text survives whichever way the function returns.
std::size_t ParseModuleHeader(Sheet& sheet, std::wstring_view text) {
    sheet.moduleKind = ModuleKind::Macro;
    sheet.objectModuleState = 0;
    sheet.headerRefreshRequested = false;
    sheet.objectTypeWord = WideString();
    sheet.headerText = WideString();
    sheet.moduleName = WideString();
    sheet.moduleNameCached = false;
    sheet.headerLineCount = 0;
    sheet.headerOffset = 0;
    sheet.multiUseLine = 1;
    sheet.firstAttributeLine = 0;

    // Comment and blank lines before a VERSION line belong to its header.
    int prefixLines = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        const Line line = LineAt(text, at);
        if (!IsBlankOrComment(Body(text, line))) break;
        // A text of nothing but comments and blank lines has no header.
        if (!line.HasBreak()) return 0;
        ++prefixLines;
        at = line.next;
    }
    if (at < text.size() && StartsWithWord(Body(text, LineAt(text, at)), L"VERSION"))
        return ParseVersionHeader(sheet, text, at, prefixLines);

    // Without VERSION: reference lines after leading comments and a module name take those lines along.
    int lines = 0;
    at = 0;
    while (at < text.size()) {
        const Line line = LineAt(text, at);
        const std::wstring_view body = Body(text, line);
        // Reference lines have to stop this scan, as they are kept apart from the header.
        if (!IsBlankOrComment(body) || IsReferenceLine(body) || !line.HasBreak()) break;
        ++lines;
        at = line.next;
    }
    int nameLine = 0;
    std::size_t nameStart = 0;
    if (at < text.size()) {
        const Line line = LineAt(text, at);
        if (IsModuleNameLine(Body(text, line)) && line.HasBreak()) {
            nameLine = ++lines;
            nameStart = at;
            at = line.next;
        }
    }
    const bool referencesFollow = at < text.size() && IsReferenceLine(Body(text, LineAt(text, at)));
    // Leading comments go into the header when reference lines follow them; otherwise they stay in
    // the code. With one comment, a VB_Name line and then references, nameLine is 2, the header
    // has 2 lines and the offset returned is that of the first reference line. References at the
    // very start need no header, hence the test on at.
    if (referencesFollow && at > 0) {
        if (nameLine) {
            sheet.firstAttributeLine = nameLine;
            ParseAttributeLanguage(sheet, text.substr(nameStart, at - nameStart));
        }
        sheet.headerLineCount = lines;
        sheet.headerText = WideString(text.substr(0, at));
        return at;
    }
    const Line first = LineAt(text, 0);
    if (!text.empty() && IsModuleNameLine(Body(text, first))) {
        // Further attribute lines are read for the language and kind, but the header takes in the
        // first line alone.
        ParseAttributeLanguage(sheet, text);
        sheet.headerLineCount = sheet.firstAttributeLine = 1;
        const std::size_t code = first.HasBreak() ? first.next : text.size();
        sheet.headerText = WideString(text.substr(0, code));
        return code;
    }
    return 0;
}

// Header, references and the text from the returned offset on make up the original text without
// gaps. A last reference line without a line break stays in the code.
std::size_t SplitModuleHeader(Sheet& sheet, std::wstring_view text) {
    sheet.referenceText = WideString();
    sheet.referenceLineCount = 0;
    std::size_t code = ParseModuleHeader(sheet, text);
    const std::size_t references = code;
    while (code < text.size()) {
        const Line line = LineAt(text, code);
        if (!IsReferenceLine(Body(text, line)) || !line.HasBreak()) break;
        ++sheet.referenceLineCount;
        code = line.next;
    }
    sheet.referenceText = WideString(text.substr(references, code - references));
    NotifySheetChanged(sheet);
    return code;
}

// The number of lines taken off in front of the code, which is the distance between a line in the
// code and the same line in the full text.
int HiddenLineCount(const Sheet& sheet) { return sheet.headerLineCount + sheet.referenceLineCount; }

// Without a name this reads, with one it writes and returns an empty text. Macros have no module
// name, and a sheet without attribute lines cannot be given one here.
WideString SheetModuleName(Sheet& sheet, std::optional<std::wstring_view> newName) {
    if (sheet.moduleKind == ModuleKind::Macro) return {};
    if (!newName && sheet.moduleNameCached) return sheet.moduleName;
    if (sheet.firstAttributeLine <= 0) return {};
    // A copy of its own, so the views below stay valid when the sheet's header text is replaced.
    const std::wstring header = sheet.headerText.Str();
    WideString found;
    ForEachHeaderLine(header, sheet.firstAttributeLine, [&](const Line& line, int) {
        const std::wstring_view body = Body(header, line);
        if (!IsModuleNameLine(body)) return true;
        std::size_t offset = 0;
        const std::wstring_view value = ValueOf(body, &offset);
        if (value.empty() || value.front() != L'"') return false;
        std::wstring name;
        std::size_t end = 1;
        for (; end < value.size(); ++end) {
            if (value[end] == L'"') {
                // A doubled quote inside the value stands for one quote, and the writing branch
                // doubles them again.
                if (end + 1 < value.size() && value[end + 1] == L'"') {
                    name += L'"';
                    ++end;
                    continue;
                }
                break;
            }
            name += value[end];
        }
        if (!newName) {
            found = WideString(name);
            sheet.moduleName = found;
            sheet.moduleNameCached = true;
            return false;
        }
        std::wstring quoted = L"\"";
        for (wchar_t c : *newName) quoted += c == L'"' ? std::wstring(L"\"\"") : std::wstring(1, c);
        quoted += L'"';
        std::wstring rewritten = header;
        // For the value "Old" with its quotes, end is 4 and five characters are replaced. Without
        // a closing quote end equals the value's size, and the minimum keeps the length inside it.
        // Anything behind the closing quote is preserved.
        rewritten.replace(line.start + offset, std::min(end + 1, value.size()), quoted);
        sheet.headerText = WideString(rewritten);
        sheet.moduleName = WideString(*newName);
        sheet.moduleNameCached = true;
        SetSheetModified(sheet, true);
        // Symbols built under the old name no longer fit.
        sheet.frame->resetSheetSymbols(sheet);
        return false;
    });
    return found;
}

namespace {

struct InstancingFlags {
    // True is the default, so a header without a MULTIUSE line counts as multi-use.
    bool multiUse = true;
    bool creatable = false, exposed = false, globalNameSpace = false;
};

constexpr const wchar_t* kInstancingAttributes[] = {L"VB_Creatable", L"VB_Exposed", L"VB_GlobalNameSpace"};

// The flags are tested in order of weight: not exposed is 0 whatever else is set, and exposed but
// not creatable is 1. An exposed and creatable class is 2 or 4, and with the global name space 3
// or 5, the higher number being multi-use.
int InstancingOf(const InstancingFlags& flags) {
    if (!flags.exposed) return 0;
    if (!flags.creatable) return 1;
    if (!flags.globalNameSpace) return flags.multiUse ? 4 : 2;
    return flags.multiUse ? 5 : 3;
}

// Replaces the value token after "=" of one header line; the comment after it too when one is given.
void ReplaceValue(std::wstring& header, const Line& line, std::wstring_view value, std::wstring_view comment) {
    const std::wstring_view body = std::wstring_view(header).substr(line.start, line.end - line.start);
    std::size_t offset = 0;
    const std::wstring_view old = ValueOf(body, &offset);
    // A line without "=" is left unchanged.
    if (!offset) return;
    std::size_t length = FirstToken(old).size();
    std::wstring replacement(value);
    if (!comment.empty()) {
        // With a comment the entire rest of the line is replaced: "MultiUse = -1  'True" becomes
        // "MultiUse = 0 'False". Without one the old token alone is replaced and a comment behind
        // it stays.
        length = old.size();
        replacement += L" ";
        replacement += comment;
    }
    header.replace(line.start + offset, length, replacement);
}

} // namespace

// Reads the instancing number without a value and writes it with one. Sheets that are neither
// ObjectModule nor Class, or that have no attribute line, give 0 and are not changed.
int SheetInstancing(Sheet& sheet, std::optional<int> value) {
    if (sheet.moduleKind != ModuleKind::ObjectModule && sheet.moduleKind != ModuleKind::Class) return 0;
    if (sheet.firstAttributeLine <= 0) return 0;
    std::wstring header = sheet.headerText.Str();
    InstancingFlags flags;
    bool changed = false;
    // The value 1 is the reset state, meaning that no MULTIUSE line was found.
    if (sheet.multiUseLine != 1) {
        ForEachHeaderLine(header, sheet.multiUseLine, [&](const Line& line, int) {
            if (value) {
                flags.multiUse = *value != 2 && *value != 3;
                ReplaceValue(header, line, flags.multiUse ? L"-1" : L"0", flags.multiUse ? L"'True" : L"'False");
                changed = true;
            } else {
                flags.multiUse = FirstToken(ValueOf(Body(header, line))) == L"-1";
            }
            return false;
        });
    } else if (value) {
        flags.multiUse = *value != 2 && *value != 3;
    }
    bool seen[3] = {};
    // The inverse of InstancingOf. The value 3, for instance, wants all three attributes True and
    // multi-use off, which maps back to 3.
    const bool wanted[3] = {value && *value != 1, value && *value != 0, value && (*value == 3 || *value == 5)};
    for (int pass = 0; pass < 3; ++pass) {
        ForEachHeaderLine(header, sheet.firstAttributeLine, [&](const Line& line, int) {
            const std::wstring_view body = Body(header, line);
            if (!EqualsIgnoringCase(AttributeName(body), kInstancingAttributes[pass])) return true;
            seen[pass] = true;
            if (value) {
                ReplaceValue(header, line, wanted[pass] ? L"True" : L"False", {});
                changed = true;
            }
            // ReplaceValue may have moved the header's characters, leaving body pointing at old
            // memory, so after writing the flag comes from wanted.
            const bool on = value ? wanted[pass] : EqualsIgnoringCase(FirstToken(ValueOf(body)), L"True");
            (pass == 0 ? flags.creatable : pass == 1 ? flags.exposed : flags.globalNameSpace) = on;
            return false;
        });
    }
    if (value) {
        for (int pass = 0; pass < 3; ++pass) {
            if (seen[pass]) continue;
            // An appended attribute needs a line of its own, so a header ending without a break
            // gets one first.
            if (!header.empty() && header.back() != L'\n' && header.back() != L'\r') header += L"\r\n";
            header += L"Attribute ";
            header += kInstancingAttributes[pass];
            header += wanted[pass] ? L" = True\r\n" : L" = False\r\n";
            // The count has to grow with the text, as HiddenLineCount is built on it.
            ++sheet.headerLineCount;
            (pass == 0 ? flags.creatable : pass == 1 ? flags.exposed : flags.globalNameSpace) = wanted[pass];
            changed = true;
        }
        if (changed) {
            sheet.headerText = WideString(header);
            SetSheetModified(sheet, true);
        }
    }
    return InstancingOf(flags);
}

WideString SheetKindName(const Sheet& sheet, const EditorFrame* frame) {
    const auto kind = static_cast<int>(sheet.moduleKind);
    if (sheet.moduleKind == ModuleKind::ObjectModule) {
        // An object type that equals the configured word is shown with its configured description;
        // without a frame, or for another word, the type word from the VERSION line is used.
        if (frame && sheet.objectTypeWord.CompareNoCase(frame->settings.objectModuleWord) == 0)
            return frame->settings.objectModuleDescription;
        return sheet.objectTypeWord;
    }
    if (!frame) {
        static constexpr const wchar_t* kPlain[] = {L"Macro", L"Module", L"Object", L"Class"};
        // The mask keeps the index within the four entries.
        return WideString(kPlain[kind & 3]);
    }
    if (sheet.moduleKind == ModuleKind::Macro) return frame->settings.macroWord;
    // The resource strings have to be numbered consecutively from Macro in the order of
    // ModuleKind, because the kind is added to the first id.
    return WideString::LoadResource(static_cast<UINT>(IdeString::Macro) + static_cast<UINT>(kind));
}

} // namespace ide
