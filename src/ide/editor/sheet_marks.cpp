// Going to a sheet's line, and the marks the debugger sets through the sheet: break points and highlights.
//
// The engine counts a module's lines from after its header, which the editor's text does not hold, so a document
// line is the engine's line as it stands. Whether the engine holds the module decides when break points must be
// sent: a module it has not loaded takes them from the document when it loads.

#include "ide/editor/sheet.h"

#include "ide/editor/editor_services.h"
#include "ide/editor/text_area_messages.h"
#include "ide/editor/text_document.h"

#include "base/safe_array.h"

#include "ovb/code_unit.h"

namespace ide {
namespace {

void NoteModuleLoaded(Sheet& sheet) {
    if (sheet.frame->isRemote()) return;
    _CodeUnit* unit = sheet.frame->unit();
    sheet.moduleLoaded = unit && CU_IsMacroW(unit, sheet.name.Text());
}

} // namespace

void GotoSheetLine(Sheet& sheet, int line, Column column, ScrollMode mode) {
    EditorServices& frame = *sheet.frame;
    if (sheet.sheetKind == SheetKind::Code) frame.activateSheet(sheet);
    HWND view = sheet.view;
    if (sheet.document) {
        sheet.document->SetCaret(line, column, mode);
    } else if (HWND editor = frame.editorWindow()) {
        const WPARAM where = MAKEWPARAM(static_cast<WORD>(static_cast<short>(column)), static_cast<WORD>(mode));
        SendMessageW(editor, tam::SetCaret, where, line - 1);
        view = editor;
    }
    if (view) SetFocus(view);
    frame.bringToTop();
}

void ShowSheetLine(Sheet& sheet, int line) {
    long helpId = 0;
    if (!sheet.helpFile.IsEmpty() && sheet.document && sheet.document->FindHelpId(line, helpId)) {
        sheet.frame->showHelpTopic(sheet, helpId);
        return;
    }
    GotoSheetLine(sheet, line, 0, ScrollMode::Minimal);
}

void ClearSheetErrorMark(Sheet& sheet) {
    if (sheet.document) sheet.document->ClearErrorMark();
}

void ClearSheetStatementMark(Sheet& sheet) {
    if (sheet.document) sheet.document->ClearStatementMark();
}

void CommitSheetLine(Sheet& sheet) {
    if (sheet.document) sheet.document->CommitEditLine();
}

bool SheetHasBreakpoint(Sheet& sheet, int line) { return sheet.document && sheet.document->HasBreakpoint(line); }

int SetSheetBreakpoint(Sheet& sheet, int line, int mode) {
    if (!sheet.document) return 0;
    if (line == 0) {
        ClearSheetBreakpoints(sheet);
        return 0;
    }
    NoteModuleLoaded(sheet);
    return sheet.document->SetBreakpoint(line, mode);
}

void ClearSheetBreakpoints(Sheet& sheet) {
    if (!sheet.document) return;
    NoteModuleLoaded(sheet);
    sheet.document->ClearBreakpoints();
}

int SendSheetBreakpoints(Sheet& sheet) {
    if (!sheet.document || sheet.moduleLoaded) return 1;
    sheet.moduleLoaded = true;
    return sheet.document->SendBreakpoints();
}

bool SheetBreakpointArray(Sheet& sheet, tagSAFEARRAY** array) {
    if (!array || !*array || !sheet.document || SafeArrayGetDim(*array) != 1) return false;
    SAFEARRAY* target = *array;
    VARTYPE type = VT_EMPTY;
    if (FAILED(SafeArrayGetVartype(target, &type)) || (type != VT_I2 && type != VT_I4 && type != VT_VARIANT)) {
        return false;
    }
    const int wanted = sheet.document->breakPoints;
    bool sized = target->rgsabound[0].cElements == static_cast<ULONG>(wanted);
    if (!sized) {
        SAFEARRAYBOUND bound{static_cast<ULONG>(wanted), target->rgsabound[0].lLbound};
        sized = SUCCEEDED(SafeArrayRedim(target, &bound));
    }
    // A fixed or locked array keeps its size, and gets no more break points than it holds.
    SafeArrayAccess<std::byte> elements(target);
    if (!elements) return false;
    const int room = static_cast<int>(target->rgsabound[0].cElements);
    const int written = sheet.document->ListBreakpoints(elements.data(), type, std::min(room, wanted));
    return sized && written == wanted;
}

} // namespace ide
