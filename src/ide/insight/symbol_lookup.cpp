// What a name and a dotted expression of the current sheet stand for.
//
// A name is looked for where the module sees it: its declaration at the caret, the sheets it uses, the engine's .NET
// names, the sheet's own members, then the frame's library lists. A dotted expression is walked part by part: the
// first part as a library or a symbol, each further part as a member of what the part before yields. Before any of
// it the frame's code model is brought up to date, which costs nothing while nothing changed.
#include "ide/editor/sheet.h"
#include "ide/editor/text_document.h"
#include "ide/frame/editor_frame.h"
#include "ide/frame/frame_window.h"
#include "ide/frame/host_sink.h"
#include "ide/insight/code_model.h"
#include "ide/insight/frame_insight.h"
#include "ide/insight/frame_lookups.h"
#include "ide/insight/sheet_code_model.h"

#include "ovb/code_unit.h"

#include <vector>

namespace ide {
namespace {

// The module whose types the frame's second list holds: the host's hidden code.
constexpr std::wstring_view kHiddenCodeModule = L"*xHiddenCode*";

LibraryList*& FrameList(EditorFrame& frame, FrameLibrary which) {
    return frame.insight.libraries[static_cast<std::size_t>(which)];
}

Sheet* SheetOfRecord(const SymbolRecord* record) {
    return record && record->entry && record->entry->list ? record->entry->list->sheet : nullptr;
}

// The context a lookup in the frame's lists runs in: the item's record, the current module for no item or an item
// without record and name, none for an item known only by name.
const SymbolRecord* LookupContext(EditorFrame& frame, const CodeItem* item) {
    if (item && item->record) return item->record;
    if (item && !item->name.IsEmpty()) return nullptr;
    Sheet* current = frame.sheets.current;
    return current && current->moduleList ? current->moduleList->DefaultLastRecord() : nullptr;
}

// A name asked of a library list: first as a member of its global records (the built-in routines and constants, the
// members of extensions), then as a record of that name.
bool LookupInList(EditorFrame& frame, const LibraryList* list, const SymbolRecord* context, TextRef name, CodeItem& out,
                  WideString& declaration, CodeItem& yielded) {
    if (!list) return false;
    for (LibraryEntry* entry = list->first; entry; entry = entry->next) {
        if (!entry->IsVisibleIn(context)) continue;
        for (SymbolRecord* record = entry->first; record; record = record->next) {
            if (!record->HasGlobalMembers() || !record->IsVisibleIn(context)) continue;
            CodeItem type(&frame);
            WideString prototype;
            if (!record->ResolveMember(name, type, &prototype, true, -1) || prototype.IsEmpty()) continue;
            out.SetRecord(record);
            declaration = prototype;
            yielded = type;
            return true;
        }
    }
    const CodeItem found = list->Lookup(context, name);
    if (!found.IsEmpty() && out.IsEmpty()) out = found;
    return false;
}

// The engine's answer for a .NET name, when it gives a declaration text.
bool LookupNetName(EditorFrame& frame, TextRef name, const CodeItem* context, WideString& declaration,
                   CodeItem& yielded) {
    ResolveTypeText(frame, yielded, name, declaration, context, 0);
    return !declaration.IsEmpty();
}

std::vector<std::wstring_view> SplitParts(std::wstring_view expression) {
    std::vector<std::wstring_view> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= expression.size(); ++i) {
        if (i < expression.size() && expression[i] != L'.') continue;
        parts.push_back(expression.substr(start, i - start));
        start = i + 1;
    }
    return parts;
}

std::wstring JoinParts(const std::vector<std::wstring_view>& parts, std::size_t from, std::size_t to) {
    std::wstring text;
    for (std::size_t i = from; i < to; ++i) {
        if (i > from) text += L'.';
        text += parts[i];
    }
    return text;
}

bool ResolvesToSomething(const CodeItem& item) { return item.record || !item.name.IsEmpty(); }

} // namespace

void RefreshCodeInsight(EditorFrame& frame) {
    const bool local = !frame.state.remote && frame.link.unit;
    if (local) CU_LoadHiddenCode(frame.link.unit);
    LoadMacroKeywords(frame);

    for (FrameLibrary which : {FrameLibrary::Globals, FrameLibrary::HiddenCode, FrameLibrary::Running}) {
        LibraryList*& list = FrameList(frame, which);
        if (!list) list = new LibraryList(&frame, nullptr, nullptr);
    }
    // The globals of the current sheet's project, and the types the hidden code references.
    Sheet* current = frame.sheets.current;
    FrameList(frame, FrameLibrary::Globals)->SetName(current ? ScopePrefix(current->name.View()) : std::wstring_view());
    FrameList(frame, FrameLibrary::HiddenCode)->SetName(kHiddenCodeModule);
    if (!FrameList(frame, FrameLibrary::Globals)->HasEntries()) FrameList(frame, FrameLibrary::Globals)->Build(false);
    if (!FrameList(frame, FrameLibrary::HiddenCode)->HasEntries())
        FrameList(frame, FrameLibrary::HiddenCode)->Build(true);
    if (!FrameList(frame, FrameLibrary::Running)->HasEntries())
        FrameList(frame, FrameLibrary::Running)->AddDefaultEntry();

    // The sheet's references and its own code model.
    if (current) BuildSheetSymbols(*current);
}

void ClearFrameLibraries(EditorFrame& frame, bool running) {
    for (FrameLibrary which : {FrameLibrary::Globals, FrameLibrary::HiddenCode, FrameLibrary::Running}) {
        if (which == FrameLibrary::Running && !running) continue;
        if (LibraryList* list = FrameList(frame, which)) list->Clear();
    }
}

void FreeFrameLibraries(EditorFrame& frame) {
    for (LibraryList*& list : frame.insight.libraries) {
        delete list;
        list = nullptr;
    }
}

CodeItem& LookupSymbolItem(EditorFrame& frame, CodeItem& out, const CodeItem* context, TextRef name,
                           WideString& declaration, CodeItem& yielded, Sheet* sheet) {
    out = CodeItem(&frame);
    yielded = CodeItem(&frame);
    declaration = WideString();
    if (name.empty()) return out;
    if (!sheet) sheet = SheetOfRecord(context ? context->record : nullptr);
    if (!sheet) sheet = frame.sheets.current;

    if (sheet && sheet == frame.sheets.current) {
        FindDeclaration(*sheet, yielded, name, declaration, context);
        if (!declaration.IsEmpty()) {
            if (SymbolRecord* module = SheetModuleRecord(*sheet)) out.SetRecord(module);
            return out;
        }
        LookupInUsedSheets(*sheet, out, context, name, declaration, yielded);
        if (!declaration.IsEmpty()) return out;
        out = CodeItem(&frame);
        if (LookupNetName(frame, name, context, declaration, yielded)) return out;
    }
    if (sheet) {
        LookupSheetMember(*sheet, out, context, name, declaration, yielded, false);
        if (!declaration.IsEmpty()) return out;
    }
    out = CodeItem(&frame);
    yielded = CodeItem(&frame);
    const LibraryList* globals = frame.insight.libraries[static_cast<std::size_t>(FrameLibrary::Globals)];
    const bool netFirst = FrameSpecial(frame, OVB_SPECIAL_GET_RESOLVE_GLOBALS_FIRST, 0) != 0;
    if (netFirst) {
        if (LookupInList(frame, globals, nullptr, name, out, declaration, yielded)) return out;
        if (LookupNetName(frame, name, context, declaration, yielded)) return out;
    }
    const SymbolRecord* scope = LookupContext(frame, context);
    for (FrameLibrary which : {FrameLibrary::Running, FrameLibrary::HiddenCode}) {
        if (LookupInList(frame, frame.insight.libraries[static_cast<std::size_t>(which)], scope, name, out, declaration,
                         yielded))
            return out;
    }
    if (LookupInList(frame, globals, nullptr, name, out, declaration, yielded)) return out;
    LookupNetName(frame, name, context, declaration, yielded);
    return out;
}

void MapObjectTypeThroughHost(EditorFrame& frame, const CodeItem& item, WideString& declaration, CodeItem& yielded) {
    if (item.IsEmpty()) return;
    const std::wstring_view text = declaration.View();
    const std::size_t lastBlank = text.rfind(L' ');
    if (lastBlank == std::wstring_view::npos) return;
    const std::wstring_view lastWord = text.substr(lastBlank + 1);
    WideString typeName;
    if (!yielded.IsEmpty()) {
        typeName = yielded.QualifiedName();
    } else {
        if (WideString(lastWord).CompareNoCase(L"Object") != 0) return;
        typeName = WideString(lastWord);
    }
    const std::size_t parameters = text.find(L" (");
    const std::wstring_view shown = text.substr(0, parameters);
    const WideString answer = HostMemberType(frame, item.QualifiedName().View(), shown, typeName.View());
    if (answer.IsEmpty() || answer == typeName.View()) return;
    CodeItem mapped(&frame);
    ResolveSymbol(frame, mapped, nullptr, answer, nullptr);
    if (!ResolvesToSomething(mapped)) return;
    yielded = mapped;
    declaration = WideString(std::wstring(text.substr(0, lastBlank + 1)) + answer.Str());
}

bool ResolveMemberPath(EditorFrame& frame, CodeItem& out, WideString& declaration, CodeItem& yielded,
                       TextRef expressionText) {
    out = CodeItem(&frame);
    yielded = CodeItem(&frame);
    declaration = WideString();
    if (expressionText.empty()) return false;
    RefreshCodeInsight(frame);

    // A leading "." continues the With at the caret.
    const std::wstring expression = ContinueWithExpression(frame, expressionText.view()).Str();
    if (expression.empty()) return false;
    const std::vector<std::wstring_view> parts = SplitParts(expression);
    std::size_t next = 1;
    bool namespacePath = false;
    CodeItem current(&frame); // what the next part is a member of

    if (LibraryEntry* library = FindLibraryEntry(frame, nullptr, parts[0], nullptr)) {
        if (parts.size() < 2) return false;
        out = library->FindRecord(LookupContext(frame, nullptr), parts[1], false);
        if (out.IsEmpty()) return false;
        current = out;
        next = 2;
    } else {
        LookupSymbolItem(frame, out, nullptr, parts[0], declaration, yielded, nullptr);
        if (declaration.IsEmpty()) {
            if (parts.size() == 1) {
                ResolveSymbol(frame, out, nullptr, parts[0], nullptr);
                yielded = CodeItem(&frame);
                return ResolvesToSomething(out);
            }
            if (InsightLanguage(&frame) != kNetLanguage) return false;
            // A namespace path: the parts are joined until the engine knows the name.
            out = CodeItem(&frame);
            while (next <= parts.size()) {
                ResolveSymbol(frame, out, nullptr, JoinParts(parts, 0, next), nullptr);
                if (!out.IsEmpty()) break;
                ++next;
            }
            if (out.IsEmpty()) return false;
            current = out;
            namespacePath = true;
        } else {
            MapObjectTypeThroughHost(frame, out, declaration, yielded);
            current = yielded;
        }
    }

    for (std::size_t i = next; i < parts.size(); ++i) {
        if (current.IsEmpty()) return false;
        CodeItem member(&frame);
        WideString prototype;
        const bool last = i + 1 == parts.size();
        const int mode = namespacePath && i == next ? 2 : -1;
        if (!ResolveCodeItem(current, parts[i], member, &prototype, last, mode)) return false;
        out = current;
        declaration = prototype;
        yielded = member;
        MapObjectTypeThroughHost(frame, out, declaration, yielded);
        current = yielded;
    }
    return true;
}

} // namespace ide
