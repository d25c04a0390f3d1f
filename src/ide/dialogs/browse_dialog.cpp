// The members browser dialog: the types the current module can see, the members of one of them, following a member's
// type and coming back, and pasting a call of the chosen member into the code editor.
#include "ide/dialogs/browse_dialog.h"

#include "ide/attach.h"
#include "ide/string_ids.h"
#include "ide/controls/combo_list.h"
#include "ide/controls/wnd.h"
#include "ide/debugger/debugger_client.h"
#include "ide/editor/sheet.h"
#include "ide/editor/text_area_client.h"
#include "ide/frame/editor_frame.h"
#include "ide/frame/frame_keys.h"
#include "ide/frame/frame_parts.h"
#include "ide/frame/frame_state.h"
#include "ide/insight/frame_insight.h"
#include "ide/insight/frame_lookups.h"
#include "ide/insight/members_browser.h"
#include "ide/insight/sheet_code_model.h"
#include "ide/text/ident_chars.h"
#include "ide/text/string_builder.h"

#include "base/bstr.h"
#include "base/com_ptr.h"

#include "ovb/automation/language.h"
#include "ovb/automation/type_queries.h"
#include "ovb/ide_windows.h"

#include <cstdio>
#include <cwctype>
#include <string>
#include <vector>

namespace ide {

namespace {

namespace b = browser;

constexpr int kBrowseDialog = 130;
constexpr int kEditorChild = 106;
constexpr int kFrameHelpCommand = 391;
constexpr UINT kInstallKeys = WM_USER + 0x100;    // puts the frame's F1 hook on the dialog's thread
constexpr UINT kShowObjectView = WM_USER + 0x101; // shows the view of an evaluated object once the dialog is up
constexpr INT_PTR kNothingToBrowse = 3;
constexpr int kMemberTabStop = 1000; // dialog units: the declarations stand after the names

HWND Item(HWND dialog, int id) { return GetDlgItem(dialog, id); }

std::wstring Trim(std::wstring_view text) {
    while (!text.empty() && IsBlankOrTab(text.front())) text.remove_prefix(1);
    while (!text.empty() && (IsBlankOrTab(text.back()) || text.back() == L'\r' || text.back() == L'\n'))
        text.remove_suffix(1);
    return std::wstring(text);
}

std::wstring LoadText(UINT id, const wchar_t* fallback) { return WideString::LoadResource(id, fallback).Str(); }

void Show(HWND dialog, int id, bool shown) { ShowWindow(Item(dialog, id), shown ? SW_SHOWNA : SW_HIDE); }

std::wstring Lowered(std::wstring_view text) {
    std::wstring lower(text);
    for (wchar_t& unit : lower) unit = static_cast<wchar_t>(std::towlower(unit));
    return lower;
}

// The lists whose types the browser shows, the browser's own first.
std::vector<LibraryList*> BrowsedLists(BrowserState& state) {
    std::vector<LibraryList*> lists{&state.list};
    if (!state.frame) return lists;
    for (LibraryList* list : state.frame->insight.libraries)
        if (list) lists.push_back(list);
    if (Sheet* sheet = state.frame->sheets.current) {
        if (sheet->referencesList) lists.push_back(sheet->referencesList);
        if (sheet->moduleList) lists.push_back(sheet->moduleList);
    }
    return lists;
}

// The word around a position of a line: identifier characters and the dots between them.
std::wstring WordAt(std::wstring_view line, std::size_t column) {
    auto inWord = [](wchar_t unit) { return IsIdentPart(unit) || unit == L'.' || unit == L'_'; };
    std::size_t start = std::min(column, line.size()), end = start;
    while (start > 0 && inWord(line[start - 1])) --start;
    while (end < line.size() && inWord(line[end])) ++end;
    return std::wstring(line.substr(start, end - start));
}

// A member line of a prototype: the name, a tab and the declaration, with ':' marking a property's or constant's part.
std::wstring MemberLine(const SymbolRecord& record, std::wstring_view prototype) {
    std::wstring line;
    if (record.qualifier && *record.qualifier) {
        const std::wstring_view qualifier(record.qualifier);
        line.assign(qualifier.substr(0, qualifier.size() - 1));
    }
    const std::size_t stop = prototype.find_first_of(L" (=\r");
    line.append(prototype.substr(0, stop));
    line += L'\t';
    if (stop != std::wstring_view::npos && prototype[stop] != L'\r') {
        std::wstring_view rest = prototype.substr(stop);
        while (!rest.empty() && rest.front() == L' ') rest.remove_prefix(1);
        line.append(rest.substr(0, rest.find(L'\r')));
    }
    constexpr std::wstring_view kEngineLibrary = L" OrvalexBasicCodeUnitLib.";
    for (std::size_t at = line.find(kEngineLibrary); at != std::wstring::npos; at = line.find(kEngineLibrary, at))
        line.replace(at, kEngineLibrary.size(), L" ");
    // Outside strings and date literals every ':' reads as '=', and the first '=' becomes the marker.
    std::size_t firstEquals = std::wstring::npos;
    wchar_t quote = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        wchar_t& unit = line[i];
        if (quote) {
            if (unit == quote) quote = 0;
            continue;
        }
        if (unit == L'"' || unit == L'#') {
            quote = unit;
        } else if (unit == L'=' && firstEquals == std::wstring::npos) {
            firstEquals = i;
        } else if (unit == L':') {
            unit = L'=';
        }
    }
    if (firstEquals != std::wstring::npos) line[firstEquals] = L':';
    return line;
}

// Splits a parameter list's text at its top-level commas.
std::vector<std::wstring> SplitParameters(std::wstring_view text) {
    std::vector<std::wstring> parts;
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const wchar_t unit = i < text.size() ? text[i] : L',';
        if (unit == L'(') ++depth;
        if (unit == L')') --depth;
        if (unit == L',' && depth <= 0) {
            std::wstring part = Trim(text.substr(start, i - start));
            if (!part.empty()) parts.push_back(std::move(part));
            start = i + 1;
        }
    }
    return parts;
}

class BrowseDialog {
public:
    BrowseDialog(HWND dialog, BrowserState& state) : dialog_(dialog), state_(state) {}

    bool Init();
    void ShowType(const CodeItem& item, bool asType, bool reset);
    void ShowSelectedMember();
    void ShowObjectView();
    void Follow();
    void Back();
    void MemberHelp();
    void LibraryChosen();
    void DataTypeChosen();

private:
    void ClearMemberPanes();
    void FillMembers(const CodeItem& item, bool asType);
    void SelectType(const CodeItem& item);
    bool OpenExpression(std::wstring_view expression);
    CodeItem FirstTypeOfLibrary() const;

    HWND dialog_;
    BrowserState& state_;
};

bool BrowseDialog::Init() {
    for (LibraryList* list : BrowsedLists(state_)) list->FillCombo(Item(dialog_, b::kLibrary));
    SendMessageW(Item(dialog_, b::kMembers), LB_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&kMemberTabStop));
    EnableWindow(Item(dialog_, b::kPaste), state_.pasteAllowed != 0);
    ClearMemberPanes();
    if (state_.frame && IsModuleActive(*state_.frame)) {
        PostMessageW(dialog_, kShowObjectView, 0, 0);
        return true;
    }
    bool any = false;
    for (LibraryList* list : BrowsedLists(state_))
        if (list != &state_.list && list->HasEntries()) any = true;
    if (!any) return false;
    std::wstring expression = state_.expression.Str();
    if (!expression.empty() && expression.front() == L'_') expression.erase(0, 1);
    if (!OpenExpression(expression)) ShowType(FirstTypeOfLibrary(), true, true);
    return true;
}

CodeItem BrowseDialog::FirstTypeOfLibrary() const {
    if (ComboGetCurSel(Item(dialog_, b::kLibrary)) < 0) ComboSetCurSel(Item(dialog_, b::kLibrary), 0);
    BrowserSelectLibrary(dialog_, nullptr, L"", true);
    return BrowserClassItem(dialog_, 0);
}

// Shows the longest leading part of the expression that names a type, with the member that follows it selected.
bool BrowseDialog::OpenExpression(std::wstring_view expression) {
    if (expression.empty() || !state_.frame) return false;
    std::vector<std::wstring> parts;
    for (std::size_t start = 0;;) {
        const std::size_t dot = expression.find(L'.', start);
        parts.emplace_back(expression.substr(start, dot - start));
        if (dot == std::wstring_view::npos) break;
        start = dot + 1;
    }
    CodeItem type(state_.frame);
    ResolveSymbol(*state_.frame, type, nullptr, parts.front(), nullptr);
    std::size_t used = 1;
    if (type.IsEmpty()) {
        const int library = BrowserFindLibrary(dialog_, parts.front());
        if (library < 0) return false;
        ComboSetCurSel(Item(dialog_, b::kLibrary), static_cast<WPARAM>(library));
        BrowserSelectLibrary(dialog_, nullptr, L"", false);
        if (parts.size() < 2) {
            ShowType(BrowserClassItem(dialog_, 0), true, true);
            return true;
        }
        type = state_.list.FindItem(nullptr, JoinQualified(parts[0], parts[1]), 0);
        for (LibraryList* list : BrowsedLists(state_))
            if (type.IsEmpty()) type = list->FindItem(nullptr, JoinQualified(parts[0], parts[1]), 0);
        if (type.IsEmpty()) return false;
        used = 2;
    }
    std::wstring member;
    for (; used < parts.size(); ++used) {
        CodeItem next(state_.frame);
        if (!ResolveCodeItem(type, parts[used], next, nullptr, false, 0) || next.IsEmpty() || !next.record) {
            member = parts[used];
            break;
        }
        type = next;
    }
    ShowType(type, true, true);
    if (!member.empty()) {
        const int index = BrowserFindMember(dialog_, member);
        if (index >= 0) {
            ListSetCurSel(Item(dialog_, b::kMembers), static_cast<WPARAM>(index));
            ShowSelectedMember();
        }
    }
    return true;
}

void BrowseDialog::ShowObjectView() {
    EditorFrame& frame = *state_.frame;
    ComPtr<IDispatch> object = ComPtr<IDispatch>::adopt(EvaluateObjectAtLevel(frame, state_.expression.View()));
    ComPtr<ITypeInfo> type;
    std::wstring name;
    if (!object) {
        name = LoadText(static_cast<UINT>(IdeString::Nothing), L"(Nothing)");
    } else {
        type = ComPtr<ITypeInfo>::adopt(OA_GetType(object.get()));
        if (!type) {
            name = LoadText(static_cast<UINT>(IdeString::NoTypeInfo), L"(No typeinfo)");
        } else {
            const GUID guid = DefaultInterfaceGuid(type.get());
            if (guid != IID_IDispatch) {
                SymbolRecord* known = nullptr;
                if (Sheet* sheet = frame.sheets.current; sheet && sheet->moduleList)
                    known = sheet->moduleList->FindRecordByGuid(guid);
                for (LibraryList* list : frame.insight.libraries)
                    if (!known && list) known = list->FindRecordByGuid(guid);
                if (known && known->type) type = ComPtr<ITypeInfo>(known->type);
            }
            name = Bstr::adopt(OA_GetDispatchNameW(type.get(), MEMBERID_NIL)).str();
            if (name.empty()) name = LoadText(static_cast<UINT>(IdeString::NoTypeName), L"(No typename)");
        }
    }
    if (state_.object) state_.object->Release();
    state_.object = object.detach();
    state_.objectTypeName = WideString(name);
    const std::wstring view = name + L" (" + state_.expression.Str() + L") ";
    CodeItem item(&frame);
    if (type && state_.list.first) {
        item.SetRecord(state_.list.first->AddRecord(view, nullptr, type.get(), 1, 0, nullptr));
        state_.list.LinkAliases();
    } else {
        item.SetFromListLine(view);
    }
    ShowType(item, true, true);
    state_.basePath = state_.expression;
    BrowserShowMember(dialog_, 0xFFFFFFFF, CodeItem(&frame));
}

void BrowseDialog::ClearMemberPanes() {
    for (int id : {b::kKindLabel, b::kMemberName, b::kValueText, b::kDispatchId, b::kHelpString, b::kPath})
        Wnd{dialog_}.SetDlgItemText(id, L"");
    ListResetContent(Item(dialog_, b::kParameters));
    for (int id : {b::kFollow, b::kValueLabel, b::kDispatchLabel, b::kParametersLabel, b::kParameters})
        Show(dialog_, id, false);
    EnableWindow(Item(dialog_, b::kFollow), FALSE);
    EnableWindow(Item(dialog_, b::kMemberHelp), FALSE);
    state_.valueType.Reset();
}

void BrowseDialog::SelectType(const CodeItem& item) {
    if (item.record) {
        BrowserSelectLibrary(dialog_, item.record->entry, L"", true);
    } else {
        const std::wstring name = item.name.Str();
        const std::size_t dot = name.find(L'.');
        if (dot != std::wstring::npos && BrowserFindLibrary(dialog_, name.substr(0, dot)) >= 0)
            BrowserSelectLibrary(dialog_, nullptr, name.substr(0, dot), true);
    }
    const HWND types = Item(dialog_, b::kDataType);
    const int count = static_cast<int>(ComboGetCount(types));
    for (int i = 0; i < count; ++i) {
        if (BrowserClassItem(dialog_, i).Equals(item)) {
            ComboSetCurSel(types, static_cast<WPARAM>(i));
            return;
        }
    }
    ComboSetCurSel(types, static_cast<WPARAM>(-1));
}

void BrowseDialog::ShowType(const CodeItem& item, bool asType, bool reset) {
    if (reset) {
        state_.ClearHistory();
        state_.helpFile = WideString();
        state_.helpContext = 0;
        state_.SetHelpLibrary(nullptr);
        state_.basePath = WideString();
        state_.memberSuffix = WideString();
    }
    if (!state_.browsedType.IsEmpty() && item.Equals(state_.browsedType)) return;
    SelectType(item);
    ListResetContent(Item(dialog_, b::kMembers));
    EnableWindow(Item(dialog_, b::kBack), !state_.visits.empty());
    EnableWindow(Item(dialog_, b::kPaste), FALSE);
    ClearMemberPanes();
    state_.browsedType = item;
    state_.memberId = 0xFFFFFFFF;
    state_.memberSelection = -1;
    if (item.IsEmpty()) return;
    const HCURSOR previous = SetCursor(LoadCursorW(nullptr, IDC_WAIT));
    FillMembers(item, asType);
    SetCursor(previous);
}

void BrowseDialog::FillMembers(const CodeItem& item, bool asType) {
    const HWND members = Item(dialog_, b::kMembers);
    if (item.record) {
        const SymbolRecord& record = *item.record;
        const wchar_t* cursor = nullptr;
        Bstr text;
        std::uint32_t number = 0;
        bool hidden = false;
        for (std::uint32_t index = 0;; ++index) {
            const wchar_t* prototype = record.MemberPrototype(index, cursor, text, number, hidden);
            if (!prototype) break;
            std::wstring line = MemberLine(record, prototype);
            const std::size_t marker = line.find(L':');
            if (marker != std::wstring::npos) {
                const std::wstring head = line.substr(0, marker + 1);
                const LRESULT found = SendMessageW(members, LB_FINDSTRING, static_cast<WPARAM>(-1),
                                                   reinterpret_cast<LPARAM>(head.c_str()));
                if (found != LB_ERR && ListGetText(members, static_cast<WPARAM>(found)).View().starts_with(head)) {
                    ListDeleteString(members, static_cast<WPARAM>(found));
                    line = head;
                }
            }
            ListAddString(members, line.c_str(), static_cast<LPARAM>(number));
        }
        if (ListGetCount(members) == 0)
            Wnd{dialog_}.MessageBoxRes(static_cast<UINT>(IdeString::NotBrowsable), nullptr, MB_OK | MB_ICONINFORMATION);
        return;
    }
    if (!state_.frame) return;
    WideString name;
    const long flags = NetNamesRequest(*state_.frame, item, asType ? 34 : 32, name);
    if (flags == 0) return;
    StringBuilder lines;
    GetMacroNetNames(*state_.frame, lines, flags, JoinQualified(name, L""), false, nullptr);
    std::wstring_view rest = lines.View();
    while (!rest.empty()) {
        std::size_t end = rest.find_first_of(L"\r\n");
        if (end == std::wstring_view::npos) end = rest.size();
        std::wstring line(rest.substr(0, end));
        if (const std::size_t open = line.find(L" ("); open != std::wstring::npos) {
            const bool blank = open + 2 < line.size() && line[open + 2] == L' ';
            line.replace(open, 2, blank ? L"\t" : L"\t(");
            if (asType) line.insert(open + 1, L"#");
        }
        if (!line.empty()) ListAddString(members, line.c_str(), 0);
        rest.remove_prefix(end);
        while (!rest.empty() && (rest.front() == L'\r' || rest.front() == L'\n')) rest.remove_prefix(1);
    }
}

void BrowseDialog::ShowSelectedMember() {
    const HWND members = Item(dialog_, b::kMembers);
    const LRESULT selection = ListGetCurSel(members);
    if (selection < 0) return;
    ClearMemberPanes();
    const std::wstring line = ListGetText(members, static_cast<WPARAM>(selection)).Str();
    const auto id = static_cast<std::uint32_t>(ListGetItemData(members, static_cast<WPARAM>(selection)));
    EnableWindow(Item(dialog_, b::kPaste), state_.pasteAllowed != 0);
    const SymbolRecord* record = state_.browsedType.record;
    if (record && !record->IsDefinedInSource()) {
        wchar_t number[16];
        std::swprintf(number, 16, L"0x%08X", id);
        Wnd{dialog_}.SetDlgItemText(b::kDispatchLabel,
                                    LoadText(static_cast<UINT>(IdeString::DispatchId), L"Dispatch ID:").c_str());
        Wnd{dialog_}.SetDlgItemText(b::kDispatchId, number);
        Show(dialog_, b::kDispatchLabel, true);
    }

    const std::size_t tab = line.find(L'\t');
    const std::wstring name = line.substr(0, tab);
    std::wstring_view declaration =
        tab == std::wstring::npos ? std::wstring_view() : std::wstring_view(line).substr(tab + 1);
    Wnd{dialog_}.SetDlgItemText(b::kMemberName, name.c_str());
    if (!declaration.empty() && declaration.front() == L'#') declaration.remove_prefix(1);
    if (!declaration.empty() && declaration.front() == L'(') {
        int depth = 0;
        std::size_t close = 0;
        for (; close < declaration.size(); ++close) {
            if (declaration[close] == L'(') ++depth;
            if (declaration[close] == L')' && --depth == 0) break;
        }
        const HWND parameters = Item(dialog_, b::kParameters);
        int widest = 0;
        for (const std::wstring& parameter : SplitParameters(declaration.substr(1, close - 1))) {
            ListAddString(parameters, parameter.c_str(), 0);
            widest = std::max(widest, static_cast<int>(Wnd{parameters}.TextExtentOwnFont(parameter.c_str()).cx));
        }
        const bool any = ListGetCount(parameters) > 0;
        if (any) ListSetHorizontalExtent(parameters, static_cast<WPARAM>(widest + 5));
        Show(dialog_, b::kParametersLabel, any);
        Show(dialog_, b::kParameters, any);
        declaration.remove_prefix(std::min(declaration.size(), close + 1));
    }
    while (!declaration.empty() && declaration.front() == L' ') declaration.remove_prefix(1);

    std::wstring kind, followText, valueLabel, value;
    const std::wstring followValue = LoadText(static_cast<UINT>(IdeString::FollowValue), L"&Follow Value");
    const std::wstring valueText = LoadText(static_cast<UINT>(IdeString::ValueLabel), L"Value:");
    auto typeAfterAs = [](std::wstring_view text) {
        const std::size_t as = text.rfind(L"As ");
        return Trim(as == std::wstring_view::npos ? text : text.substr(as + 3));
    };
    if (const std::size_t colon = declaration.find(L':'); colon != std::wstring_view::npos) {
        std::wstring_view after = declaration.substr(colon + 1);
        followText = followValue;
        valueLabel = valueText;
        if (after.starts_with(L"[Const]")) {
            kind = L"Const:";
            value = Trim(after.substr(7));
        } else {
            kind = after.starts_with(L">")   ? L"Property Get:"
                   : after.starts_with(L"<") ? L"Property Let:"
                                             : L"Property:";
            value = typeAfterAs(declaration.substr(0, colon));
            if (value.empty()) value = typeAfterAs(after.substr(after.empty() ? 0 : 1));
        }
    } else if (declaration.find(L"As ") != std::wstring_view::npos) {
        kind = L"Function:";
        followText = LoadText(static_cast<UINT>(IdeString::FollowResult), L"&Follow Result");
        valueLabel = LoadText(static_cast<UINT>(IdeString::ResultLabel), L"Result:");
        value = typeAfterAs(declaration);
        const std::size_t as = declaration.rfind(L"As ");
        if (declaration.substr(0, as).find(L"()") != std::wstring_view::npos && !value.ends_with(L"()")) value += L"()";
    } else {
        kind = L"Sub:";
    }
    Wnd{dialog_}.SetDlgItemText(b::kKindLabel, kind.c_str());
    Wnd{dialog_}.SetDlgItemText(b::kValueLabel, valueLabel.c_str());
    Wnd{dialog_}.SetDlgItemText(b::kFollow, followText.c_str());
    Wnd{dialog_}.SetDlgItemText(b::kValueText, value.c_str());

    // A value or result of an object type other than Object can be followed.
    bool canFollow = false;
    if (!value.empty() && kind != L"Const:" && !value.ends_with(L"()") && Lowered(value) != L"object") {
        CodeItem next(state_.frame);
        if (ResolveCodeItem(state_.browsedType, name, next, nullptr, false, 0) && !next.IsEmpty() &&
            (next.record || next.kind == ItemKind::Class)) {
            state_.valueType = next;
            canFollow = true;
        }
    }
    Show(dialog_, b::kFollow, canFollow);
    EnableWindow(Item(dialog_, b::kFollow), canFollow);
    Show(dialog_, b::kValueLabel, !canFollow && !valueLabel.empty());

    state_.memberSuffix = WideString();
    state_.memberSuffix = BrowserCallText(dialog_, state_.blankLine);
    BrowserShowMember(dialog_, id, state_.valueType);
}

void BrowseDialog::Follow() {
    if (!IsWindowEnabled(Item(dialog_, b::kFollow)) || state_.valueType.IsEmpty()) return;
    BrowserVisit visit(state_.frame);
    visit.item = state_.browsedType;
    visit.memberId = state_.memberId;
    visit.memberSelection = state_.memberSelection;
    visit.text = ListGetText(Item(dialog_, b::kMembers), static_cast<WPARAM>(state_.memberSelection));
    visit.part = BrowserMemberName(dialog_);
    visit.suffix = BrowserCallText(dialog_, false);
    const CodeItem next = state_.valueType;
    state_.visits.push_back(visit);
    state_.browsedType.Reset(); // a member returning its own type still opens afresh
    ShowType(next, false, false);
    BrowserShowMember(dialog_, 0xFFFFFFFF, CodeItem(state_.frame));
}

void BrowseDialog::Back() {
    if (state_.visits.empty()) return;
    const BrowserVisit visit = state_.visits.back();
    state_.visits.pop_back();
    state_.browsedType.Reset();
    ShowType(visit.item, false, false);
    const HWND members = Item(dialog_, b::kMembers);
    if (visit.memberSelection >= 0) {
        ListSetCurSel(members, static_cast<WPARAM>(visit.memberSelection));
        ShowSelectedMember();
    } else {
        BrowserShowMember(dialog_, 0xFFFFFFFF, CodeItem(state_.frame));
    }
    SetFocus(members);
}

void BrowseDialog::MemberHelp() {
    const SymbolRecord* record = state_.browsedType.record;
    if (record && record->IsDefinedInSource()) {
        const WideString name = Wnd{dialog_}.GetDlgItemText(b::kMemberName);
        record->ShowSourceLine(static_cast<int>(record->MemberLine(name)));
        EndDialog(dialog_, IDCANCEL);
        return;
    }
    BrowserHelp(dialog_);
}

void BrowseDialog::LibraryChosen() {
    BrowserSelectLibrary(dialog_, nullptr, L"", true);
    ShowType(BrowserClassItem(dialog_, 0), true, true);
}

void BrowseDialog::DataTypeChosen() {
    const int index = static_cast<int>(ComboGetCurSel(Item(dialog_, b::kDataType)));
    ShowType(BrowserClassItem(dialog_, index), true, true);
}

bool OnCommand(HWND dialog, BrowserState& state, int id, int code) {
    BrowseDialog view(dialog, state);
    switch (id) {
    case b::kLibrary:
        if (code == CBN_SELENDOK) view.LibraryChosen();
        return true;
    case b::kDataType:
        if (code == CBN_SELENDOK) view.DataTypeChosen();
        return true;
    case b::kMembers:
        if (code == LBN_SELCHANGE) view.ShowSelectedMember();
        if (code == LBN_DBLCLK) view.Follow();
        return true;
    case b::kFollow: view.Follow(); return true;
    case b::kBack: view.Back(); return true;
    case b::kMemberHelp: view.MemberHelp(); return true;
    case b::kPaste:
        if (IsWindowEnabled(Item(dialog, b::kPaste))) {
            BrowserPaste(dialog);
            EndDialog(dialog, IDOK);
        }
        return true;
    case b::kClose: EndDialog(dialog, IDCANCEL); return true;
    case b::kHelp:
        if (state.frame) DispatchCommand(*state.frame, kFrameHelpCommand, true);
        return true;
    default: return false;
    }
}

} // namespace

// Opens the members browser at the object named at the caret or by the selection.
bool CmdBrowseObject(EditorFrame& frame) {
    if (OA_IgnoreDialogsGet()) return false;
    RefreshCodeInsight(frame);

    const HWND editor = frame.windows.editor;
    std::wstring expression;
    std::wstring line;
    if (editor) {
        line = TextAreaGetLine(editor, 0).Str();
        if (TextAreaHasSelection(editor)) {
            expression = Trim(TextAreaGetSelText(editor).View());
        } else {
            const auto [anchor, caret] = TextAreaGetSel(editor);
            static_cast<void>(anchor);
            const std::wstring text = TextAreaGetText(editor).Str();
            const std::size_t at = std::min(static_cast<std::size_t>(caret), text.size());
            const std::size_t lineStart = text.find_last_of(L"\r\n", at == 0 ? 0 : at - 1);
            const std::size_t start = lineStart == std::wstring::npos || at == 0 ? 0 : lineStart + 1;
            const std::size_t end = text.find_first_of(L"\r\n", at);
            expression = WordAt(std::wstring_view(text).substr(start, end - start), at - start);
        }
    }
    // Outside a run a leading "." continues the With that holds the caret; while the module runs the engine knows
    // the With object itself.
    if (!IsModuleActive(frame)) expression = ContinueWithExpression(frame, expression).Str();
    const bool blankLine = Trim(line).empty();
    const std::wstring pasteText = blankLine ? L"\r\n" + line : std::wstring();
    const bool pasteAllowed =
        editor && (GetFocus() == editor || frame.state.focusChild == kEditorChild) && !TextAreaIsReadOnly(editor);

    BrowserState state(&frame, expression, blankLine, pasteText, pasteAllowed);
    const HWND owner = Wnd(frame.windows.frame).GetUsableOwner();
    ++frame.state.modalDepth;
    const INT_PTR result = DialogBoxParamW(ModuleInstance(), MAKEINTRESOURCEW(kBrowseDialog), owner, BrowseDlgProc,
                                           reinterpret_cast<LPARAM>(&state));
    --frame.state.modalDepth;
    if (result == kNothingToBrowse)
        Wnd(frame.windows.frame)
            .MessageBoxRes(static_cast<UINT>(IdeString::NothingToBrowse), nullptr, MB_OK | MB_ICONINFORMATION);
    return true;
}

INT_PTR BrowseDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        BrowserWindow window(dialog);
        PostMessageW(dialog, kInstallKeys, 0, 0);
        auto* state = reinterpret_cast<BrowserState*>(lParam);
        if (!state || !BrowseDialog(dialog, *state).Init()) EndDialog(dialog, kNothingToBrowse);
        return TRUE;
    }
    BrowserState* state = BrowserGetState(dialog);
    if (!state) return FALSE;
    if (message == BrowserWindow::ToolbarMessage() && lParam == -1)
        return BrowserCommand(dialog, static_cast<int>(wParam)) ? TRUE : FALSE;
    switch (message) {
    case kInstallKeys:
        if (state->frame) InstallKeyboardHook(*state->frame, true);
        return TRUE;
    case kShowObjectView: BrowseDialog(dialog, *state).ShowObjectView(); return TRUE;
    case WM_COMMAND: return OnCommand(dialog, *state, LOWORD(wParam), HIWORD(wParam)) ? TRUE : FALSE;
    case WM_CLOSE: EndDialog(dialog, IDCANCEL); return TRUE;
    default: return FALSE;
    }
}

} // namespace ide

INT_PTR CALLBACK BrowseDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return ide::BrowseDialogProc(dialog, message, wParam, lParam);
}
