// The frame's operations on its list of code sheets.
#include "ide/frame/sheet_manager.h"

#include "ide/controls/tab_windows.h"
#include "ide/editor/sheet.h"
#include "ide/editor/text_area_client.h"
#include "ide/editor/text_area_messages.h"
#include "ide/debugger/debugger_client.h"
#include "ide/frame/deferred_update.h"
#include "ide/frame/files.h"
#include "ide/frame/frame_state.h"
#include "ide/frame/commands.h"
#include "ide/frame/frame_parts.h"
#include "ide/frame/frame_window.h"
#include "ide/frame/host_sink.h"
#include "ide/frame/module_header.h"
#include "ide/frame/templates.h"
#include "ide/string_ids.h"

#include "ovb/code_unit.h"

#include <cwctype>

namespace ide {
namespace {

// Finds, opens, switches, saves and closes the frame's sheets, a doubly linked list with one
// current sheet that the editor window shows. Opening runs from OpenNamedModule through
// OpenModuleInSheet, which gets a sheet from SheetForOpening and fills it, to SwitchSheet. Closing
// is two steps: QuerySaveSheet asks, then CloseSheet destroys without asking, so callers keep that
// order. ShowModuleLine builds on the opening path to show an error or a break in its source. A
// sheet number is a position in the list counted from 1, and changes when an earlier sheet closes.
void UpdateSheetTab(EditorFrame& frame, int how, int number) {
    if (HWND tabs = Child(frame, child::SheetTabs))
        SendMessageW(tabs, static_cast<UINT>(SheetTabMessage::UpdateTab), static_cast<WPARAM>(how), number);
}

bool ModalLoopRunning(const EditorFrame& frame) { return frame.state.modalDepth != 0; }

// Lines beginning with "'#" whose word is "hidden".
bool HasHiddenDirective(std::wstring_view text) {
    for (std::size_t at = 0; at < text.size();) {
        if (text.substr(at).starts_with(L"'#")) {
            // The two characters have just been matched, so the start lies within the text; near
            // the end the word merely comes out shorter and does not match.
            std::wstring word(text.substr(at + 2, 6));
            for (wchar_t& c : word) c = static_cast<wchar_t>(std::towlower(c));
            if (word == L"hidden") return true;
        }
        const std::size_t feed = text.find(L'\n', at);
        if (feed == std::wstring_view::npos) break;
        at = feed + 1;
    }
    return false;
}

// The text up to its first end-of-file character, with every line break made CR LF. A text of that character alone
// stands for a module that exists and is empty (an open sheet or a remote module with no text), and is kept.
std::wstring NormaliseModuleText(std::wstring_view text) {
    if (text.size() == 1 && text.front() == wchar_t{26}) return std::wstring(text);
    const std::size_t end = text.find(wchar_t{26});
    if (end != std::wstring_view::npos) text = text.substr(0, end);
    std::wstring result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const wchar_t c = text[i];
        if (c == L'\r') {
            result += L"\r\n";
            // Takes CR LF as one break, so it is not doubled: "a\rb\r\nc\n" becomes three lines,
            // each ending in one CR LF.
            if (i + 1 < text.size() && text[i + 1] == L'\n') ++i;
        } else if (c == L'\n') {
            result += L"\r\n";
        } else {
            result += c;
        }
    }
    return result;
}

// The host's notification that the frame came to the front.
constexpr int kShownNotice = 17;

// Clears `selected` first, since SelectedSheet would otherwise hand out a deleted sheet. `current`
// is not looked at here: CloseSheet has to switch away from the sheet before calling this.
void DestroySheet(EditorFrame& frame, Sheet* sheet) {
    if (frame.sheets.selected == sheet) frame.sheets.selected = nullptr;
    delete sheet;
}

} // namespace

bool SeveralSheetsAllowed(const EditorFrame& frame) {
    return HasFeature(frame, feature::SheetTabs) || HasFeature(frame, feature::HostSheets);
}

// Names are compared without case; the first match in list order wins.
Sheet* FindSheet(const EditorFrame& frame, std::wstring_view name) {
    for (Sheet* sheet = frame.sheets.first; sheet; sheet = sheet->next)
        if (sheet->name.CompareNoCase(name) == 0) return sheet;
    return nullptr;
}

Sheet* SheetByNumber(const EditorFrame& frame, int number) {
    if (number < 1) return nullptr;
    Sheet* sheet = frame.sheets.first;
    for (int n = 1; sheet && n < number; ++n) sheet = sheet->next;
    return sheet;
}

// The reverse of SheetByNumber. 0 stands for no sheet or one that is not in the list, and
// SheetByNumber gives null for it.
int SheetNumber(const EditorFrame& frame, const Sheet* sheet) {
    if (!sheet) return 0;
    int n = 1;
    for (const Sheet* at = frame.sheets.first; at; at = at->next, ++n)
        if (at == sheet) return n;
    return 0;
}

// A frame limited to one sheet reports 0 even while it has that sheet, so 0 does not mean an empty
// list.
int SheetCount(const EditorFrame& frame) {
    if (!SeveralSheetsAllowed(frame)) return 0;
    int n = 0;
    for (const Sheet* at = frame.sheets.first; at; at = at->next) ++n;
    return n;
}

// The selection is used up by reading it: a second call gets the current sheet, or null without
// `fallback`.
Sheet* SelectedSheet(EditorFrame& frame, bool fallback) {
    if (SeveralSheetsAllowed(frame) && frame.sheets.selected) return std::exchange(frame.sheets.selected, nullptr);
    return fallback ? frame.sheets.current : nullptr;
}

bool HasSheetWithPrefix(const EditorFrame& frame, std::wstring_view prefix, const Sheet* except) {
    for (const Sheet* sheet = frame.sheets.first; sheet; sheet = sheet->next)
        if (sheet != except && sheet->name.CompareNoCaseN(prefix, prefix.size()) == 0 &&
            sheet->name.Length() >= prefix.size())
            return true;
    return false;
}

// True means that the caller may go on, not that the sheet was saved: nothing to save, the host's
// consent, a successful save and the user's No all give true.
bool QuerySaveSheet(EditorFrame& frame, int style, bool skipHost, Sheet* sheet) {
    if (!sheet) sheet = frame.sheets.current;
    if (!sheet) return true;
    // The flag keeps a query started from within the host's answer from asking the host again; the
    // inner call goes straight to the tests below.
    if (!skipHost && !frame.state.closeQueryRunning) {
        frame.state.closeQueryRunning = true;
        int answer = 0;
        const bool answered = HostCloseQuery(frame, SheetNumber(frame, sheet), answer);
        frame.state.closeQueryRunning = false;
        // An answer of 0 goes on without a question, 1 or -1 stops. Another value, or no answer,
        // leaves the decision to the user.
        if (answered && answer == 0) return true;
        if (answered && (answer == 1 || answer == -1)) return false;
    }
    if (!sheet->modified) return true;
    // With neither file commands nor host sheets, changes are let go without a question.
    if (!HasFeature(frame, feature::FileCommands) && !HasFeature(frame, feature::HostSheets)) return true;
    std::wstring question = WideString::LoadResource(static_cast<UINT>(IdeString::AskSaveChanges)).Str();
    const std::size_t at = question.find(L"<FILE>");
    if (at != std::wstring::npos) question.replace(at, 6, ModuleCaption(frame, sheet->name.View()).Str());
    // Only a positive style offers Cancel. Cancel is neither Yes nor No and so ends in false, as
    // does a save that fails.
    const int answer = FrameMessageBox(frame, question.c_str(),
                                       (style > 0 ? MB_YESNOCANCEL : MB_YESNO) | MB_ICONQUESTION | MB_TASKMODAL);
    if (answer == IDYES) return SaveSheet(frame, sheet);
    return answer == IDNO;
}

// Called with null or the sheet already shown, it leaves the sheet alone but still moves the focus
// and tells the host.
void SwitchSheet(EditorFrame& frame, Sheet* sheet) {
    if (sheet && sheet != frame.sheets.current) {
        UpdateSheetTab(frame, 0, SheetNumber(frame, frame.sheets.current));
        frame.state.procedureListLine = 0;
        // Set before the editor and the deferred updates run, as both have to work on the new
        // sheet. Once this is done the old sheet can be deleted.
        frame.sheets.current = sheet;
        if (frame.windows.editor) SendMessageW(frame.windows.editor, tam::SetSheet, 0, reinterpret_cast<LPARAM>(sheet));
        RunDeferredNow(frame, deferred::ProcedureList | deferred::AskState | deferred::LineNumber);
        MarkDeferredUpdate(frame, deferred::ObjectList | deferred::ProcedureList | deferred::Layout |
                                      deferred::WithEventsObjects | deferred::DeclarationsTexts);
        SetLanguageView(frame, SheetLanguage(*sheet));
        UpdateSheetTab(frame, 0, SheetNumber(frame, sheet));
    }
    // The focus goes to the editor only from a direct child of the frame, such as a tab or a list,
    // so a switch made while the user works in another window does not take it away.
    const HWND focus = GetFocus();
    if (focus && GetParent(focus) == frame.windows.frame && frame.windows.editor) SetFocus(frame.windows.editor);
    HostSheetEvent(frame, 0);
}

// True only when the sheet was destroyed. The last sheet is never destroyed: it is filled anew
// from a template, or with `keepLast` left as it is, and the result is false. `keepLast` also
// leaves out the extension step, which suits a sheet that is only being dropped.
bool CloseSheet(EditorFrame& frame, Sheet* sheet, bool keepLast) {
    if (!sheet) sheet = frame.sheets.current;
    if (!sheet) return false;
    if (!keepLast && !IsModuleLoaded(frame, sheet)) {
        if (sheet->objectModuleState == 3) {
            FrameSpecial(frame, OVB_SPECIAL_SET_USER_EXTENSION, 1);
            HostMacroProperties(frame, sheet->name.View(), L"");
            FrameSpecial(frame, OVB_SPECIAL_SET_USER_EXTENSION, 0);
            sheet->objectModuleState = 1;
        }
        ApplyModuleExtensions(frame, sheet, nullptr, false);
    }
    if (frame.sheets.first == frame.sheets.last) {
        if (!keepLast) NewSheetFromTemplate(frame, 0, sheet);
        return false;
    }
    ReleaseUntitledName(frame, sheet->name.View());
    // Has to come before the deletion, as the frame and the editor still point to this sheet. The
    // next sheet takes its place, or the previous one at the end of the list.
    if (sheet == frame.sheets.current) SwitchSheet(frame, sheet->next ? sheet->next : sheet->previous);
    DestroySheet(frame, sheet);
    // The sheet is already gone from the count, so one is added to give the count before the
    // closing: closing one of three sends 3.
    UpdateSheetTab(frame, 3, SheetCount(frame) + 1);
    if (HWND tabs = Child(frame, child::SheetTabs)) InvalidateRect(tabs, nullptr, TRUE);
    return true;
}

// False comes back when the user refuses, and also when the only sheet was reset instead of
// destroyed.
bool CloseCurrentSheet(EditorFrame& frame) {
    if (!QuerySaveSheet(frame, 1, false, nullptr)) return false;
    return CloseSheet(frame, nullptr, false);
}

// Number 0 means the current sheet. Nothing is asked about unsaved changes, and the result only
// tells whether such a sheet was found.
bool CloseSheetNumber(EditorFrame& frame, int number) {
    Sheet* sheet = number == 0 ? frame.sheets.current : SheetByNumber(frame, number);
    if (!sheet) return false;
    CloseSheet(frame, sheet, false);
    return true;
}

bool CloseAllSheetsAsking(EditorFrame& frame, int style, bool skipHost) {
    if (ModalLoopRunning(frame)) return false;
    // Every question comes before the first closing, so a Cancel at the last sheet still leaves
    // all of them open.
    for (Sheet* sheet = frame.sheets.first; sheet; sheet = sheet->next)
        if (!QuerySaveSheet(frame, style, skipHost, sheet)) return false;
    // With the first sheet current and the closing done from the back, no sheet closed in the loop
    // is the current one, and the editor is not switched each time.
    SwitchSheet(frame, frame.sheets.first);
    while (frame.sheets.first != frame.sheets.last) CloseSheet(frame, frame.sheets.last, false);
    // The sheet left over is not destroyed but filled anew from a template.
    CloseSheet(frame, frame.sheets.first, false);
    return true;
}

bool CloseAllSheets(EditorFrame& frame, bool asking) {
    if (ModalLoopRunning(frame)) return false;
    // Without `asking` only the host's query is skipped; the user is still asked about modified
    // sheets, with Cancel offered.
    if (asking)
        DispatchCommand(frame, static_cast<int>(Command::CloseAllSheets), true);
    else
        CloseAllSheetsAsking(frame, 1, true);
    // Read from the list itself, so the result holds for both ways: after a Cancel, several sheets
    // or a modified one may be left, which gives false.
    return frame.sheets.first && frame.sheets.first == frame.sheets.last && !frame.sheets.first->modified;
}

bool AskSaveSheet(EditorFrame& frame, Sheet& sheet) { return QuerySaveSheet(frame, 1, false, &sheet); }

bool ShowSheetNumber(EditorFrame& frame, int number) {
    Sheet* sheet = SheetByNumber(frame, number);
    if (!sheet) return false;
    SwitchSheet(frame, sheet);
    return true;
}

// Wraps round at both ends. With a single sheet the next one is the sheet itself.
void ShowNextSheet(EditorFrame& frame, bool forward) {
    Sheet* current = frame.sheets.current;
    if (!current) return;
    Sheet* next = forward ? (current->next ? current->next : frame.sheets.first)
                          : (current->previous ? current->previous : frame.sheets.last);
    SwitchSheet(frame, next);
}

// Gives the current sheet if it is an untouched untitled one and `reuse` allows it, otherwise a
// new sheet in the list. A new one is neither filled nor shown yet: the caller loads it, and
// closes it again if that fails.
Sheet* SheetForOpening(EditorFrame& frame, bool reuse, bool report) {
    Sheet* current = frame.sheets.current;
    if (reuse && current && IsUntitledName(current->name.View()) && current->fresh && !current->modified &&
        !IsModuleLoaded(frame, current))
        return current;
    if (HasFeature(frame, feature::SheetTabs) && SheetCount(frame) >= kMaxSheets) {
        Sheet* closable = nullptr;
        // At the limit one sheet has to make room. Only fresh sheets qualify, tried from the last
        // backwards; one whose changes the user wants to keep open is passed over for the next.
        for (Sheet* sheet = frame.sheets.last; sheet; sheet = sheet->previous)
            if (sheet->fresh && QuerySaveSheet(frame, 1, false, sheet)) {
                closable = sheet;
                break;
            }
        if (!closable) {
            if (report) ShowResourceMessage(frame, static_cast<UINT>(IdeString::CannotOpenSheet), MB_ICONEXCLAMATION);
            return nullptr;
        }
        CloseSheet(frame, closable, true);
    }
    UpdateSheetTab(frame, 2, SheetCount(frame) + 1);
    return new Sheet(frame, frame.sheets.first, frame.sheets.last, SheetKind::Code);
}

bool NewModule(EditorFrame& frame, int kind) {
    if (!SeveralSheetsAllowed(frame)) {
        if (!QuerySaveSheet(frame, 1, false, nullptr)) return false;
        NewSheetFromTemplate(frame, kind, frame.sheets.current);
        return true;
    }
    Sheet* sheet = SheetForOpening(frame, false, true);
    if (!sheet) return false;
    // Filled before the switch, so that the editor gets the sheet with its text already in it.
    NewSheetFromTemplate(frame, kind, sheet);
    SwitchSheet(frame, sheet);
    return true;
}

// Loads a module without switching to it; that is left to the caller. Null means that nothing was
// loaded.
Sheet* OpenModuleInSheet(EditorFrame& frame, std::wstring_view name, bool report, Sheet* sheet) {
    bool created = false;
    if (!sheet && !SeveralSheetsAllowed(frame)) sheet = frame.sheets.current;
    if (!sheet) {
        sheet = FindSheet(frame, name);
        // A module that is already open is returned as it stands, edits included, unless a remote
        // read is pending; then its text is read again into the same sheet.
        if (sheet && frame.remote.pendingRead.IsEmpty()) return sheet;
        if (!sheet) {
            Sheet* before = frame.sheets.current;
            sheet = SheetForOpening(frame, !HasFeature(frame, feature::HostSheets), report);
            if (!sheet) return nullptr;
            created = sheet != before;
        }
    }
    // A given, found or reused sheet may hold unsaved text that loading would replace. A sheet
    // made here has none.
    if (!created && !QuerySaveSheet(frame, 1, false, sheet)) return nullptr;
    WideString text;
    const bool read =
        frame.state.remote ? ReadModuleInto(frame, name, text) : ReadLocalModuleText(frame, name, true, text);
    auto dropNew = [&] {
        // Only a sheet made here is removed after a failure; one that was there before keeps its
        // text.
        if (created) CloseSheet(frame, sheet, true);
    };
    if (!read || text.IsEmpty()) {
        dropNew();
        if (report) ShowResourceMessage(frame, static_cast<UINT>(IdeString::CannotOpenModule), MB_ICONEXCLAMATION);
        return nullptr;
    }
    const std::wstring normalised = NormaliseModuleText(text.View());
    // A caller that reports errors may open a hidden module, a silent one may not. The test comes
    // before LoadSheetText, so a refusal does not disturb the sheet's old text.
    if (!report && HasHiddenDirective(normalised)) {
        dropNew();
        return nullptr;
    }
    // Has to precede the loading, which is given the new name for the sheet.
    ReleaseUntitledName(frame, sheet->name.View());
    LoadSheetText(frame, true, name, normalised, sheet);
    SetSheetModified(*sheet, false);
    // A load tells the host the sheet's number, where SwitchSheet sends 0.
    HostSheetEvent(frame, SheetNumber(frame, sheet));
    return sheet;
}

bool OpenDroppedFile(EditorFrame& frame, std::wstring_view path) { return OpenNamedModule(frame, path); }
bool ShowLoadedModule(EditorFrame& frame, std::wstring_view name) { return OpenNamedModule(frame, name); }

// Opens silently: a module that cannot be read, or is hidden, gives false without a message.
bool OpenNamedModule(EditorFrame& frame, std::wstring_view name) {
    if (Sheet* open = FindSheet(frame, name)) {
        SwitchSheet(frame, open);
        return true;
    }
    // A frame with one sheet and no file commands may open host sheets only.
    const bool allowed =
        SeveralSheetsAllowed(frame) || HasFeature(frame, feature::FileCommands) || IsHostSheetName(name);
    if (!allowed || IsHiddenModuleName(name)) return false;
    Sheet* sheet = OpenModuleInSheet(frame, name, false, nullptr);
    if (!sheet) return false;
    // Fresh marks a sheet that the frame may close by itself, in SheetForOpening at the limit or
    // in ModuleEnded after a run. Other modules opened by name lose the mark and stay.
    if (IsModuleLoaded(frame, sheet) || HasFeature(frame, feature::HostSheets))
        MarkSheetFresh(*sheet);
    else
        ClearSheetFresh(*sheet);
    SwitchSheet(frame, sheet);
    return true;
}

namespace {

// Where a line of an untitled or unnamed module was reached from: the innermost call level whose module is not
// hidden. Nothing changes without a call stack.
void NearestShownCaller(EditorFrame& frame, std::wstring& module, int& line, int& column) {
    const int depth = StackDepth(frame);
    for (int level = 0; level < depth; ++level) {
        WideString caller;
        int callerLine = 0;
        // An empty answer ends the search with module, line and column unchanged.
        if (CallersLine(frame, level, caller, callerLine).IsEmpty()) return;
        if (caller.IsEmpty() || IsHiddenModuleName(caller.View())) continue;
        module = caller.Str();
        line = callerLine;
        column = 0;
        return;
    }
}

ShownErrorRecord ShownRecord(const EXCEPINFO& record, std::wstring_view module, std::wstring_view message, int line) {
    ShownErrorRecord shown;
    shown.module = WideString(module);
    shown.description = WideString(message);
    shown.source = WideString(record.bstrSource ? record.bstrSource : L"");
    shown.helpFile = WideString(record.bstrHelpFile ? record.bstrHelpFile : L"");
    shown.line = line;
    shown.helpContext = static_cast<long>(record.dwHelpContext);
    // An EXCEPINFO carries its error in either scode or wCode, so wCode counts only when scode is
    // zero.
    shown.number = record.scode != 0 ? static_cast<long>(record.scode) : static_cast<long>(record.wCode);
    return shown;
}

} // namespace

// Settles which module and line are meant, offers a host error to the error report, and only then
// opens the module, marks the line and shows the message. False means that the line could not be
// shown.
bool ShowModuleLine(EditorFrame& frame, const ModuleLine& request) {
    std::wstring module(request.module);
    std::wstring message(request.message);
    int line = request.line;
    int column = request.column;
    // A message may name the line it is about: "...\r\n[module|...#line] text".
    const std::size_t breakAt = message.find_first_of(L"\r\n");
    if (breakAt != std::wstring::npos) {
        std::size_t open = breakAt;
        while (open < message.size() && (message[open] == L'\r' || message[open] == L'\n')) ++open;
        const std::size_t bar = message.find(L'|', open);
        // Searched from the bar onwards, so a # in the module's own name does no harm.
        const std::size_t hash = message.find(L'#', bar == std::wstring::npos ? open : bar);
        const std::size_t close = message.find(L']', hash == std::wstring::npos ? open : hash);
        if (open < message.size() && message[open] == L'[' && bar != std::wstring::npos && hash != std::wstring::npos &&
            close != std::wstring::npos) {
            module = message.substr(open + 1, bar - open - 1);
            line = _wtoi(message.substr(hash + 1, close - hash - 1).c_str());
            column = 0;
            std::size_t text = close + 1;
            while (text < message.size() && (message[text] == L' ' || message[text] == L'\t')) ++text;
            message = message.substr(text);
        }
    }
    if (module.empty() || IsUntitledName(module)) NearestShownCaller(frame, module, line, column);
    if (request.record && !frame.link.shownError) {
        // The host's error goes the way the engine's do, and so reaches the host's own error report first.
        const ShownErrorRecord shown = ShownRecord(*request.record, module, message, line);
        // Points to a local record, so it must be cleared again before this returns. While it is
        // set, a nested call skips this block and does not report a second time.
        frame.link.shownError = &shown;
        const bool handled = ShowErrorReport(frame, false);
        frame.link.shownError = nullptr;
        if (handled) return true;
    }
    BringToFront(frame, true);
    if (!OpenNamedModule(frame, module)) return false;
    Sheet* sheet = frame.sheets.current;
    if (!sheet) return false;
    ClearSheetFresh(*sheet);
    const int editorLine = line - HiddenLineCount(*sheet);
    if (editorLine < 1) return false;
    GotoSheetLine(*sheet, editorLine, column < 1 ? 0 : column, ScrollMode::Centre);
    if (request.markError && sheet->document) {
        sheet->document->MarkErrorStatement(editorLine);
        if (sheet->view) InvalidateRect(sheet->view, nullptr, FALSE);
        if (frame.link.unit && CU_IsActive(frame.link.unit)) frame.state.stackLevel = 0xFFFF;
    }
    if (!message.empty()) {
        if (request.messageBox)
            FrameMessageBox(frame, message.c_str(), MB_ICONEXCLAMATION);
        else
            ShowStatusMessage(frame, message, true);
    }
    return true;
}

void ClearErrorState(EditorFrame& frame) {
    frame.remote.errorFields = WideString();
    for (Sheet* sheet = frame.sheets.first; sheet; sheet = sheet->next) ClearSheetErrorMark(*sheet);
}

// Clears the mark in every sheet, since the last statement may have been in another one, and then
// marks the line in the sheet the editor shows. A line of 0 or less only clears.
void MarkStatementLine(EditorFrame& frame, int line) {
    for (Sheet* sheet = frame.sheets.first; sheet; sheet = sheet->next) ClearSheetStatementMark(*sheet);
    if (line > 0 && frame.windows.editor) TextAreaMarkStatement(frame.windows.editor, line);
}

void ApplyTabSettings(EditorFrame& frame) {
    for (Sheet* sheet = frame.sheets.first; sheet; sheet = sheet->next) {
        if (!sheet->document) continue;
        sheet->document->SetTabs(frame.settings.tabsAsSpaces, frame.settings.tabWidth);
    }
}

void BringToFront(EditorFrame& frame, bool) {
    // The host may call back into this while handling the command. One nested call is let through,
    // a deeper one returns, which ends the recursion.
    if (frame.state.bringToFrontDepth > 1) return;
    ++frame.state.bringToFrontDepth;
    // A host that takes the command does the whole work; neither the window nor the notification
    // is touched then.
    if (!OfferCommandToHost(frame, host_command::BringToFront, true)) {
        // A window that is not shown yet is the host's to show; it hears of it all the same.
        HWND top = GetAncestor(frame.windows.frame, GA_ROOT);
        if (top && IsWindowVisible(top)) {
            if (IsIconic(top)) ShowWindow(top, SW_RESTORE);
            BringWindowToTop(top);
            SetForegroundWindow(top);
        }
        HandleFrameNotification(frame, kShownNotice);
    }
    --frame.state.bringToFrontDepth;
}

void EditorFrame::bringToTop() { BringToFront(*this, false); }
void EditorFrame::activateSheet(Sheet& sheet) { SwitchSheet(*this, &sheet); }

// Takes the name with or without its quotes.
void ModuleEnded(EditorFrame& frame, std::wstring_view quotedName) {
    std::wstring_view name = quotedName;
    if (name.size() >= 2 && name.front() == L'"' && name.back() == L'"') name = name.substr(1, name.size() - 2);
    frame.remote.stackText = WideString();
    if (SeveralSheetsAllowed(frame)) {
        Sheet* sheet = FindSheet(frame, name);
        // Closes only a sheet still marked fresh, and only if the user agrees about unsaved
        // changes; a module that has been loaded again in the meantime stays open.
        if (sheet && sheet->fresh && !IsModuleLoaded(frame, sheet) && QuerySaveSheet(frame, 1, false, sheet))
            CloseSheet(frame, sheet, false);
    }
    // The running-module list holds each name in quotes, followed by CR.
    std::wstring running = frame.insight.runningModules.Str();
    // The quotes make the match whole: "b.bas" is not found inside the entry for "ab.bas".
    const std::wstring entry = L"\"" + std::wstring(name) + L"\"\r";
    const std::size_t at = running.find(entry);
    if (at != std::wstring::npos) {
        running.erase(at, entry.size());
        frame.insight.runningModules = WideString(running);
        DropMacroKeywords(frame); // the words and types it lent go with it
    }
    MarkDeferredUpdate(frame, deferred::CommandStates | deferred::LoadedList);
}

// Without `frameWords` the words are fixed apart from the object module's description, and a kind
// outside 0 to 2 counts as a class.
WideString ModuleKindWord(const EditorFrame& frame, int kind, bool frameWords) {
    if (!frameWords) {
        switch (kind) {
        case 0: return WideString(L"Macro");
        case 1: return WideString(L"Module");
        case 2: return frame.settings.objectModuleDescription;
        default: return WideString(L"Class");
        }
    }
    if (kind == 0) return frame.settings.macroWord;
    if (kind == 2) return frame.settings.objectModuleWord;
    // The kind is an offset from the Macro string, so the resource strings have to stay in the
    // order of the kinds: kind 3 loads the third one after Macro.
    return WideString::LoadResource(static_cast<UINT>(IdeString::Macro) + static_cast<UINT>(kind));
}

} // namespace ide
