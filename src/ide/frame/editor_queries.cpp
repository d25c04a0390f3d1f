// The editor's Query commands: a table of rows {name, argument text, description, handler}. A row without an
// argument text is not listed by "?".

#include "ide/frame/editor_queries.h"

#include "ide/controls/wnd.h"
#include "ide/debugger/debugger_client.h"
#include "ide/editor/sheet.h"
#include "ide/editor/text_area_client.h"
#include "ide/editor/text_document.h"
#include "ide/frame/deferred_update.h"
#include "ide/frame/frame_parts.h"
#include "ide/frame/frame_window.h"
#include "ide/insight/code_item.h"
#include "ide/insight/symbol_info.h"

#include "ovb/interfaces.h"

#include "base/bstr.h"
#include "base/safe_array.h"
#include "base/variant.h"

#include <span>

namespace ide {
namespace {

using QueryHandler = void (*)(EditorFrame&, _Result&, std::span<VARIANT>);

// The engine's notifications that open the modal bracket.
constexpr int kModalChildNotice = 6;
constexpr int kModalTopNotice = 11;
constexpr int kModalShowNotice = 17;

// A row with a null handler can be described but not run. A row with null arguments can be run but
// not described.
struct EditorCommand {
    const wchar_t* name;
    const wchar_t* arguments; // null: not listed
    const wchar_t* description;
    QueryHandler handler;
};

bool EqualsNoCase(std::wstring_view a, std::wstring_view b) {
    return a.size() == b.size() && CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(),
                                                        static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

// The view borrows the BSTR inside the argument, so it must not outlive the VARIANT. Nested
// by-reference variants are followed to the innermost value. A value that is not text gives an
// empty view, just as an empty string does; callers that must tell them apart ask IsText first.
std::wstring_view TextOf(const VARIANT& value) {
    const VARIANT* v = &value;
    while (v->vt == (VT_BYREF | VT_VARIANT) && v->pvarVal) v = v->pvarVal;
    if (v->vt == VT_BSTR) return v->bstrVal ? std::wstring_view(v->bstrVal, SysStringLen(v->bstrVal)) : L"";
    if (v->vt == (VT_BYREF | VT_BSTR) && v->pbstrVal && *v->pbstrVal)
        return std::wstring_view(*v->pbstrVal, SysStringLen(*v->pbstrVal));
    return {};
}

bool IsText(const VARIANT& value) {
    const VARIANT* v = &value;
    while (v->vt == (VT_BYREF | VT_VARIANT) && v->pvarVal) v = v->pvarVal;
    return v->vt == VT_BSTR || v->vt == (VT_BYREF | VT_BSTR);
}

// "True", "On", "Yes", "-1" or "False", "Off", "No", "0".
std::optional<bool> ReadBoolean(std::wstring_view text) {
    for (const wchar_t* yes : {L"True", L"On", L"Yes", L"-1"})
        if (EqualsNoCase(text, yes)) return true;
    for (const wchar_t* no : {L"False", L"Off", L"No", L"0"})
        if (EqualsNoCase(text, no)) return false;
    // Any other word is no answer rather than False, so Feature can leave the setting as it was.
    return std::nullopt;
}

// One argument reads the setting and two set it and then read it back. "RunModules" with "off"
// stores false and reports it; with "2", or with a VT_BOOL in place of text, nothing is stored and
// no item is added, which RunEditorQuery takes as not answered.
void Feature(EditorFrame& frame, _Result& result, std::span<VARIANT> args) {
    if (args.empty() || args.size() > 2 || !IsText(args[0]) || !EqualsNoCase(TextOf(args[0]), L"RunModules")) return;
    if (args.size() == 2) {
        if (!IsText(args[1])) return;
        const std::optional<bool> value = ReadBoolean(TextOf(args[1]));
        if (!value) return;
        frame.settings.runModules = *value;
    }
    PutResultBool(result, L"Value", frame.settings.runModules);
}

void Features(EditorFrame& frame, _Result& result, std::span<VARIANT>) {
    PutResultBool(result, L"RunModules", frame.settings.runModules);
}

// The editor a GetEditorInfo names: the code editor by default.
HWND NamedEditor(EditorFrame& frame, std::wstring_view name, const wchar_t*& shownName) {
    struct Editor {
        const wchar_t* name;
        int id;
    };
    static constexpr Editor editors[] = {
        {L"Macro", child::Editor}, {L"Immediate", child::Immediate}, {L"Watch", child::Watch}};
    // "SubFocus" means whichever of the three editors has the keyboard focus. The caller gets that
    // editor's own name back through shownName, not the word it asked with.
    if (EqualsNoCase(name, L"SubFocus")) {
        HWND focus = GetFocus();
        for (const Editor& editor : editors) {
            // The test for a null focus matters: a pane that does not exist and a thread without
            // focus both give null, and would otherwise match.
            if (Child(frame, editor.id) == focus && focus) {
                shownName = editor.name;
                return focus;
            }
        }
        return nullptr;
    }
    for (const Editor& editor : editors) {
        if (EqualsNoCase(name, editor.name)) {
            shownName = editor.name;
            return Child(frame, editor.id);
        }
    }
    return nullptr;
}

// The window passed in must not be null, since null would equal the handle of an editor that does
// not exist. GetEditorInfo checks this before it calls.
Sheet* SheetOfEditor(EditorFrame& frame, HWND editor) {
    if (editor == frame.windows.editor) return frame.sheets.current;
    if (editor == Child(frame, child::Immediate)) return frame.sheets.immediate;
    if (editor == Child(frame, child::Watch)) return frame.sheets.watch;
    return nullptr;
}

void GetEditorInfo(EditorFrame& frame, _Result& result, std::span<VARIANT> args) {
    std::wstring_view name = L"Macro";
    if (!args.empty()) {
        if (!IsText(args[0])) return;
        name = TextOf(args[0]);
    }
    const wchar_t* shownName = nullptr;
    HWND editor = NamedEditor(frame, name, shownName);
    Sheet* sheet = editor ? SheetOfEditor(frame, editor) : nullptr;
    // Leaving before the first item is added makes the query count as unanswered.
    if (!sheet || !sheet->document) return;
    TextDocument& document = *sheet->document;
    PutResultText(result, L"Editor", shownName);
    PutResultNumber(result, L"LineCount", document.count());
    PutResultNumber(result, L"CaretColumn", static_cast<long>(document.caretColumn));
    // The caret's line may be missing from the document; its length is then reported as 0 and its
    // text as empty.
    TextLine* line = document.Line(document.caretLine);
    PutResultNumber(result, L"CaretColumnCount", line ? static_cast<long>(line->DisplayLength()) : 0);
    PutResultNumber(result, L"CaretLine", document.caretLine);
    PutResultText(result, L"CaretLineText", line ? line->Text() : std::wstring_view());
    PutResultNumber(result, L"RedoCount", CountUndoSteps(*sheet, false));
    PutResultNumber(result, L"UndoCount", CountUndoSteps(*sheet, true));
}

// [SymbolName]: the name asked about, else the one at the caret.
void SymbolInfo(EditorFrame& frame, _Result& result, std::span<VARIANT> args) {
    if (!args.empty() && IsText(args[0]) && !TextOf(args[0]).empty()) {
        CodeItem item(&frame);
        item.name = WideString(TextOf(args[0]));
        GetSymbolInfo(frame, result, &item);
        return;
    }
    GetSymbolInfo(frame, result, nullptr);
}

// With these rows "?" has only a description, Feature and Features run without being listed, and
// GetSymbolInfo alone has argument text that is not empty.
constexpr EditorCommand kEditorCommands[] = {
    {L"?", L"", L"List all commands", nullptr},
    {L"Feature", nullptr, nullptr, Feature},
    {L"Features", nullptr, nullptr, Features},
    {L"GetEditorInfo", L"", L"Get editor information", GetEditorInfo},
    {L"GetSymbolInfo", L"[SymbolName]", L"Get symbol information", SymbolInfo},
};

short ItemCount(_Result& result) {
    short count = 0;
    return SUCCEEDED(result.get_Count(&count)) ? count : 0;
}

} // namespace

void PutResultItem(_Result& result, const wchar_t* name, const VARIANT& value) {
    Variant key(name);
    result.put_Item(key, value);
}
void PutResultText(_Result& result, const wchar_t* name, std::wstring_view text) {
    PutResultItem(result, name, Variant(text));
}
void PutResultNumber(_Result& result, const wchar_t* name, long value) { PutResultItem(result, name, Variant(value)); }
void PutResultBool(_Result& result, const wchar_t* name, bool value) { PutResultItem(result, name, Variant(value)); }

// The caller owns the returned VARIANT and must clear it. A failed read gives VT_EMPTY.
VARIANT GetResultItem(_Result& result, const wchar_t* name) {
    Variant key(name);
    VARIANT value{};
    if (FAILED(result.get_Item(key, &value))) VariantInit(&value);
    return value;
}

// Reads a property by name through late binding. The output value is written only on success, so a
// caller's default survives a missing property or one that does not convert.
bool GetPropertyNumber(IDispatch& object, const wchar_t* name, long& value) {
    DISPID id = 0;
    auto* names = const_cast<LPOLESTR>(name);
    if (FAILED(object.GetIDsOfNames(IID_NULL, &names, 1, LOCALE_USER_DEFAULT, &id))) return false;
    DISPPARAMS none{};
    Variant answer;
    if (FAILED(
            object.Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &none, &answer, nullptr, nullptr)))
        return false;
    // The conversion also accepts numbers held as text, such as "12". A VT_I4 result owns no
    // memory, so it needs no clearing.
    VARIANT number{};
    if (FAILED(VariantChangeType(&number, &answer, 0, VT_I4))) return false;
    value = number.lVal;
    return true;
}

bool RunEditorQuery(EditorFrame& frame, _Result& result) {
    Bstr command;
    result.get_QueryCommand(command.put());
    const std::wstring_view text = command.get() ? std::wstring_view(command.get(), SysStringLen(command.get())) : L"";
    if (!text.empty() && text.front() == L'?') {
        for (const EditorCommand& row : kEditorCommands) {
            if (!row.arguments || !EqualsNoCase(text.substr(1), row.name)) continue;
            PutResultText(result, L"Command", row.name);
            PutResultText(result, L"Args", row.arguments);
            PutResultText(result, L"Description", row.description);
            return true;
        }
    }
    // The engine's result comes with items of its own: the editor answered when it added one.
    const short before = ItemCount(result);
    SAFEARRAY* raw = nullptr;
    if (FAILED(result.get_QueryArgs(&raw)) || !raw) return false;
    SafeArray args(raw);
    // Handlers see the arguments as one flat span, so an array with more than one dimension is
    // refused.
    if (SafeArrayGetDim(raw) != 1) return false;
    SafeArrayAccess<VARIANT> elements(raw);
    if (!elements) return false;
    for (const EditorCommand& row : kEditorCommands) {
        if (!row.handler || !EqualsNoCase(text, row.name)) continue;
        row.handler(frame, result, elements.span());
        break;
    }
    // Handlers return nothing, so success is read from the item count. If the result arrives with
    // 2 items, Features makes it 3 and the answer is true; a handler that refuses its arguments
    // leaves 2 and the answer is false.
    return ItemCount(result) > before;
}

// Rows with empty argument text are skipped as well as those with none, so the present table
// yields just "GetSymbolInfo".
WideString EditorCommandNames() {
    std::wstring names;
    for (const EditorCommand& row : kEditorCommands) {
        if (!row.arguments || !*row.arguments) continue;
        if (!names.empty()) names += L' ';
        names += row.name;
    }
    return WideString(std::move(names));
}

// The code editor's pop-ups are code insight's: it reads what they show.
bool AnswerInternalQuery(EditorFrame& frame, std::wstring_view text, int id) {
    if (text.empty() || text.front() != L'>') return false;
    std::wstring_view name = text.substr(1);
    // The name ends at the first space or line break; whatever follows it is ignored.
    const std::size_t end = name.find_first_of(L" \r\n");
    if (end != std::wstring_view::npos) name = name.substr(0, end);
    const std::wstring answer = PopupQueryAnswer(frame, name);
    // The id goes back with the answer. Any text that starts with ">" counts as handled, whatever
    // name follows.
    SendAction(frame, answer.c_str(), id);
    return true;
}

void OnDebugClearReply(EditorFrame& frame, std::wstring_view) {
    if (HWND immediate = Child(frame, child::Immediate)) SendMessageW(immediate, WM_SETTEXT, 0, LPARAM(L""));
}

void OnIgnoredReply(EditorFrame&, std::wstring_view) {}

// The lists are only marked here, so several replies before the next idle pass cost one refresh.
void OnPrototypeChangeReply(EditorFrame& frame, std::wstring_view) { MarkDeferredUpdate(frame, deferred::BothLists); }

void OnStackReply(EditorFrame& frame, std::wstring_view fields) {
    frame.remote.stackText = WideString(L"\r\n" + std::wstring(fields));
    MarkDeferredUpdate(frame, deferred::StackPane);
}

void OnWatchReply(EditorFrame& frame, std::wstring_view fields) {
    HWND watch = Child(frame, child::Watch);
    if (!watch) return;
    const int line = TextAreaCaretLine(watch);
    // The fields are a view that need not end in a null character, which WM_SETTEXT requires,
    // hence the copy.
    const std::wstring text(fields);
    SendMessageW(watch, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    TextAreaSetCaret(watch, line + 1, 0, ScrollMode::None);
}

// The depth is raised first, so it is already counted while the notices run, and it is raised on
// both paths below, including the early return.
void BeginModal(EditorFrame& frame) {
    ++frame.state.modalDepth;
    HWND top = Wnd(frame.windows.frame).GetTopLevel();
    // The frame handles these as the engine's own: 11 brings the top-level window up, 17 shows the frame.
    if (IsTopLevel(frame) && (IsIconic(top) || !IsWindowVisible(top))) {
        // The message is sent, not posted, so the restore has been handled before notice 11
        // follows. Notice 17 is left out on this path.
        SendMessageW(top, WM_SYSCOMMAND, SC_RESTORE, 0);
        OnEngineNotify(frame, kModalTopNotice);
        return;
    }
    // A visible top-level frame gets 17 and then 11; any other kind of frame gets 17 and then 6.
    OnEngineNotify(frame, kModalShowNotice);
    OnEngineNotify(frame, IsTopLevel(frame) ? kModalTopNotice : kModalChildNotice);
}

} // namespace ide
