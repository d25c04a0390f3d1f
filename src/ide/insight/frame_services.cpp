// The frame's answers to code insight: the imports of a .NET module, the engine's .NET name lists and the
// resolution of a name in a sheet's context.
#include "ide/editor/sheet.h"
#include "ide/editor/text_document.h"
#include "ide/frame/editor_frame.h"
#include "ide/frame/frame_window.h"
#include "ide/insight/code_model.h"
#include "ide/insight/frame_insight.h"
#include "ide/insight/frame_lookups.h"
#include "ide/insight/sheet_code_model.h"
#include "ide/text/line_classifier.h"
#include "ide/text/tokenizer.h"

#include "base/bstr.h"

#include "ovb/code_unit.h"

#include <cwctype>

namespace ide {
namespace {

// Turns names written in a sheet into code items, drawing on the sheet's own symbols, the frame's
// library lists and the engine's .NET name lists. CollectImports stores the Imports lines of the
// current sheet as two texts in frame.insight; GetMacroNetNames reads them to expand aliases and
// passes the plain ones to the engine, so they are only as fresh as the last collection.
// ResolveSymbol tries the local sources first and the engine last, while ResolveTypeText starts
// with the engine and hands the type it gets to ResolveSymbol. Engine answers are read as lines
// ended by CR LF.
constexpr long kNetFullName = 4101;
constexpr long kNetName = 5;
constexpr long kNetTypeText = 129;
constexpr long kListKindMask = 0xFF;
constexpr long kNamespaceList = 2;

// The lengths are compared first, so b[i] stays in range. Case is folded one character at a time.
bool SameNoCase(std::wstring_view a, std::wstring_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::towupper(a[i]) != std::towupper(b[i])) return false;
    return true;
}

bool StartsNoCase(std::wstring_view text, std::wstring_view head) {
    return text.size() >= head.size() && SameNoCase(text.substr(0, head.size()), head);
}

// Without a CR LF, find gives npos and substr takes the whole text. The result points into the
// caller's text, which has to outlive it.
std::wstring_view FirstLine(std::wstring_view text) { return text.substr(0, text.find(L"\r\n")); }

// An answer line without its kind letter: the text before its last blank.
std::wstring_view WithoutKind(std::wstring_view line) {
    // The search runs from the end because a type name may itself hold blanks: "List(Of A) X"
    // gives "List(Of A)".
    const std::size_t blank = line.rfind(L' ');
    return blank == std::wstring_view::npos ? line : line.substr(0, blank);
}

// Comes back empty when there is no code unit, no sheet or a sheet that is not .NET, so callers
// treat an empty answer as "not known".
WideString AskNetNames(EditorFrame& frame, long kind, std::wstring_view name, Sheet* sheet) {
    StringBuilder builder;
    GetMacroNetNames(frame, builder, kind, name, false, sheet);
    return builder.Detach();
}

} // namespace

// "List(Of A, B)" becomes "List`2[[full A],[full B]]"; a name that is not generic, or whose list is unbalanced,
// stays as it is. An argument the engine does not know stays as written.
std::wstring GenericTypeName(EditorFrame& frame, std::wstring_view name, Sheet* sheet) {
    const std::size_t open = name.find(L"(Of ");
    if (open == std::wstring_view::npos || name.empty() || name.back() != L')') return std::wstring(name);
    // For "List(Of A, B)" open is 4 and the size 13, which leaves 13 - 4 - 5 = 4 characters, "A,
    // B". The length cannot underflow: the name ends in ")", so that character lies behind the
    // blank of "(Of ".
    const std::wstring_view list = name.substr(open + 4, name.size() - open - 5);
    std::vector<std::wstring_view> arguments;
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i] == L'(') {
            ++depth;
        } else if (list[i] == L')') {
            // In "List(Of A)(B)" the list reads "A)(B"; its first parenthesis takes the depth to
            // -1 and the name is returned unchanged.
            if (--depth < 0) return std::wstring(name);
        } else if (list[i] == L',' && depth == 0) {
            // Only a comma at depth 0 separates arguments, so "A, List(Of B, C)" gives two of them
            // and not three.
            arguments.push_back(list.substr(start, i - start));
            start = i + 1;
        }
    }
    if (depth != 0) return std::wstring(name);
    arguments.push_back(list.substr(start));

    std::wstring result(name.substr(0, open));
    result += L'`';
    result += std::to_wstring(arguments.size());
    result += L'[';
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::wstring argument(arguments[i]);
        WideString trimmed(argument);
        trimmed.Trim();
        // The answer needs a variable of its own, because full points into its text until the end
        // of this pass.
        const WideString answer = AskNetNames(frame, kNetFullName, trimmed.View(), sheet);
        const std::wstring_view full = WithoutKind(FirstLine(answer.View()));
        if (i) result += L',';
        result += L'[';
        result += full.empty() ? trimmed.View() : full;
        result += L']';
    }
    result += L']';
    return result;
}

namespace {

// The namespace text after the keyword (or after "="), its dotted parts joined.
std::wstring DottedTail(Tokenizer& tokens) {
    // Stops at a comma, at a comment or when the tokens run out. An "=" is kept in the text, and
    // CollectImports splits there.
    std::wstring text;
    while (tokens.HasToken() && !tokens.AtComment() && tokens.Token().View() != L",") {
        text += tokens.Token().View();
        tokens.Next();
    }
    return text;
}

} // namespace

// With the line "IO=System.IO", the name "io" becomes "System.IO" and "io.File" becomes
// "System.IO.File". The first line that fits wins, and a name without an alias is returned as it
// came.
WideString MapAlias(std::wstring_view aliases, std::wstring_view name) {
    std::wstring_view rest = aliases;
    while (!rest.empty()) {
        const std::size_t end = rest.find(L"\r\n");
        const std::wstring_view line = rest.substr(0, end);
        rest = end == std::wstring_view::npos ? std::wstring_view() : rest.substr(end + 2);
        const std::size_t equals = line.find(L'=');
        // An empty alias has to be skipped, as it would match every name that begins with a dot.
        if (equals == std::wstring_view::npos || equals == 0) continue;
        const std::wstring_view alias = line.substr(0, equals);
        if (SameNoCase(name, alias)) return WideString(line.substr(equals + 1));
        // The dot must follow directly after the alias; otherwise "IOTools" would be taken for the
        // alias "IO".
        if (name.size() > alias.size() && name[alias.size()] == L'.' && StartsNoCase(name, alias))
            return WideString(std::wstring(line.substr(equals + 1)) + std::wstring(name.substr(alias.size())));
    }
    return WideString(name);
}

void CollectImports(EditorFrame& frame) {
    std::wstring aliases, plain;
    Sheet* sheet = frame.sheets.current;
    if (sheet && sheet->document) {
        TextDocument& document = *sheet->document;
        const int end = std::min(document.DeclarationsEnd(), document.count());
        for (int line = 1; line <= end; ++line) {
            TextLine* record = document.Line(line);
            if (!record || record->Kind(line, 0) != line_kind::kImports) continue;
            Tokenizer tokens;
            tokens.Init(record->Text(), kNoIndex, TokenizerMode::CutComments);
            if (!tokens.Accept(L"Imports")) continue;
            std::wstring first = DottedTail(tokens);
            const std::size_t equals = first.find(L'=');
            if (equals != std::wstring::npos) {
                // An alias with nothing on one side of the "=", as while the line is still being
                // typed, is left out.
                if (equals == 0 || equals + 1 == first.size()) continue;
                aliases += first.substr(0, equals) + L"=" + first.substr(equals + 1) + L"\r\n";
            } else if (!first.empty()) {
                plain += first + L"\r\n";
            }
        }
    }
    // Both texts are replaced even when there is no current sheet, so no imports of a former sheet
    // remain.
    frame.insight.aliasImports = WideString(aliases);
    frame.insight.plainImports = WideString(plain);
}

void GetMacroNetNames(EditorFrame& frame, StringBuilder& builder, long kindFlags, TextRef prefix, bool withoutModule,
                      Sheet* sheet) {
    // Worked out before a null sheet is replaced, so null counts as the current sheet. The
    // collected imports belong to that sheet alone; for another one the name goes to the engine
    // unmapped and without imports.
    const bool current = !sheet || sheet == frame.sheets.current;
    if (!sheet) sheet = frame.sheets.current;
    if (!frame.link.unit || !sheet || SheetLanguage(*sheet) != OVB_LANGUAGE_NET) return;
    const WideString mapped = current && !prefix.empty() ? MapAlias(frame.insight.aliasImports.View(), prefix.view())
                                                         : WideString(prefix.view());
    const wchar_t* imports = current ? frame.insight.plainImports.Text() : L"";
    const Bstr names = Bstr::adopt(CU_MacroNetNamesW(frame.link.unit, withoutModule ? L"" : sheet->name.Text(),
                                                     kindFlags, mapped.Text(), imports));
    builder.Append(names.view());
    // An unfiltered namespace list of the current sheet also gets the aliases: "IO=System.IO" adds
    // the line "IO I".
    if (!prefix.empty() || (kindFlags & kListKindMask) != kNamespaceList || !current) return;
    std::wstring_view rest = frame.insight.aliasImports.View();
    while (!rest.empty()) {
        const std::size_t end = rest.find(L"\r\n");
        const std::wstring_view line = rest.substr(0, end);
        rest = end == std::wstring_view::npos ? std::wstring_view() : rest.substr(end + 2);
        const std::size_t equals = line.find(L'=');
        if (equals == std::wstring_view::npos) continue;
        builder.Append(line.substr(0, equals));
        builder.Append(L" I\r\n");
    }
}

// The result goes to out, which is also returned; an empty item means that no source knew the
// name. Scope must not point to out, because out is cleared before scope is read.
CodeItem& ResolveSymbol(EditorFrame& frame, CodeItem& out, Sheet* sheet, TextRef name, const CodeItem* scope) {
    out = CodeItem(&frame);
    if (name.empty()) return out;
    if (!sheet) sheet = frame.sheets.current;
    const std::wstring full = GenericTypeName(frame, name.view(), sheet);

    // When the engine's setting is on, the first library list takes precedence even over the names
    // of the sheet. It is searched without a context here, and once more with one in the loop
    // below.
    if (FrameSpecial(frame, OVB_SPECIAL_GET_RESOLVE_GLOBALS_FIRST, 0) != 0 && frame.insight.libraries[0]) {
        out = frame.insight.libraries[0]->FindItem(nullptr, full, 0);
        if (!out.IsEmpty()) return out;
    }
    if (sheet && !LookupSheetName(*sheet, out, scope, full, false).IsEmpty()) return out;
    const SymbolRecord* context = sheet && sheet->moduleList ? sheet->moduleList->DefaultLastRecord() : nullptr;
    // The lists are searched from the last to the first, so on equal names the higher index wins.
    for (int i = 2; i >= 0; --i) {
        const LibraryList* list = frame.insight.libraries[static_cast<std::size_t>(i)];
        if (!list) continue;
        out = list->FindItem(context, full, 0);
        if (!out.IsEmpty()) return out;
    }
    // The engine is asked only after every local source has failed, and just the first line of its
    // answer is used.
    out = CodeItem(&frame);
    const WideString answer = AskNetNames(frame, kNetName, full, sheet);
    const std::wstring_view line = FirstLine(answer.View());
    if (!line.empty()) out.SetFromListLine(line);
    return out;
}

CodeItem& ResolveTypeText(EditorFrame& frame, CodeItem& out, TextRef name, WideString& text, const CodeItem*, int) {
    out = CodeItem(&frame);
    text = WideString();
    if (name.empty()) return out;
    const WideString answer = AskNetNames(frame, kNetTypeText, name.view(), nullptr);
    const std::wstring_view line = FirstLine(answer.View());
    if (line.empty()) return out;
    CodeItem item(&frame);
    item.SetFromListLine(line);
    // An item with global members is the answer itself, and text is then the engine's line with
    // its kind letter.
    if (!item.IsEmpty() && item.HasGlobalMembers()) {
        out = item;
        text = WideString(line);
        return out;
    }
    // Otherwise the line names the type of the symbol: for "x" and the answer "System.String X"
    // the text is "x As System.String", and out becomes the item of that type.
    const std::wstring_view type = WithoutKind(line);
    text = WideString(std::wstring(name.view()) + L" As " + std::wstring(type));
    ResolveSymbol(frame, out, nullptr, type, nullptr);
    return out;
}

// Splits at the first dot: "A.B.C" gives the head "A" and leaves "B.C" in text. Without a dot, or
// when the first dot is the last character, text stays whole and the head is empty. Test the
// result and not the head, since ".B" returns true with an empty head.
bool SplitQualifiedName(WideString& text, WideString& head) {
    const std::wstring_view view = text.View();
    const std::size_t dot = view.find(L'.');
    if (dot == std::wstring_view::npos || dot + 1 == view.size()) {
        head = WideString();
        return false;
    }
    // The view reads the buffer of text, so text is assigned last.
    head = WideString(view.substr(0, dot));
    text = WideString(view.substr(dot + 1));
    return true;
}

} // namespace ide
