// The name lists code insight and the members browser ask the frame for, one row each.
//
// Every list is made of auto-complete lines (a name, a blank, a kind letter, CR LF) from the frame's three library
// lists, the current sheet's code model and, in the .NET dialect, the engine's .NET names. The code model is brought
// up to date before each one.
#include "ide/insight/list_providers.h"

#include "ide/editor/sheet.h"
#include "ide/editor/text_document.h"
#include "ide/frame/editor_frame.h"
#include "ide/insight/code_model.h"
#include "ide/insight/frame_insight.h"
#include "ide/insight/frame_lookups.h"
#include "ide/insight/sheet_code_model.h"

#include <array>

namespace ide {
namespace {

// The type keywords, in the order the lists give them.
constexpr std::array<const wchar_t*, 21> kTypeKeywords = {
    L"Boolean", L"Byte",    L"Char",   L"Currency", L"Date",    L"Decimal", L"Double",
    L"Huge_",   L"Integer", L"Long",   L"Object",   L"PortInt", L"SByte",   L"Single",
    L"Short",   L"String",  L"UHuge_", L"UInteger", L"ULong",   L"UShort",  L"Variant",
};

// The engine's .NET name kinds the lists ask for.
constexpr long kNetTypes = 2;
constexpr long kNetCreatableTypes = 258;
constexpr long kNetNamespaces = 128;
constexpr long kNetMembers = 3;
constexpr long kNetLibraries = 0x2001;
constexpr long kNetBelowPrefix = 0x2002;

LibraryList* ProviderList(EditorFrame& frame, FrameLibrary which) {
    return frame.insight.libraries[static_cast<std::size_t>(which)];
}

// The current module's record: the context in which the running modules' types are visible.
const SymbolRecord* CurrentModule(EditorFrame& frame) {
    // Null without a current sheet, without its module list, or while the default entry has no
    // record.
    Sheet* current = frame.sheets.current;
    return current && current->moduleList ? current->moduleList->DefaultLastRecord() : nullptr;
}

// Visits the lists in a fixed order and leaves out those not made yet. Just the Running list gets
// the current module as context; the other two are visited with null.
template <class Visit> void ForEachFrameList(EditorFrame& frame, Visit visit) {
    for (FrameLibrary which : {FrameLibrary::Globals, FrameLibrary::HiddenCode, FrameLibrary::Running}) {
        if (LibraryList* list = ProviderList(frame, which))
            visit(*list, which == FrameLibrary::Running ? CurrentModule(frame) : nullptr);
    }
}

bool IsNet(const ListRequest& request) { return request.sheet && SheetLanguage(*request.sheet) == kNetLanguage; }

// Removes the first line that is exactly `line` (with its CR LF).
void RemoveFirstLine(StringBuilder& builder, std::wstring_view line) {
    // Works on a copy, since the builder is emptied and refilled when the line is found. Comparing
    // at line starts with the CR LF included keeps "LSet A" from matching inside "XLSet A" or
    // "LSet AB".
    std::wstring text(builder.View());
    const std::wstring whole = std::wstring(line) + L"\r\n";
    for (std::size_t at = 0; at < text.size();) {
        if (text.compare(at, whole.size(), whole) == 0) {
            text.erase(at, whole.size());
            builder.Reset();
            builder.Append(text);
            return;
        }
        const std::size_t end = text.find(L"\r\n", at);
        if (end == std::wstring::npos) return;
        at = end + 2;
    }
}

void AppendTypeKeywords(const ListRequest& request) {
    for (const wchar_t* keyword : kTypeKeywords) {
        // The frame decides which keywords apply here; ProvideStatementNames adds the same table
        // without this test in the .NET dialect.
        if (!request.frame.isKeyword(keyword)) continue;
        request.builder.Append(keyword);
        request.builder.Append(L" G\r\n");
    }
}

// Turns "count total" with the letter B into the lines "count B" and "total B". Runs of blanks and
// blanks at the end add no line.
void AppendWordsAs(StringBuilder& builder, std::wstring_view words, std::wstring_view letter) {
    std::size_t at = 0;
    while (at < words.size()) {
        while (at < words.size() && words[at] == L' ') ++at;
        std::size_t end = at;
        while (end < words.size() && words[end] != L' ') ++end;
        if (end > at) {
            builder.Append(words.substr(at, end - at));
            builder.AppendChar(L' ');
            builder.Append(letter);
            builder.Append(L"\r\n");
        }
        at = end;
    }
}

void ProvideStatementNames(ListRequest& request) {
    ForEachFrameList(request.frame, [&](LibraryList& list, const SymbolRecord* context) {
        list.ListNames(request.builder, context, 0);
    });
    if (request.sheet) AppendSheetCompletion(*request.sheet, request.builder, false, false);
    if (!IsNet(request)) {
        RemoveFirstLine(request.builder, L"LSet A");
        RemoveFirstLine(request.builder, L"RSet A");
    } else {
        for (const wchar_t* keyword : kTypeKeywords) {
            request.builder.Append(keyword);
            request.builder.Append(L" G\r\n");
        }
        for (long kind : {kNetTypes, kNetNamespaces, kNetMembers})
            GetMacroNetNames(request.frame, request.builder, kind, L"", false, request.sheet);
        // The keyword table has already given "Date G", so a "Date A" line would name Date twice.
        RemoveFirstLine(request.builder, L"Date A");
    }
    // Must come before the next line, which reads the localNamesText that this call brings up to
    // date.
    if (request.sheet) RebuildSheetNameSet(request.frame, *request.sheet, false);
    AppendWordsAs(request.builder, request.frame.insight.localNamesText.View(), L"B");
}

// Mode 0 alone adds the type keywords. In the .NET dialect mode 2 asks the engine for creatable
// types, the other modes for types in general.
void ProvideTypeNames(ListRequest& request) {
    ForEachFrameList(request.frame, [&](LibraryList& list, const SymbolRecord* context) {
        list.ListTypeNames(request.builder, context, request.mode, false);
    });
    if (request.sheet) AppendSheetMembers(*request.sheet, request.builder, nullptr, request.mode, false);
    if (request.mode == 0) AppendTypeKeywords(request);
    if (IsNet(request))
        GetMacroNetNames(request.frame, request.builder, request.mode == 2 ? kNetCreatableTypes : kNetTypes, L"", false,
                         request.sheet);
}

void ProvideLocalNames(ListRequest& request) {
    request.builder.Append(L"All G\r\n");
    if (request.sheet) RebuildSheetNameSet(request.frame, *request.sheet, false);
    AppendWordsAs(request.builder, request.frame.insight.localNamesText.View(), L"B");
}

void ProvideExitTargets(ListRequest& request) {
    request.builder.Append(L"All G\r\n");
    if (request.sheet && request.sheet->document)
        request.builder.Append(ExitTargets(request.frame, *request.sheet->document));
}

// Writes nothing to the builder: the result is the frame's keyword set, and LoadMacroKeywords
// returns at once while that set exists.
void ProvideMacroKeywords(ListRequest& request) { LoadMacroKeywords(request.frame); }

void ProvideLibraryNames(ListRequest& request) {
    ForEachFrameList(request.frame, [&](LibraryList& list, const SymbolRecord* context) {
        list.ListLibraryNames(request.builder, context);
    });
    if (request.sheet) FillSheetLibraryTree(*request.sheet, request.builder, nullptr, false);
    // Gathered apart so that the rewriting below cannot touch lines already in the request's
    // builder.
    StringBuilder net;
    GetMacroNetNames(request.frame, net, kNetNamespaces, L"", false, request.sheet);
    std::wstring lines(net.View());
    // Turns "System B" into "System." and goes on at + 3, which skips the ".", CR and LF and lands
    // on the next line.
    for (std::size_t at = lines.find(L" B\r\n"); at != std::wstring::npos; at = lines.find(L" B\r\n", at + 3))
        lines.replace(at, 2, L".");
    request.builder.Append(lines);
}

void ProvideLibraryCombo(ListRequest& request) {
    if (!request.combo) return;
    ForEachFrameList(request.frame, [&](LibraryList& list, const SymbolRecord*) { list.FillCombo(request.combo); });
    if (request.sheet) FillSheetLibraryCombo(*request.sheet, request.combo, false);
    if (!IsNet(request)) return;
    StringBuilder net;
    GetMacroNetNames(request.frame, net, kNetLibraries, L"", false, request.sheet);
    std::wstring_view rest = net.View();
    while (!rest.empty()) {
        const std::size_t end = rest.find(L"\r\n");
        std::wstring_view line = rest.substr(0, end);
        // Cuts the blank and the kind letter, so "System B" becomes "System"; the size test keeps
        // at least one character of the name.
        if (line.size() > 2 && line[line.size() - 2] == L' ') line.remove_suffix(2);
        if (!line.empty()) {
            // The messages need text that ends in NUL, which a view into the list does not give.
            const std::wstring name(line);
            // A start of -1 searches the whole box, so a library already added by FillCombo keeps
            // its item with the entry pointer. Items added here are given no such pointer.
            if (SendMessageW(request.combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                             reinterpret_cast<LPARAM>(name.c_str())) == CB_ERR)
                SendMessageW(request.combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
        }
        // Has to leave before the removal: npos + 2 wraps round to 1, and the loop would go on
        // through the last line one character at a time.
        if (end == std::wstring_view::npos) break;
        rest.remove_prefix(end + 2);
    }
}

// The one provider that reads request.prefix.
void ProvideNetNamesBelow(ListRequest& request) {
    GetMacroNetNames(request.frame, request.builder, kNetBelowPrefix, request.prefix, false, request.sheet);
}

struct ListProviderRow {
    ListProvider provider;
    void (*fill)(ListRequest&);
};

// ProvideList looks for the matching row from the top, so the order of the rows is free, but a
// provider without a row adds nothing and gives no sign of it.
constexpr ListProviderRow kListProviders[] = {
    {ListProvider::StatementNames, ProvideStatementNames}, // auto-complete at statement start
    {ListProvider::TypeNames, ProvideTypeNames},           // after "As", "New", "Is", "Of"
    {ListProvider::LocalNames, ProvideLocalNames},         // inside a procedure
    {ListProvider::ExitTargets, ProvideExitTargets},       // after "Exit"
    {ListProvider::MacroKeywords, ProvideMacroKeywords},   // keyword colouring
    {ListProvider::LibraryNames, ProvideLibraryNames},     // the lists of libraries
    {ListProvider::LibraryCombo, ProvideLibraryCombo},     // the members browser's library list
    {ListProvider::NetNamesBelow, ProvideNetNamesBelow},   // the .NET names below a prefix
};

} // namespace

// Refreshes the code model first, so the current sheet and the lists are read in their new state.
// The chosen sheet is written back into the request and can still be null, which is why the
// providers test it.
void ProvideList(ListProvider provider, ListRequest& request) {
    RefreshCodeInsight(request.frame);
    if (!request.sheet) request.sheet = request.frame.sheets.current;
    for (const ListProviderRow& row : kListProviders) {
        if (row.provider != provider) continue;
        row.fill(request);
        return;
    }
}

} // namespace ide
