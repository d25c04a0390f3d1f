// A sheet's life, its text and name, and the state the frame and the engine see: modified, fresh, the language.
//
// The sheet is the one place that tells others of a change: EN_CHANGE to the window that shows it, and "!changed"
// to a debugger attached to the engine. A burst of edits, such as a running script printing into the Immediate
// pane, keeps at most one EN_CHANGE waiting in the queue.

#include "ide/editor/sheet.h"

#include "ide/controls/wnd.h"
#include "ide/editor/editor_services.h"
#include "ide/editor/text_document.h"
#include "ide/frame/deferred_update.h"
#include "ide/text/word_set.h"

#include "ovb/code_unit.h"

#include <new>

namespace ide {
namespace {

bool DebuggerAttached(const EditorServices& frame) {
    _CodeUnit* unit = frame.unit();
    return unit && CU_Special(unit, OVB_SPECIAL_GET_DEBUGGER_ATTACHED, 0) != 0;
}

} // namespace

Sheet::Sheet(EditorServices& owner, Sheet*& head, Sheet*& tail, SheetKind kind)
    : frame(&owner), sheetKind(kind), head_(&head), tail_(&tail) {
    // Without memory for a document the sheet keeps its text as a string.
    try {
        document = std::make_unique<TextDocument>(owner, *this);
    } catch (const std::bad_alloc&) {
        document.reset();
    }
    owner.createSheetLists(*this);
    previous = tail;
    if (tail) {
        tail->next = this;
    } else {
        head = this;
    }
    tail = this;
}

Sheet::~Sheet() {
    for (Sheet* sheet = frame->firstCodeSheet(); sheet; sheet = sheet->next) frame->resetSheetUses(*sheet);
    uses.clear();
    frame->clearSheetObjects(*this);
    delete privateNames;
    delete publicNames;
    privateNames = publicNames = nullptr;
    wordSets.clear();
    frame->freeSheetLists(*this);
    document.reset();
    if (previous) {
        previous->next = next;
    } else if (*head_ == this) {
        *head_ = next;
    }
    if (next) {
        next->previous = previous;
    } else if (*tail_ == this) {
        *tail_ = previous;
    }
    ++undoRunning;
    for (UndoRecord* chain : {undoChain, redoChain}) {
        while (chain) delete std::exchange(chain, chain->next);
    }
    undoChain = redoChain = nullptr;
}

WideString GetSheetText(Sheet& sheet) {
    if (sheet.document) return sheet.document->GetText();
    if (IsCurrentSheet(sheet)) {
        if (HWND editor = sheet.frame->editorWindow()) return Wnd(editor).GetText();
    }
    return sheet.keptText;
}

std::int64_t SheetTextLength(Sheet& sheet) {
    if (sheet.document) return sheet.document->total();
    if (IsCurrentSheet(sheet)) {
        if (HWND editor = sheet.frame->editorWindow()) return GetWindowTextLengthW(editor);
    }
    return static_cast<std::int64_t>(sheet.keptText.Length());
}

void SetSheetRawText(Sheet& sheet, std::wstring_view text) {
    if (sheet.document) {
        sheet.document->SetText(text);
    } else if (HWND editor = IsCurrentSheet(sheet) ? sheet.frame->editorWindow() : nullptr) {
        SetWindowTextW(editor, std::wstring(text).c_str());
    } else {
        sheet.keptText = WideString(text);
    }
    NotifySheetChanged(sheet);
}

void SetSheetText(Sheet& sheet, bool notifyRename, std::wstring_view name, std::wstring_view text) {
    // A remote client keeps its caret where it was: the text comes back from the other side after each change.
    const bool keepCaret = sheet.frame->isRemoteClient() && sheet.document;
    const int caretLine = keepCaret ? sheet.document->caretLine : 1;
    const Column caretColumn = keepCaret ? sheet.document->caretColumn : 0;
    SetSheetRawText(sheet, text);
    SetSheetName(sheet, notifyRename, name, !keepCaret);
    if (keepCaret) sheet.document->MoveCaret(caretLine, caretColumn, false, false, ScrollMode::None);
    sheet.moduleLoaded = false;
    sheet.fresh = false;
    SetSheetModified(sheet, false);
    ClearSheetUndo(sheet);
}

bool SetSheetName(Sheet& sheet, bool notify, std::wstring_view name, bool resetCaret) {
    EditorServices& frame = *sheet.frame;
    frame.setSheetLibraryWords(sheet, nullptr);
    const WideString old = sheet.name;
    sheet.name = WideString(name);
    const bool renamed = old.CompareNoCase(sheet.name) != 0;
    if (renamed) {
        sheet.keptHorizontalScroll = sheet.keptVerticalScroll = 0;
        if (resetCaret) {
            if (sheet.document) {
                sheet.document->SetCaret(1, 0, ScrollMode::Minimal);
            } else if (IsCurrentSheet(sheet) && frame.editorWindow()) {
                GotoSheetLine(sheet, 1, 0, ScrollMode::Minimal);
            }
        }
    }
    SetSheetModified(sheet, false);
    frame.resetSheetSymbols(sheet);
    for (Sheet* other = frame.firstCodeSheet(); other; other = other->next) frame.resetSheetUses(*other);
    if (notify && !frame.isRemote() && old.Compare(sheet.name) != 0) {
        if (_CodeUnit* unit = frame.unit()) CU_RenameW(unit, old.Text(), sheet.name.Text());
    }
    frame.buildSheetSymbols(sheet);
    return renamed && resetCaret;
}

void SetSheetModified(Sheet& sheet, bool modified) {
    sheet.modified = modified;
    if (!modified) {
        if (sheet.document) {
            sheet.document->ClearErrorMark();
            sheet.document->CommitEditLine();
        }
        // After a save, undoing to any earlier state leaves the sheet modified.
        for (UndoRecord* chain : {sheet.undoChain, sheet.redoChain}) {
            for (UndoRecord* record = chain; record; record = record->next) record->modified = true;
        }
    } else {
        sheet.fresh = false;
    }
    PostSheetChange(sheet);
    // Save, Undo, Redo and the caption's mark follow the current sheet's edits: the frame's command states are due
    // now, not only once the posted notice reaches it.
    if (IsCurrentSheet(sheet)) {
        if (sheet.document)
            sheet.document->MarkFrame(deferred::CommandStates);
        else
            sheet.frame->markDeferredUpdate(deferred::CommandStates);
    }
    NotifySheetChanged(sheet);
}

void PostSheetChange(Sheet& sheet) {
    HWND from = sheet.view;
    if (!from && IsCurrentSheet(sheet)) from = sheet.frame->editorWindow();
    if (!from) return;
    HWND parent = GetParent(from);
    if (!parent) return;
    const WPARAM wParam = MAKEWPARAM(GetDlgCtrlID(from), EN_CHANGE);
    const LPARAM lParam = reinterpret_cast<LPARAM>(from);
    // The first command waiting for the parent is this very notice: one in the queue is enough.
    MSG waiting{};
    if (PeekMessageW(&waiting, parent, WM_COMMAND, WM_COMMAND, PM_NOREMOVE | PM_NOYIELD) && waiting.wParam == wParam &&
        waiting.lParam == lParam) {
        return;
    }
    PostMessageW(parent, WM_COMMAND, wParam, lParam);
}

void NotifySheetChanged(Sheet& sheet) {
    const EditorServices& frame = *sheet.frame;
    if (sheet.sheetKind != SheetKind::Code || frame.isRemote() || frame.isRemoteClient()) return;
    if (!DebuggerAttached(frame)) return;
    sheet.frame->sendAction(L"!changed", sheet.name.View(), -1, -1, -1);
}

void MarkSheetFresh(Sheet& sheet) { sheet.fresh = true; }
void ClearSheetFresh(Sheet& sheet) { sheet.fresh = false; }

bool IsCurrentSheet(const Sheet& sheet) { return sheet.frame->currentSheet() == &sheet; }

int SheetLanguage(const Sheet& sheet) {
    if (sheet.language != -1) return sheet.language;
    _CodeUnit* unit = sheet.frame->unit();
    if (!unit) return OVB_LANGUAGE_COM;
    return static_cast<int>(CU_Special(unit, OVB_SPECIAL_GET_DEFAULT_LANGUAGE, 0));
}

void SetSheetLanguage(Sheet& sheet, int language) {
    if (language == OVB_LANGUAGE_NET) {
        _CodeUnit* unit = sheet.frame->unit();
        if (!unit || !CU_Special(unit, OVB_SPECIAL_GET_NET_AVAILABLE, 0)) return;
    }
    sheet.language = language;
}

bool IsScopedSheetName(const Sheet& sheet) {
    const std::wstring_view name = sheet.name.View();
    return !name.empty() && name.front() != L'*' && name.find(L'>') != std::wstring_view::npos;
}

} // namespace ide
