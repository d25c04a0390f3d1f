// The object and procedure lists above the code editor: what they hold, and how they follow the caret.
#include "ide/editor/sheet.h"
#include "ide/editor/text_area_client.h"
#include "ide/editor/text_document.h"
#include "ide/frame/deferred_update.h"
#include "ide/frame/editor_frame.h"
#include "ide/frame/frame_parts.h"
#include "ide/frame/frame_window.h"
#include "ide/insight/frame_insight.h"
#include "ide/insight/sheet_code_model.h"
#include "ide/string_ids.h"
#include "ide/text/line_classifier.h"
#include "ide/text/tokenizer.h"

#include "base/bstr.h"

#include "ovb/code_unit.h"

#include <cwctype>

namespace ide {
namespace {

// Item data of a procedure entry whose header stands in the sheet. Entries that only the engine
// named keep the combo's default of 0.
constexpr LRESULT kImplemented = 1;

WideString Placeholder(IdeString id, const wchar_t* fallback) {
    return WideString::LoadResource(static_cast<UINT>(id), fallback);
}
WideString GeneralText() { return Placeholder(IdeString::General, L"(General)"); }
WideString DeclarationsText() { return Placeholder(IdeString::Declarations, L"(declarations)"); }

// Compares without regard to case, one character at a time. FindItem relies on it, so names that
// differ only in case share one entry.
bool ListNameEquals(std::wstring_view a, std::wstring_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::towupper(a[i]) != std::towupper(b[i])) return false;
    return true;
}

int ItemCount(HWND combo) { return combo ? static_cast<int>(SendMessageW(combo, CB_GETCOUNT, 0, 0)) : 0; }

WideString ItemText(HWND combo, int index) {
    // The length excludes the terminating null that CB_GETLBTEXT also writes, hence the extra
    // character in the buffer and the resize after the call. An error and an empty entry both give
    // an empty string.
    const LRESULT length = SendMessageW(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length == CB_ERR || length <= 0) return WideString();
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return WideString(text);
}

int FindItem(HWND combo, std::wstring_view text) {
    const int count = ItemCount(combo);
    for (int i = 0; i < count; ++i)
        if (ListNameEquals(ItemText(combo, i).View(), text)) return i;
    return -1;
}

int AddItem(HWND combo, std::wstring_view text, LRESULT data = 0) {
    // The view may be a slice of a longer string with no null at its end, and CB_ADDSTRING needs
    // one.
    const std::wstring copy(text);
    const auto index = static_cast<int>(SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(copy.c_str())));
    if (index >= 0 && data) SendMessageW(combo, CB_SETITEMDATA, static_cast<WPARAM>(index), data);
    return index;
}

int AddOnce(HWND combo, std::wstring_view text, LRESULT data = 0) {
    // The first spelling added wins. A later call with data only updates the item data, and one
    // without leaves it as it is.
    const int found = FindItem(combo, text);
    if (found >= 0) {
        if (data) SendMessageW(combo, CB_SETITEMDATA, static_cast<WPARAM>(found), data);
        return found;
    }
    return AddItem(combo, text, data);
}

// The engine's prototype lines for the current sheet and a prefix.
WideString Prototypes(EditorFrame& frame, std::wstring_view prefix) {
    Sheet* sheet = frame.sheets.current;
    if (!frame.link.unit || !sheet || frame.state.remote) return WideString();
    // The query is the sheet name, a bar and the prefix, as in "Sheet1|Button_". "*" asks for the
    // object names, and an empty prefix is used for the general procedures.
    const std::wstring query = sheet->name.Str() + L"|" + std::wstring(prefix);
    // The language is a setting of the engine, not an argument of the query, so it is switched to
    // the sheet's for this one call. The previous value must be put back on the way out, or later
    // calls would run under this sheet's language.
    const LONGLONG previous = FrameSpecial(frame, OVB_SPECIAL_SET_LANGUAGE, SheetLanguage(*sheet));
    const Bstr text = Bstr::adopt(CU_PrototypesW(frame.link.unit, query.c_str()));
    FrameSpecial(frame, OVB_SPECIAL_SET_LANGUAGE, previous);
    return WideString(text.view());
}

// Word n (from 1) of a prototype line, a name ending before its parameter list.
std::wstring_view PrototypeWord(std::wstring_view line, int n) {
    // For "a b Name(x As Long)", word 3 is "Name". Word 4 is empty, because the walk stops at the
    // parenthesis and never counts the parameters as words.
    std::size_t at = 0;
    for (int i = 1; at < line.size(); ++i) {
        while (at < line.size() && line[at] == L' ') ++at;
        std::size_t end = at;
        while (end < line.size() && line[end] != L' ' && line[end] != L'(') ++end;
        if (i == n) return line.substr(at, end - at);
        if (end < line.size() && line[end] == L'(') break;
        at = end;
    }
    return {};
}

bool IsObjectOrClassModule(const Sheet& sheet) {
    return sheet.moduleKind == ModuleKind::ObjectModule || sheet.moduleKind == ModuleKind::Class;
}

// The procedure header that a statement holds, split into object and event; false for other statements.
bool ReadHeader(EditorFrame& frame, const FindLinesRecord& record, WideString& object, WideString& name) {
    // End lines carry the procedure bit as well, so both bits have to be tested to keep headers
    // only.
    if (!(record.kind & line_kind::kProcedure) || (record.kind & line_kind::kEndsBlock)) return false;
    Tokenizer tokens;
    tokens.Init(std::wstring_view(record.text, static_cast<std::size_t>(record.length)), kNoIndex,
                TokenizerMode::CutComments);
    WideString display = ParseProcedureHeader(tokens, CurrentLanguage(frame) == OVB_LANGUAGE_NET);
    if (display.IsEmpty()) return false;
    // The parsed header can go on after the name, so only the part before the first blank is split
    // into object and event.
    const std::size_t blank = display.View().find(L' ');
    name = blank == std::wstring_view::npos ? display : WideString(display.View().substr(0, blank));
    SplitEventName(frame, object, name);
    return true;
}

// Marks the sheet's own procedures of the selected object in the procedure list and remembers the one at the caret.
struct ProcedureScan {
    // Must stay the first member: the walk hands the callback a pointer to this record, and
    // ProcedureListScan casts it back to the whole ProcedureScan.
    FindLinesRecord lines;
    EditorFrame* frame = nullptr;
    std::wstring object;
    int caretLine = 0;
    WideString atCaret;
    int atCaretLine = 0;
};

int ProcedureListScan(FindLinesRecord* record) {
    auto& scan = *reinterpret_cast<ProcedureScan*>(record);
    WideString object, name;
    // Returning 1 continues the walk. This scan has to see every header, so it never returns 0.
    if (!ReadHeader(*scan.frame, *record, object, name)) return 1;
    if (!ListNameEquals(object.View(), scan.object)) return 1;
    HWND combo = scan.frame->windows.procedureCombo;
    int index = FindItem(combo, name.View());
    // An entry the engine already supplied is only marked. A procedure that is not in the list is
    // added just for the general object; under a named object it is left out.
    if (index >= 0)
        SendMessageW(combo, CB_SETITEMDATA, static_cast<WPARAM>(index), kImplemented);
    else if (scan.object.empty())
        index = AddItem(combo, name.View(), kImplemented);
    if ((index >= 0 || scan.object.empty()) && record->firstLine <= scan.caretLine) {
        scan.atCaret = name;
        scan.atCaretLine = record->firstLine;
    }
    return 1;
}

// The procedure that holds the caret: the nearest header above it, unless an End line comes first.
struct CaretScan {
    // First member for the same reason as in ProcedureScan: CaretProcedureScan gets the outer
    // struct back by a cast.
    FindLinesRecord lines;
    EditorFrame* frame = nullptr;
    bool decided = false; // a header or an End line was met: the lines above cannot change the answer
    bool found = false;
    int headerLine = 0;
    WideString object, name;
};

int CaretProcedureScan(FindLinesRecord* record) {
    auto& scan = *reinterpret_cast<CaretScan*>(record);
    if (!(record->kind & line_kind::kProcedure)) return 1;
    if (record->kind & line_kind::kEndsBlock) {
        // A caret on the End line itself still belongs to the procedure, so that line is passed
        // over and the walk goes on to the header.
        if (record->firstLine <= record->caretLine && record->lastLine >= record->caretLine) return 1;
        // An End line that does not hold the caret means the caret stands between procedures: the
        // answer is settled, with found left false.
        scan.decided = true;
        return 0;
    }
    WideString object, name;
    if (!ReadHeader(*scan.frame, *record, object, name)) return 1;
    scan.decided = true;
    if (record->kind & line_kind::kDeclaration) return 0; // a one-line Declare or Event holds no caret below it
    scan.found = true;
    scan.headerLine = record->firstLine;
    scan.object = object;
    scan.name = name;
    return 0;
}

// Shows the entry of a name in one of the two lists (its placeholder for none): the entry already there is
// selected, else, or when the list is to be rebuilt, the list is emptied and holds that entry alone.
void SelectListEntry(HWND combo, const wchar_t* name, const WideString& placeholder, bool rebuild) {
    if (!combo) return;
    // A null and an empty name both stand for the placeholder.
    const WideString text = name && *name ? WideString(name) : placeholder;
    const int index = rebuild ? -1 : FindItem(combo, text.View());
    if (index >= 0) {
        if (SendMessageW(combo, CB_GETCURSEL, 0, 0) != index)
            SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
        return;
    }
    // The single entry left here is also a signal: FillObjectList and FillProcedureList take a
    // list of at most one entry as not filled yet, so the next unforced fill loads the full list.
    SendMessageW(combo, CB_RESETCONTENT, 0, 0);
    SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(AddItem(combo, text.View())), 0);
}

} // namespace

WideString ComboSelectionText(EditorFrame& frame, HWND combo, int index) {
    if (!combo) return WideString();
    // A negative index asks for the current selection. The placeholder comes back as an empty
    // string, so an empty object name means the general section to callers.
    if (index < 0) index = static_cast<int>(SendMessageW(combo, CB_GETCURSEL, 0, 0));
    if (index < 0) return WideString();
    WideString text = ItemText(combo, index);
    const WideString placeholder = combo == frame.windows.objectCombo ? GeneralText() : DeclarationsText();
    if (text.View() == placeholder.View()) return WideString();
    return text;
}

void SelectObjectEntry(EditorFrame& frame, const wchar_t* name, bool rebuild) {
    SelectListEntry(frame.windows.objectCombo, name, GeneralText(), rebuild);
}

void SelectProcedureEntry(EditorFrame& frame, const wchar_t* name, bool rebuild) {
    SelectListEntry(frame.windows.procedureCombo, name, DeclarationsText(), rebuild);
}

void FillObjectList(EditorFrame& frame, bool force) {
    HWND combo = frame.windows.objectCombo;
    Sheet* sheet = frame.sheets.current;
    // More than one entry counts as filled, and only force gets past that.
    if (!combo || (!force && ItemCount(combo) > 1)) return;
    // Has to be read before the reset, which clears the selection along with the entries.
    const WideString previous = ComboSelectionText(frame, combo, -1);
    SendMessageW(combo, CB_RESETCONTENT, 0, 0);
    AddItem(combo, GeneralText().View());
    const WideString names = Prototypes(frame, L"*");
    std::wstring_view rest = names.View();
    while (!rest.empty()) {
        // A CR LF pair is cut twice and leaves an empty word between its characters, which the
        // test below drops.
        const std::size_t blank = rest.find_first_of(L" \r\n");
        const std::wstring_view word = rest.substr(0, blank);
        rest = blank == std::wstring_view::npos ? std::wstring_view() : rest.substr(blank + 1);
        if (!word.empty()) AddOnce(combo, word);
    }
    if (sheet) {
        for (const SheetObject* object : sheet->objects) {
            if (!object) continue;
            std::wstring_view name = object->name.View();
            // An object stored as "Button_" is listed as "Button", so it merges with the same name
            // from the engine.
            if (!name.empty() && name.back() == L'_') name.remove_suffix(1);
            if (!name.empty()) AddOnce(combo, name);
        }
        if (IsObjectOrClassModule(*sheet)) AddOnce(combo, ModuleKindName(*sheet).View());
    }
    // The old selection is looked up again by name, since its index may have changed. If it is
    // gone, entry 0 is selected.
    const int index = previous.IsEmpty() ? 0 : FindItem(combo, previous.View());
    SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(index < 0 ? 0 : index), 0);
}

void FillProcedureList(EditorFrame& frame, bool force) {
    HWND combo = frame.windows.procedureCombo;
    Sheet* sheet = frame.sheets.current;
    if (!combo) return;
    // The flag works once: it forces this fill and is cleared. It is tested after the null check,
    // so it is not used up while there is no combo.
    if (frame.state.procedureListRefresh) {
        frame.state.procedureListRefresh = false;
        force = true;
    }
    if (!force && ItemCount(combo) > 1) return;
    const WideString previous = ComboSelectionText(frame, combo, -1);
    // The selected object decides what this list holds, so the object list must already show the
    // right entry when this runs.
    const WideString object = ComboSelectionText(frame, frame.windows.objectCombo, -1);
    const std::wstring prefix = object.IsEmpty() ? std::wstring() : object.Str() + L"_";
    SendMessageW(combo, CB_RESETCONTENT, 0, 0);
    if (object.IsEmpty()) AddItem(combo, DeclarationsText().View());

    const WideString lines = Prototypes(frame, prefix);
    std::wstring_view rest = lines.View();
    while (!rest.empty()) {
        const std::size_t end = rest.find(L"\r\n");
        const std::wstring_view line = rest.substr(0, end);
        rest = end == std::wstring_view::npos ? std::wstring_view() : rest.substr(end + 2);
        std::wstring_view name = PrototypeWord(line, 3);
        // With "Button" selected, "Button_Click" loses the seven characters of "Button_" and is
        // listed as "Click". An empty prefix matches everything and removes nothing.
        if (name.size() >= prefix.size() && ListNameEquals(name.substr(0, prefix.size()), prefix))
            name.remove_prefix(prefix.size());
        // In the general section a name with an underscore is taken for an object's handler and
        // skipped.
        if (name.empty() || (object.IsEmpty() && name.find(L'_') != std::wstring_view::npos)) continue;
        AddOnce(combo, name);
    }
    if (sheet && !object.IsEmpty() && IsObjectOrClassModule(*sheet) &&
        ListNameEquals(object.View(), ModuleKindName(*sheet).View())) {
        // These two are offered for the module's own object even if the engine does not report
        // them.
        AddOnce(combo, L"Initialize");
        AddOnce(combo, L"Terminate");
    }
    // Keeps the list of a named object from being empty. As a lone entry it still counts as
    // unfilled.
    if (!object.IsEmpty() && ItemCount(combo) == 0) AddItem(combo, L" ");

    ProcedureScan scan;
    scan.lines.mask = line_kind::kProcedure;
    scan.lines.callback = ProcedureListScan;
    scan.frame = &frame;
    scan.object = object.Str();
    if (frame.windows.editor) {
        scan.caretLine = TextAreaCaretLine(frame.windows.editor);
        // Runs after the engine's names are in, because the scan marks entries that are already
        // there.
        TextAreaFindLines(frame.windows.editor, scan.lines, 0);
    }
    // With nothing selected before, the general section falls back to entry 0, while a named
    // object is left without a selection.
    const int index = previous.IsEmpty() ? (object.IsEmpty() ? 0 : -1) : FindItem(combo, previous.View());
    if (index >= 0) SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void SyncListsToCaret(EditorFrame& frame, bool force) {
    HWND editor = frame.windows.editor;
    if (!editor || !frame.windows.objectCombo) return;
    CaretScan scan;
    scan.lines.mask = line_kind::kProcedure;
    scan.lines.callback = CaretProcedureScan;
    scan.frame = &frame;
    const int caret = TextAreaCaretLine(editor);
    const int start = !force && frame.state.procedureListLine > 0 && caret >= frame.state.procedureListLine
                          ? frame.state.procedureListLine - 1
                          : 1;
    TextAreaFindLines(editor, scan.lines, start < 1 ? 1 : start);
    // The remembered header may have moved or gone: a walk that met neither it nor another reads the whole text.
    if (start > 1 && !scan.decided) TextAreaFindLines(editor, scan.lines, 1);
    if (scan.found) frame.state.procedureListLine = scan.headerLine + 1;
    // Taken before the object list changes, to tell below whether the caret has moved to another
    // object and the procedure list needs a rebuild.
    const WideString before = ComboSelectionText(frame, frame.windows.objectCombo, -1);
    FillObjectList(frame, false);
    // Must come before FillProcedureList, which reads its prefix from this selection.
    SelectObjectEntry(frame, scan.object.Text(), false);
    const bool objectChanged = !ListNameEquals(before.View(), scan.object.View());
    FillProcedureList(frame, objectChanged || force);
    // If the name is missing from the list, the list shrinks to that name alone and is filled
    // again when it next drops down.
    SelectProcedureEntry(frame, scan.found ? scan.name.Text() : nullptr, false);
}

void OnListNotification(EditorFrame& frame, int id, UINT code) {
    const bool objects = id == child::ObjectList;
    switch (code) {
    case CBN_DROPDOWN:
        if (objects) {
            FillObjectList(frame, false);
        } else {
            FillProcedureList(frame, false);
            if (frame.sheets.current) frame.rebuildSheetNameSet(*frame.sheets.current);
            // The pending update of this list is dropped, since the list is brought up to date
            // right here.
            frame.deferredMask &= ~deferred::ProcedureList;
            // Does nothing if the first fill gave more than one entry, unless procedureListRefresh
            // has been set in between.
            FillProcedureList(frame, false);
        }
        break;
    case CBN_SELENDOK:
        if (objects) {
            // Another object means another prefix, so the old entries cannot be reused even when
            // the list is full.
            FillProcedureList(frame, true);
        } else {
            // Focus goes back to the editor before the jump to the handler, or its insertion.
            if (frame.windows.editor) SetFocus(frame.windows.editor);
            const WideString object = ComboSelectionText(frame, frame.windows.objectCombo, -1);
            const WideString procedure = ComboSelectionText(frame, frame.windows.procedureCombo, -1);
            GoToOrInsertHandler(frame, object.View(), procedure.View(), true);
        }
        break;
    case CBN_CLOSEUP:
        if (objects && frame.windows.editor) SetFocus(frame.windows.editor);
        break;
    default: break;
    }
}

int ProcedureAtCaret(EditorFrame& frame, TextDocument& document) {
    // Works on the document alone and leaves both lists and the remembered header line untouched.
    // The result is the header's line, or 0 when the caret is in no procedure.
    CaretScan scan;
    scan.lines.mask = line_kind::kProcedure;
    scan.lines.callback = CaretProcedureScan;
    scan.frame = &frame;
    document.FindLines(scan.lines, 1);
    return scan.found ? scan.headerLine : 0;
}

void EditorFrame::refreshCombos() {
    // The order matters: procedures depend on the selected object, and the caret sync then
    // corrects both selections.
    FillObjectList(*this, true);
    FillProcedureList(*this, true);
    SyncListsToCaret(*this, true);
}

} // namespace ide
