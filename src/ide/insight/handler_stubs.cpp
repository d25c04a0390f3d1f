// Event-handler stubs: the header line of a handler from the engine's prototypes, finding a handler in the code
// editor and inserting a new one.
#include "ide/editor/sheet.h"
#include "ide/editor/text_area_client.h"
#include "ide/editor/text_document.h"
#include "ide/frame/command_ids.h"
#include "ide/frame/deferred_update.h"
#include "ide/frame/editor_frame.h"
#include "ide/frame/frame_parts.h"
#include "ide/frame/frame_window.h"
#include "ide/frame/host_sink.h"
#include "ide/insight/frame_insight.h"
#include "ide/string_ids.h"
#include "ide/text/line_classifier.h"
#include "ide/text/tokenizer.h"

#include "base/bstr.h"

#include "ovb/code_unit.h"

#include <cwctype>

namespace ide {
namespace {

// Finds an event handler in the code editor and moves the caret to it, or inserts a stub for it.
// GoToProcedure shows the module and splits the name; GoToOrInsertHandler then has the editor's
// procedure lines run through EventProcScan, which leaves in an EventScan either the handler or
// the place where a new one belongs. HandlerStubText builds the header line from the engine's
// prototypes, and its empty answer means that there is no such handler. SplitEventName relies on
// that answer to tell handlers from other names with an underscore.
bool HandlerNameEquals(std::wstring_view a, std::wstring_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::towupper(a[i]) != std::towupper(b[i])) return false;
    return true;
}

// Word n (from 1) of a blank-separated line.
std::wstring_view NthWord(std::wstring_view line, int n) {
    std::size_t at = 0;
    for (int i = 1;; ++i) {
        while (at < line.size() && (line[at] == L' ' || line[at] == L'\t')) ++at;
        if (at >= line.size()) return {};
        std::size_t end = at;
        while (end < line.size() && line[end] != L' ' && line[end] != L'\t' && line[end] != L'(') ++end;
        if (i == n) return line.substr(at, end - at);
        at = end;
        // A "(" ends the last word that counts: in "Private Sub A_B(x As Long)" word 3 is "A_B"
        // and word 4 is empty.
        if (at < line.size() && line[at] == L'(') return {};
    }
}

std::wstring HandlerFullName(std::wstring_view object, std::wstring_view event) {
    // Without an object the event is the whole name, with no underscore in front.
    if (object.empty()) return std::wstring(event);
    return std::wstring(object) + L"_" + std::wstring(event);
}

struct EventScan {
    // Has to stay the first member, because EventProcScan gets a pointer to it and casts that back
    // to the EventScan.
    FindLinesRecord lines;
    EditorFrame* frame = nullptr;
    std::wstring wanted;
    bool prefixMode = false;
    bool netMode = false;
    bool found = false;
    bool declare = false;
    int firstLine = 0, lastLine = 0;
    // 0 means that no place has been found yet, and the stub then goes to the end of the text.
    int insertLine = 0;
};

// Returns 0 at the wanted handler and 1 for every other line.
int EventProcScan(FindLinesRecord* record) {
    auto& scan = *reinterpret_cast<EventScan*>(record);
    if (record->kind & line_kind::kEndsBlock) return 1;
    Tokenizer tokens;
    tokens.Init(std::wstring_view(record->text, static_cast<std::size_t>(record->length)), kNoIndex,
                TokenizerMode::CutComments);
    const WideString display = ParseProcedureHeader(tokens, scan.netMode);
    if (display.IsEmpty()) return 1;
    std::wstring_view name = display.View();
    // Read before the name is cut at its first blank, as the cut removes the mark.
    const bool declare = name.ends_with(L" [Declare]");
    if (const std::size_t blank = name.find(L' '); blank != std::wstring_view::npos) name = name.substr(0, blank);
    const bool hit = scan.prefixMode ? name.size() >= scan.wanted.size() &&
                                           HandlerNameEquals(name.substr(0, scan.wanted.size()), scan.wanted)
                                     : HandlerNameEquals(name, scan.wanted);
    if (hit) {
        scan.found = true;
        scan.declare = declare;
        scan.firstLine = record->firstLine;
        scan.lastLine = record->lastLine;
        return 0;
    }
    // Only the first header that sorts after the wanted name counts: a stub for "Form_Load" goes
    // before "Form_Unload". Comparing up to the longer length keeps a name from passing as equal
    // to one that merely begins with it.
    if (scan.insertLine == 0 && !scan.wanted.empty() &&
        _wcsnicmp(std::wstring(name).c_str(), scan.wanted.c_str(), std::max(name.size(), scan.wanted.size())) > 0) {
        WideString object, event(name);
        // Asks the engine, so it comes after the cheaper tests. A procedure that is no handler,
        // such as "Main", does not mark a place.
        SplitEventName(*scan.frame, object, event);
        if (!object.IsEmpty()) scan.insertLine = record->firstLine;
    }
    return 1;
}

} // namespace

WideString ModuleKindName(const Sheet& sheet) {
    switch (sheet.moduleKind) {
    case ModuleKind::Macro: return WideString(L"Macro");
    case ModuleKind::Module: return WideString(L"Module");
    case ModuleKind::ObjectModule: return sheet.objectTypeWord;
    case ModuleKind::Class: return WideString(L"Class");
    }
    return WideString();
}

WideString HandlerStubText(EditorFrame& frame, std::wstring_view object, std::wstring_view event) {
    if (!frame.link.unit) return WideString();
    Sheet* sheet = frame.sheets.current;
    const std::wstring full = HandlerFullName(object, event);
    // These two headers are built here without the prototypes, so they are also available in a
    // remote frame: the object "Class" with "Initialize" gives "Private Sub Class_Initialize()".
    if (sheet && (sheet->moduleKind == ModuleKind::ObjectModule || sheet->moduleKind == ModuleKind::Class) &&
        HandlerNameEquals(object, ModuleKindName(*sheet).View()) &&
        (HandlerNameEquals(event, L"Initialize") || HandlerNameEquals(event, L"Terminate")))
        return WideString(L"Private Sub " + full + L"()");
    if (frame.state.remote || !sheet) return WideString();

    const int language = SheetLanguage(*sheet);
    // The engine is switched to the sheet's language for this one query and set back right after
    // it. A return between the two calls would leave it switched.
    const LONGLONG previous = FrameSpecial(frame, OVB_SPECIAL_SET_LANGUAGE, language);
    const std::wstring query = sheet->name.Str() + L"|" + full;
    const Bstr prototypes = Bstr::adopt(CU_PrototypesW(frame.link.unit, query.c_str()));
    FrameSpecial(frame, OVB_SPECIAL_SET_LANGUAGE, previous);

    std::wstring_view rest = prototypes.view();
    while (!rest.empty()) {
        const std::size_t end = rest.find(L"\r\n");
        const std::wstring_view line = rest.substr(0, end);
        rest = end == std::wstring_view::npos ? std::wstring_view() : rest.substr(end + 2);
        // Word 3 is the name in a line such as "Private Sub Form_Load()". The comparison ignores
        // case, and the header keeps the spelling of the prototype.
        if (!HandlerNameEquals(NthWord(line, 3), full)) continue;
        std::wstring header(line);
        // A .NET header names its event as well: for "Button1" and "Click" it ends in " Handles
        // Button1.Click".
        if (language == OVB_LANGUAGE_NET && !object.empty())
            header += L" Handles " + std::wstring(object) + L"." + std::wstring(event);
        return WideString(header);
    }
    return WideString();
}

void SplitEventName(EditorFrame& frame, WideString& object, WideString& name) {
    object = WideString();
    const std::wstring_view view = name.View();
    // The last underscore divides, so "My_Form_Load" gives the object "My_Form" and the event
    // "Load".
    const std::size_t underscore = view.rfind(L'_');
    if (underscore == std::wstring_view::npos) return;
    const std::wstring_view left = view.substr(0, underscore), right = view.substr(underscore + 1);
    // If the engine has no prototype for the pair, name is left as it was and object stays empty.
    if (left.empty() || right.empty() || HandlerStubText(frame, left, right).IsEmpty()) return;
    object = WideString(left);
    // The right part points into name, so it is copied before name is replaced.
    name = WideString(std::wstring(right));
}

void GoToOrInsertHandler(EditorFrame& frame, std::wstring_view object, std::wstring_view event, bool create) {
    HWND editor = frame.windows.editor;
    if (!editor) return;
    if (event.empty()) {
        TextAreaSetCaret(editor, 1, 0, ScrollMode::Minimal);
        return;
    }
    EventScan scan;
    scan.lines.mask = line_kind::kProcedure | line_kind::kStartsBlock;
    scan.lines.callback = EventProcScan;
    scan.frame = &frame;
    scan.wanted = HandlerFullName(object, event);
    scan.netMode = CurrentLanguage(frame) == OVB_LANGUAGE_NET;
    TextAreaFindLines(editor, scan.lines, 0);
    if (scan.found) {
        // The first move and the scroll settle which lines are in view, and the second move then
        // puts the caret below the last header line. A Declare has no body, so the caret stays on
        // its first line.
        TextAreaSetCaret(editor, scan.declare ? scan.firstLine : scan.firstLine + 1, 0, ScrollMode::None);
        TextAreaScrollCaret(editor, ScrollMode::Top);
        if (!scan.declare) TextAreaSetCaret(editor, scan.lastLine + 1, 0, ScrollMode::Minimal);
        return;
    }
    // No header is asked for when nothing may be created or the text is read-only. The empty
    // header then leads to the same status message as an unknown event.
    const WideString header = create && !TextAreaIsReadOnly(editor) && !frame.state.readOnly
                                  ? HandlerStubText(frame, object, event)
                                  : WideString();
    if (header.IsEmpty()) {
        ShowStatusText(frame, static_cast<int>(IdeString::ProcedureNotDefined), true);
        return;
    }
    if (scan.insertLine > 0) {
        TextAreaSetCaret(editor, scan.insertLine, 0, ScrollMode::Minimal);
    } else {
        TextAreaCaretToEnd(editor);
        // Line 0 is the caret's, now the last.
        if (!TextAreaGetLine(editor, 0).IsEmpty()) TextAreaReplaceSel(editor, L"\r\n", ScrollMode::Minimal);
    }
    // Word 2 of the header closes the block, so "Private Sub A_B()" is followed by an empty line
    // and "End Sub".
    const std::wstring text = header.Str() + L"\r\n\r\nEnd " + std::wstring(NthWord(header.View(), 2)) + L"\r\n";
    TextAreaReplaceSel(editor, text.c_str(), ScrollMode::Minimal);
    TextAreaSetCaret(editor, TextAreaCaretLine(editor) - 2, 0, ScrollMode::Minimal);
    TextAreaReplaceSel(editor, L"\t", ScrollMode::Minimal);
    MarkDeferredUpdate(frame, deferred::ProcedureList);
    OfferCommandToHost(frame, static_cast<int>(host_command::HandlerInserted), 1);
}

// Takes "Module|Object_Event" or just the procedure. An empty module before the bar means the
// current sheet, and nothing after the bar leads to the first line of the module.
void GoToProcedure(EditorFrame& frame, std::wstring_view text, bool create) {
    std::wstring_view part = text;
    if (const std::size_t bar = text.find(L'|'); bar != std::wstring_view::npos) {
        const std::wstring_view module = text.substr(0, bar);
        part = text.substr(bar + 1);
        const std::wstring name =
            module.empty() && frame.sheets.current ? frame.sheets.current->name.Str() : std::wstring(module);
        ModuleLine request;
        request.module = name;
        if (!ShowModuleLine(frame, request)) return;
        if (part.empty()) {
            if (frame.windows.editor) TextAreaSetCaret(frame.windows.editor, 1, 0, ScrollMode::Minimal);
            return;
        }
    }
    BringToFront(frame, false);
    // Split without asking the engine. The two halves are joined again for the search, so a wrong
    // split matters only when a stub is to be created.
    const std::size_t underscore = part.rfind(L'_');
    if (underscore == std::wstring_view::npos)
        GoToOrInsertHandler(frame, L"", part, create);
    else
        GoToOrInsertHandler(frame, part.substr(0, underscore), part.substr(underscore + 1), create);
    // A stub may have been added, so the name set of the sheet is built again.
    if (frame.sheets.current) frame.rebuildSheetNameSet(*frame.sheets.current);
}

} // namespace ide
