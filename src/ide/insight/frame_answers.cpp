// The frame's answers to what a code editor asks while the user types: which lists fit, what an expression stands
// for, and the prototype of a call. Each question is answered from the lookups and list providers of the frame's
// code navigation; the editor only shapes what comes back.
#include "ide/editor/sheet.h"
#include "ide/editor/text_document.h"
#include "ide/frame/editor_frame.h"
#include "ide/insight/code_model.h"
#include "ide/insight/frame_insight.h"
#include "ide/insight/frame_lookups.h"
#include "ide/insight/list_providers.h"
#include "ide/insight/sheet_code_model.h"

namespace ide {
namespace {

// The name-list modes of a member request (the low bits) and what they stand for.
constexpr int kEventMembers = 1;
// Only the low four bits choose the kind, so a mode such as 0x11 still asks for events: 0x11 & 0xF
// is 1. Code that tests for a kind has to mask first, while the full mode is what is passed on.
constexpr int kMemberKindMask = 0xF;

void AppendBuilt(std::wstring& list, const StringBuilder& builder) { list += builder.View(); }

// The members of an item: its record's member lines, the events of a record, or the engine's .NET names.
void AppendItemMembers(EditorFrame& frame, const CodeItem& item, int mode, StringBuilder& builder) {
    // Each event line must end in CR LF to be listed; the loop stops at text without one. The name
    // is what stands before the first space or parenthesis, so "Click(X As Long)" becomes "Click
    // D", and a line with neither is taken whole.
    if (item.record && (mode & kMemberKindMask) == kEventMembers) {
        std::wstring_view events = item.record->events.View();
        while (!events.empty()) {
            const std::size_t end = events.find(L"\r\n");
            if (end == std::wstring_view::npos) break;
            const std::wstring_view line = events.substr(0, end);
            const std::size_t nameEnd = line.find_first_of(L" (");
            builder.Append(line.substr(0, nameEnd));
            builder.Append(L" D\r\n");
            events.remove_prefix(end + 2);
        }
        // An events request ends here even when the record has no events, so it never falls
        // through to the members or the .NET names.
        return;
    }
    // A record that is neither defined in source nor resolved to a type has no lines of its own to
    // give and goes on to the engine request below.
    if (item.record && (item.record->IsDefinedInSource() || item.record->resolvedType)) {
        item.record->MemberListText(builder, mode);
        return;
    }
    WideString name;
    // NetNamesRequest both fills the name and returns the kind flags. Zero flags mean there is
    // nothing to ask, and the builder stays as it was.
    const long flags = NetNamesRequest(frame, item, mode, name);
    if (flags != 0) GetMacroNetNames(frame, builder, flags, name, false, nullptr);
}

// One lookup serves two questions, so both items are kept: yielded for the value of the
// expression, out for what the expression names. An empty declaration is what tells callers that
// out is the named item itself.
struct ResolvedPath {
    CodeItem out;
    CodeItem yielded;
    WideString declaration;
    bool resolved = false;
};

// Callers must test resolved before they read the items, because the result is handed back after a
// failed lookup too.
ResolvedPath Resolve(EditorFrame& frame, std::wstring_view expression) {
    ResolvedPath path{CodeItem(&frame), CodeItem(&frame)};
    path.resolved = ResolveMemberPath(frame, path.out, path.declaration, path.yielded, expression);
    return path;
}

} // namespace

int EditorFrame::insightLanguage() { return CurrentLanguage(*this); }

WideString EditorFrame::comboName(bool procedure) {
    return ComboSelectionText(*this, procedure ? windows.procedureCombo : windows.objectCombo, -1);
}

// Every kind writes to a local builder that is appended once at the end, so text already in the
// list is kept. The kinds that bypass ProvideList bring the code model up to date here, before
// they read from it.
void EditorFrame::appendInsightList(Sheet& sheet, InsightList kind, int mode, std::wstring_view prefix,
                                    std::wstring& list) {
    StringBuilder builder;
    ListRequest request{*this, &sheet, mode, prefix, builder};
    switch (kind) {
    case InsightList::Names: ProvideList(ListProvider::StatementNames, request); break;
    case InsightList::TypeNames: ProvideList(ListProvider::TypeNames, request); break;
    case InsightList::NetNames:
        RefreshCodeInsight(*this);
        // For this kind the mode is handed on as the engine's kind flags and the prefix as the
        // name to complete.
        GetMacroNetNames(*this, builder, mode, prefix, false, &sheet);
        break;
    case InsightList::ExitTargets: ProvideList(ListProvider::ExitTargets, request); break;
    case InsightList::SheetWords:
        RefreshCodeInsight(*this);
        AppendSheetWords(sheet, builder);
        break;
    case InsightList::SheetMembers:
        RefreshCodeInsight(*this);
        AppendSheetMembers(sheet, builder, nullptr, mode, false);
        break;
    }
    AppendBuilt(list, builder);
}

// False means that no library of this name was found and the list is untouched. A library that is
// found but adds no lines still answers true, so the result doesn't say whether text was added.
bool EditorFrame::appendLibraryList(Sheet&, std::wstring_view library, int mode, std::wstring& list) {
    LibraryEntry* entry = FindLibraryEntry(*this, nullptr, library, nullptr);
    if (!entry) return false;
    StringBuilder builder;
    // Mode 0 gives plain names, other modes give record lines: mode 1 passes 0 to
    // AppendRecordLines, and mode 2 or above passes 1.
    if (mode == 0)
        entry->ListNames(builder, 0);
    else
        entry->AppendRecordLines(builder, mode == 1 ? 0 : 1, false);
    AppendBuilt(list, builder);
    return true;
}

// A failed lookup returns the default answer. Otherwise the value side (typed) and the name side
// (names) are judged separately, and the constants of a side are asked for only once its item is
// known not to be empty.
MemberPath EditorFrame::resolveMemberPath(Sheet&, std::wstring_view expression) {
    const ResolvedPath path = Resolve(*this, expression);
    MemberPath answer;
    if (!path.resolved) return answer;
    answer.typed = !path.yielded.IsEmpty();
    answer.valueHasConstants = answer.typed && path.yielded.HasConstantMembers();
    // Without a declaration the expression names the item itself: a type, an enumeration, a namespace.
    answer.names = !path.out.IsEmpty() && path.declaration.IsEmpty();
    answer.typeHasConstants = answer.names && path.out.HasConstantMembers();
    answer.declaration = path.declaration;
    return answer;
}

// Here ofValue picks the side that resolveMemberPath reports: true for the members of the value's
// type, false for those of the named item. An unresolved path or an empty item leaves the list
// unchanged.
void EditorFrame::appendMembers(Sheet&, std::wstring_view expression, bool ofValue, int mode, std::wstring& list) {
    const ResolvedPath path = Resolve(*this, expression);
    if (!path.resolved) return;
    const CodeItem& item = ofValue ? path.yielded : path.out;
    if (item.IsEmpty()) return;
    StringBuilder builder;
    AppendItemMembers(*this, item, mode, builder);
    AppendBuilt(list, builder);
}

TypeFacts EditorFrame::resolveType(Sheet& sheet, std::wstring_view typeName) {
    RefreshCodeInsight(*this);
    CodeItem item(this);
    ResolveSymbol(*this, item, &sheet, typeName, nullptr);
    TypeFacts facts;
    // The other facts depend on this one, so an unknown type name reports false for all three.
    facts.resolved = !item.IsEmpty();
    facts.isObject = facts.resolved && item.Name() == L"Object";
    facts.hasConstants = facts.resolved && item.HasConstantMembers();
    return facts;
}

// The name is looked up in the given sheet, whereas appendMembers ignores its sheet argument and
// resolves through the frame alone.
void EditorFrame::appendTypeMembers(Sheet& sheet, std::wstring_view typeName, int mode, std::wstring& list) {
    RefreshCodeInsight(*this);
    CodeItem item(this);
    ResolveSymbol(*this, item, &sheet, typeName, nullptr);
    if (item.IsEmpty()) return;
    StringBuilder builder;
    AppendItemMembers(*this, item, mode, builder);
    AppendBuilt(list, builder);
}

// Only the declaration is wanted; owner and yielded are there because the lookup has to fill them,
// and both are dropped.
WideString EditorFrame::ownPrototype(Sheet& sheet, std::wstring_view name) {
    RefreshCodeInsight(*this);
    CodeItem owner(this), yielded(this);
    WideString declaration;
    LookupSheetMember(sheet, owner, nullptr, name, declaration, yielded, false);
    return declaration;
}

// Gives two different texts: for a generic type its own name without the namespace, otherwise the
// prototype of its constructor, looked up as the member "New". An unknown type, or one without a
// "New", gives an empty string.
WideString EditorFrame::typePrototype(Sheet& sheet, std::wstring_view name, bool generic) {
    RefreshCodeInsight(*this);
    std::wstring_view typeName = name;
    // One trailing star is a mark on the name and not part of it, so "List*" is looked up as
    // "List". Without the generic flag a star stays in the name.
    if (generic && typeName.ends_with(L'*')) typeName.remove_suffix(1);
    CodeItem item(this);
    ResolveSymbol(*this, item, &sheet, typeName, nullptr);
    if (item.IsEmpty()) return WideString();
    if (generic) {
        const WideString full = item.QualifiedName();
        // The last dot counts: "A.B.List" gives "List", and a name without a dot comes back whole.
        const std::size_t dot = full.View().rfind(L'.');
        return dot == std::wstring_view::npos ? full : WideString(full.View().substr(dot + 1));
    }
    CodeItem constructed(this);
    WideString prototype;
    if (!ResolveCodeItem(item, L"New", constructed, &prototype, true, 0)) return WideString();
    return prototype;
}

} // namespace ide
