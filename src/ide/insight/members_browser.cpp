// The members browser's panes: the library and data-type combos, the member path, the help string and the text
// that Paste inserts.
#include "ide/insight/members_browser.h"

#include "ide/controls/combo_list.h"
#include "ide/controls/wnd.h"
#include "ide/editor/sheet.h"
#include "ide/editor/text_area_client.h"
#include "ide/frame/editor_frame.h"
#include "ide/frame/frame_window.h"
#include "ide/insight/frame_lookups.h"
#include "ide/text/string_builder.h"

#include "base/bstr.h"

#include "ovb/automation/type_queries.h"
#include "ovb/code_unit.h"

#include <cwctype>
#include <string>

namespace ide {

namespace {

// BrowserCommand accepts this id alone and sends the frame kFrameHelpCommand in its place.
constexpr int kHelpCommand = 389;
constexpr int kFrameHelpCommand = 391;
constexpr long kNetTypeNames = 0x2002;

HWND Item(HWND dialog, int id) { return GetDlgItem(dialog, id); }

std::wstring ItemText(HWND dialog, int id) { return Wnd{dialog}.GetDlgItemText(id).Str(); }

// Compares character by character after towupper, so the result follows the C locale. The length
// test keeps the index valid for both texts.
bool SameNoCase(std::wstring_view a, std::wstring_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::towupper(a[i]) != std::towupper(b[i])) return false;
    return true;
}

// A text shorter than the prefix is simply no match, as substr stops at the end. Case counts.
bool StartsWith(std::wstring_view text, std::wstring_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// Gives GUID_NULL for a null type or a failed call. Callers must rule that value out before they
// compare, or two types without a GUID would count as the same. The GUID is copied before the
// attributes are released, since they belong to the type.
GUID TypeGuid(ITypeInfo* type) {
    GUID guid = GUID_NULL;
    TYPEATTR* attributes = nullptr;
    if (type && SUCCEEDED(type->GetTypeAttr(&attributes)) && attributes) {
        guid = attributes->guid;
        type->ReleaseTypeAttr(attributes);
    }
    return guid;
}

// Whether a list stands for "(All Libraries)" when its default entry is chosen.
bool IsFrameDefaultEntry(const EditorFrame& frame, const LibraryEntry* entry) {
    // A default entry has no name and is the first of its list. A named entry is refused at once,
    // and the rest looks for a list that starts with this very entry.
    if (!entry || !entry->name.IsEmpty()) return false;
    for (const LibraryList* list : frame.insight.libraries)
        if (list && list->first == entry) return true;
    if (const Sheet* current = frame.sheets.current)
        if (current->referencesList && current->referencesList->first == entry) return true;
    for (const Sheet* sheet = frame.sheets.first; sheet; sheet = sheet->next)
        if (sheet->moduleList && sheet->moduleList->first == entry) return true;
    // Tests the current sheet on its own, whether or not the loop above met it.
    const Sheet* current = frame.sheets.current;
    return current && current->moduleList && current->moduleList->first == entry;
}

// Adds the classes of the frame's libraries and of the current sheet's references and modules.
// Lists that do not exist are skipped, and BrowserAddClass leaves out types that are already
// there.
void FillAllLibraries(EditorFrame& frame, HWND dialog) {
    auto fill = [dialog](LibraryList* list) {
        if (!list) return;
        for (LibraryEntry* entry = list->first; entry; entry = entry->next) FillClassCombo(*entry, dialog, false);
    };
    for (LibraryList* list : frame.insight.libraries) fill(list);
    if (Sheet* current = frame.sheets.current) {
        fill(current->referencesList);
        fill(current->moduleList);
    }
}

void AddNetTypeNames(EditorFrame& frame, HWND dialog, TextRef nameSpace) {
    StringBuilder lines;
    GetMacroNetNames(frame, lines, kNetTypeNames, nameSpace, false, nullptr);
    std::wstring_view rest = lines.View();
    while (!rest.empty()) {
        std::size_t end = rest.find_first_of(L"\r\n");
        if (end == std::wstring_view::npos) end = rest.size();
        // The null record tells BrowserClassItem to build the item from the text and the selected
        // library name. Empty lines are passed over.
        if (end > 0) BrowserAddClassItem(dialog, std::wstring(rest.substr(0, end)).c_str(), nullptr);
        rest.remove_prefix(end);
        while (!rest.empty() && (rest.front() == L'\r' || rest.front() == L'\n')) rest.remove_prefix(1);
    }
}

// One parameter line of the parameter list as it is pasted.
std::wstring PastedParameter(std::wstring_view line) {
    // "ByVal Index As Long" gives "_Index", "Optional ByVal Count As Long" gives "Count:=_", and a
    // ParamArray gives "...". The underscore marks the place still to be filled in.
    if (StartsWith(line, L"ParamArray ")) return L"...";
    bool optional = false;
    // Optional stands before ByVal or ByRef, so it has to be taken off first; 9 and 6 are the
    // lengths of the words with their blank.
    if (StartsWith(line, L"Optional ")) {
        optional = true;
        line.remove_prefix(9);
    }
    if (StartsWith(line, L"ByVal ") || StartsWith(line, L"ByRef ")) line.remove_prefix(6);
    // A parameter without a blank has no type; npos then takes the whole line as the name.
    const std::size_t blank = line.find(L' ');
    const std::wstring name(line.substr(0, blank));
    return optional ? name + L":=_" : L"_" + name;
}

} // namespace

// The state has a library list of its own. The default entry added here is the first of that list,
// and BrowserSelectLibrary uses it to stand for all libraries.
BrowserState::BrowserState(EditorFrame* frame, TextRef expression, bool blankLine, TextRef pasteText, bool pasteAllowed)
    : frame(frame), list(frame, nullptr, L""), expression(expression.view()), blankLine(blankLine),
      pasteText(pasteText.view()), pasteAllowed(pasteAllowed ? 1 : 0), browsedType(frame), memberType(frame),
      valueType(frame) {
    list.AddDefaultEntry();
}

// The state owns one reference each to the help library and to object, and gives both back here
// after the visits are dropped.
BrowserState::~BrowserState() {
    visits.clear();
    SetHelpLibrary(nullptr);
    if (object) object->Release();
}

// Takes over the caller's reference without adding one, and releases the one held before. A caller
// must hand in a reference of its own, even for the same library; null just clears it.
void BrowserState::SetHelpLibrary(ITypeLib* library) {
    if (helpLibrary) helpLibrary->Release();
    helpLibrary = library;
}

BrowserWindow::BrowserWindow(HWND dialog) : dialog(dialog) { ToolbarMessage(); }

UINT BrowserWindow::ToolbarMessage() {
    // Windows gives the same number for the same string throughout the session, so windows that
    // register this text agree on the message. The static asks once per process.
    static const UINT message = RegisterWindowMessageW(L"OrvalexToolbar.9");
    return message;
}

// The pointer is null until the dialog has stored its state, so callers test the result.
BrowserState* BrowserGetState(HWND dialog) {
    return reinterpret_cast<BrowserState*>(GetWindowLongPtrW(dialog, DWLP_USER));
}

// A text already in the combo is not added again, and its first entry stays. The entry pointer
// travels as item data; a null one leaves just the text to go by.
void BrowserAddLibraryItem(HWND dialog, const wchar_t* text, LibraryEntry* entry) {
    const HWND combo = Item(dialog, browser::kLibrary);
    if (ComboFindStringExact(combo, text) < 0) ComboAddString(combo, text, reinterpret_cast<LPARAM>(entry));
}

void BrowserAddClassItem(HWND dialog, const wchar_t* text, SymbolRecord* record) {
    ComboAddString(Item(dialog, browser::kDataType), text, reinterpret_cast<LPARAM>(record));
}

WideString BrowserLibraryName(HWND dialog, int index) {
    const HWND combo = Item(dialog, browser::kLibrary);
    const LRESULT data = ComboGetItemData(combo, static_cast<WPARAM>(index));
    // The name comes from the entry and not from the shown text, because the two differ for a
    // default entry: its name is empty. Items without an entry are known by their text.
    if (data != 0 && data != CB_ERR) return reinterpret_cast<LibraryEntry*>(data)->name;
    return ComboGetLBText(combo, static_cast<WPARAM>(index));
}

// Compares the names that BrowserLibraryName gives, so an empty name finds a default entry. The -1
// for no match, passed on as a selection, leaves the combo with nothing selected.
int BrowserFindLibrary(HWND dialog, TextRef name) {
    const int count = static_cast<int>(ComboGetCount(Item(dialog, browser::kLibrary)));
    for (int i = 0; i < count; ++i)
        if (SameNoCase(BrowserLibraryName(dialog, i).View(), name.view())) return i;
    return -1;
}

// An index out of range gives an empty item that still knows its frame.
CodeItem BrowserClassItem(HWND dialog, int index) {
    BrowserState* state = BrowserGetState(dialog);
    CodeItem item(state ? state->frame : nullptr);
    const HWND combo = Item(dialog, browser::kDataType);
    if (index < 0 || index >= static_cast<int>(ComboGetCount(combo))) return item;
    const LRESULT data = ComboGetItemData(combo, static_cast<WPARAM>(index));
    if (data != 0 && data != CB_ERR) {
        item.SetRecord(reinterpret_cast<SymbolRecord*>(data));
        return item;
    }
    const WideString text = ComboGetLBText(combo, static_cast<WPARAM>(index));
    // A .NET type is listed by its short name, so the selected library name is put before it to
    // get the full one.
    item.SetFromListLine(JoinQualified(state ? state->selectedName : WideString(), text));
    return item;
}

int BrowserFindMember(HWND dialog, TextRef name) {
    const HWND list = Item(dialog, browser::kMembers);
    // LB_FINDSTRING matches the start of an item, so the separator is added to make it match a
    // whole name: "Count" and a tab does not find "Counter". The second round finds lines with a
    // colon after the name. Starting at -1 searches from the top.
    for (const wchar_t* separator : {L"\t", L":\t"}) {
        const std::wstring pattern = std::wstring(name.view()) + separator;
        const LRESULT found =
            SendMessageW(list, LB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(pattern.c_str()));
        if (found != LB_ERR) return static_cast<int>(found);
    }
    return -1;
}

// Hidden records are left out whatever listedOnly says.
void FillClassCombo(LibraryEntry& entry, HWND dialog, bool listedOnly) {
    for (SymbolRecord* record = entry.first; record; record = record->next) {
        if (record->hidden) continue;
        if (listedOnly && !record->IsListed()) continue;
        BrowserAddClass(*record, dialog);
    }
}

// Decides whether a record may be shown and whether it is already there. Types of the same name
// are both listed unless they prove to be the same type.
void BrowserAddClass(SymbolRecord& record, HWND dialog) {
    BrowserState* state = BrowserGetState(dialog);
    // Without a state or a frame this is false, and modules are then treated as not to be browsed.
    const bool browseModules = state && state->frame && FrameSpecial(*state->frame, OVB_SPECIAL_GET_BROWSE_MODULES, 0);
    if (record.IsDefinedInSource() && !browseModules) return;
    // A type library record with a visibleIn text is held back like a source module until modules
    // are browsed.
    if (!record.IsDefinedInSource() && record.type && !record.visibleIn.IsEmpty() && !browseModules) return;
    const WideString& text = record.displayText.IsEmpty() ? record.name : record.displayText;
    const HWND combo = Item(dialog, browser::kDataType);
    const LRESULT found = ComboFindStringExact(combo, text.Text());
    if (found >= 0) {
        const LRESULT data = ComboGetItemData(combo, static_cast<WPARAM>(found));
        // Items without a record, such as .NET names, give null here and do not stop the new one
        // from being added.
        auto* other = data != CB_ERR ? reinterpret_cast<SymbolRecord*>(data) : nullptr;
        if (other && other != &record) {
            // Two records are the same type when their default interfaces agree, or when the new
            // type is what the listed one resolves to. The GUID_NULL tests keep types without a
            // GUID from being taken as equal.
            const GUID own = DefaultInterfaceGuid(record.type);
            const bool sameInterface = own != GUID_NULL && own == DefaultInterfaceGuid(other->type);
            const GUID ownType = TypeGuid(record.type);
            const bool sameType = ownType != GUID_NULL && ownType == TypeGuid(other->resolvedType);
            const WideString& otherText = other->displayText.IsEmpty() ? other->name : other->displayText;
            if ((sameInterface || sameType) && otherText == text) return;
        }
    }
    BrowserAddClassItem(dialog, text.Text(), &record);
}

// Takes the library from entry, else from name, else from what the combo has selected, and fills
// the class combo for it. With onlyWhenChanged a repeated choice returns early and leaves the
// classes as they are.
void BrowserSelectLibrary(HWND dialog, LibraryEntry* entry, TextRef name, bool onlyWhenChanged) {
    BrowserState* state = BrowserGetState(dialog);
    if (!state) return;
    const HWND combo = Item(dialog, browser::kLibrary);
    WideString chosenName(name.view());
    if (entry) {
        chosenName = entry->name;
        ComboSetCurSel(combo, static_cast<WPARAM>(BrowserFindLibrary(dialog, chosenName)));
    } else if (!name.empty()) {
        ComboSetCurSel(combo, static_cast<WPARAM>(BrowserFindLibrary(dialog, name)));
    } else {
        const LRESULT selection = ComboGetCurSel(combo);
        if (selection >= 0) {
            // An item with an entry is a library whose records are at hand; one without is a .NET
            // namespace known by its text.
            const LRESULT data = ComboGetItemData(combo, static_cast<WPARAM>(selection));
            if (data != 0 && data != CB_ERR) {
                entry = reinterpret_cast<LibraryEntry*>(data);
                chosenName = entry->name;
            } else {
                chosenName = ComboGetLBText(combo, static_cast<WPARAM>(selection));
            }
        }
    }
    LibraryEntry* const ownDefault = state->list.first;
    // The default entries of the frame's lists all mean the same choice. Mapping them to the
    // browser's own entry lets the pointer comparisons below recognise it.
    if (entry && state->frame && IsFrameDefaultEntry(*state->frame, entry)) entry = ownDefault;
    if (onlyWhenChanged) {
        // Libraries are compared by entry, namespaces by name without regard to case.
        if (entry && entry == state->selectedEntry) return;
        if (!entry && !state->selectedEntry && SameNoCase(chosenName.View(), state->selectedName.View())) return;
    }
    // BrowserClassItem reads selectedName for items without a record, so it has to agree with the
    // classes filled in next.
    state->selectedEntry = entry;
    state->selectedName = chosenName;
    ComboResetContent(Item(dialog, browser::kDataType));
    if (entry) {
        FillClassCombo(*entry, dialog, false);
        // The browser's own default entry stands for everything, so the frame's libraries are
        // added after its own records.
        if (entry == ownDefault && state->frame) FillAllLibraries(*state->frame, dialog);
    } else if (state->frame) {
        AddNetTypeNames(*state->frame, dialog, chosenName);
    }
}

WideString BrowserMemberName(HWND dialog) {
    BrowserState* state = BrowserGetState(dialog);
    WideString name = Wnd{dialog}.GetDlgItemText(browser::kMemberName);
    if (!state) return name;
    const bool constant = ItemText(dialog, browser::kKindLabel) == L"Const:";
    const CodeItem& type = state->browsedType;
    const bool fromTypeInfo =
        type.record && !type.record->IsDefinedInSource() && type.record->type && type.name.IsEmpty();
    // Automation's default member has id 0, and its name can be left out of an expression;
    // 0xFFFFFFFF stands for no member. Constants are exempt, since they are written by name
    // whatever their id.
    if (!constant && fromTypeInfo && (state->memberId == 0xFFFFFFFF || state->memberId == 0)) return WideString();
    return name;
}

WideString BrowserMemberPath(HWND dialog) {
    BrowserState* state = BrowserGetState(dialog);
    WideString path = BrowserMemberName(dialog);
    // The suffix is added even to an empty name, so the path can consist of the suffix alone.
    // BrowserShowMember allows for that.
    if (state) path.Append(state->memberSuffix);
    return path;
}

// Records the chosen member, rebuilds the path shown in the dialog and loads the help for it. The
// id and the type go into the state first, because BrowserMemberPath reads the id from there.
void BrowserShowMember(HWND dialog, std::uint32_t memberId, const CodeItem& memberType) {
    BrowserState* state = BrowserGetState(dialog);
    if (!state) return;
    const HWND members = Item(dialog, browser::kMembers);
    state->memberId = memberId;
    state->memberSelection = static_cast<std::int32_t>(ListGetCurSel(members));
    const std::wstring line = state->memberSelection >= 0
                                  ? ListGetText(members, static_cast<WPARAM>(state->memberSelection)).Str()
                                  : std::wstring();
    state->memberMarked = line.find(L"\t#") != std::wstring::npos ? 1 : 0;
    state->memberType = memberType;

    const bool hasMember = state->memberSelection >= 0;
    WideString path;
    std::uint32_t stepFlags = 0;
    if (state->browsedType.IsEmpty()) {
        path = state->basePath;
    } else {
        for (const BrowserVisit& visit : state->visits) {
            WideString part = visit.part;
            part.Append(visit.suffix);
            path = JoinQualified(part, path);
            // One step marked as an object is enough to make the "_" below unnecessary.
            stepFlags |= visit.isObject;
        }
        path = JoinQualified(state->basePath, path);
        // The path starts at the type the first step left; one that is not global needs an object expression.
        const CodeItem& root = state->visits.empty() ? state->browsedType : state->visits.front().item;
        // The "_" holds the place of the object expression that the user has to supply. It is left
        // out for global types and namespaces, and for a type shown with no step taken and no
        // member chosen.
        if (!root.HasGlobalMembers() && !root.IsGlobal() && !root.IsNamespace() && stepFlags == 0 &&
            (!state->visits.empty() || hasMember))
            path = JoinQualified(L"_", path);
    }
    if (hasMember) {
        const WideString member = BrowserMemberPath(dialog);
        if (memberId == 0xFFFFFFFF || !state->browsedType.IsGlobal() || state->visits.empty()) {
            // When the name of the default member is left out, the suffix can begin with " = ". It
            // is then joined directly, as a dot before it would spoil the expression.
            if (StartsWith(member.View(), L" = "))
                path.Append(member);
            else
                path = JoinQualified(path, member);
        } else {
            // A member of a global type reached through a step is a value for that step: the path
            // "x.Color" and the member "Red" give "x.Color = Red".
            path.Append(L" = ");
            path.Append(member);
        }
    }

    Wnd{dialog}.SetDlgItemText(browser::kPath, path.Text());
    EnableWindow(Item(dialog, browser::kBack), !state->visits.empty());
    EnableWindow(Item(dialog, browser::kPaste), state->pasteAllowed && !path.IsEmpty());

    // Cleared before the lookup, so that a type without help does not keep the file of the one
    // shown before.
    state->helpFile = WideString();
    state->helpContext = 0;
    std::wstring doc;
    ITypeInfo* type = state->browsedType.RecordType();
    if (type) {
        // SetHelpLibrary takes over the reference this call returns.
        state->SetHelpLibrary(OA_GetTypeLib(type, nullptr));
        DWORD context = 0;
        Bstr file;
        // 0xFFFFFFFF becomes -1 in the cast, which is MEMBERID_NIL and means the type itself.
        const Bstr description =
            Bstr::adopt(OA_GetTypeHelpFileW(type, static_cast<MEMBERID>(memberId), &context, file.put()));
        state->helpFile = WideString(file.view());
        state->helpContext = context;
        doc = description.str();
    } else {
        state->SetHelpLibrary(nullptr);
    }
    Wnd{dialog}.SetDlgItemText(browser::kHelpString, doc.c_str());
    const bool inSource = state->browsedType.record && state->browsedType.record->IsDefinedInSource();
    // Source members have no help file; their help is the source line, so an id other than 0 is
    // enough.
    EnableWindow(Item(dialog, browser::kMemberHelp), !state->helpFile.IsEmpty() || (inSource && memberId != 0));
}

// Builds what follows the member's name. A Property Let with the parameter "ByVal Index As Long"
// and the value text "Long" gives "(_Index) = _Long". Constants take nothing after the name.
WideString BrowserCallText(HWND dialog, bool assignment) {
    const std::wstring kindLabel = ItemText(dialog, browser::kKindLabel);
    if (kindLabel == L"Const:") return WideString();
    // The kind of the member overrules the caller's choice; assignment decides just for the kinds
    // not named here.
    if (kindLabel == L"Sub:" || kindLabel == L"Property Let:") assignment = true;
    if (kindLabel == L"Property Get:") assignment = false;

    std::wstring text;
    const HWND parameters = Item(dialog, browser::kParameters);
    const int count = static_cast<int>(ListGetCount(parameters));
    // Without parameters no parentheses are written.
    if (count > 0) {
        text = L"(";
        for (int i = 0; i < count; ++i) {
            if (i > 0) text += L", ";
            text += PastedParameter(ListGetText(parameters, static_cast<WPARAM>(i)).View());
        }
        text += L")";
    }
    if (assignment && kindLabel != L"Function:" && kindLabel != L"Sub:") {
        text += L" = _";
        BrowserState* state = BrowserGetState(dialog);
        // A value of a global type is written with that type's name, other values with the text
        // shown in the dialog.
        if (state && state->memberType.IsGlobal())
            text += state->memberType.Name().Str();
        else
            text += ItemText(dialog, browser::kValueText);
    }
    return WideString(std::move(text));
}

// Inserts the path as it stands in the dialog, followed by pasteText, in place of the editor's
// selection. Without an editor window nothing happens.
void BrowserPaste(HWND dialog) {
    BrowserState* state = BrowserGetState(dialog);
    if (!state || !state->frame || !state->frame->windows.editor) return;
    WideString text = Wnd{dialog}.GetDlgItemText(browser::kPath);
    text.Append(state->pasteText);
    TextAreaReplaceSel(state->frame->windows.editor, text.Text(), ScrollMode::Minimal);
}

// True means the id was handled, also when there is no frame to pass it to; false leaves other ids
// to the caller.
bool BrowserCommand(HWND dialog, int id) {
    if (id != kHelpCommand) return false;
    if (BrowserState* state = BrowserGetState(dialog); state && state->frame)
        DispatchCommand(*state->frame, kFrameHelpCommand, true);
    return true;
}

// Uses the library, file and context that BrowserShowMember stored last. The state keeps its
// reference to the library, so the pointer is only lent for the call.
void BrowserHelp(HWND dialog) {
    BrowserState* state = BrowserGetState(dialog);
    if (!state || !state->frame) return;
    ShowTypeLibHelp(*state->frame, state->helpLibrary, state->helpFile, state->helpContext);
}

} // namespace ide
