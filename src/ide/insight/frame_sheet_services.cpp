// The frame's answers to the editor about a sheet's code model.
#include "ide/editor/sheet.h"
#include "ide/frame/editor_frame.h"
#include "ide/insight/code_model.h"
#include "ide/insight/sheet_code_model.h"

namespace ide {

// Passes the frame's calls about a sheet on to the functions of the sheet code model. Only
// createSheetLists does more.
void EditorFrame::resetSheetSymbols(Sheet& sheet) { ResetSheetSymbols(sheet); }
void EditorFrame::buildSheetSymbols(Sheet& sheet) { BuildSheetSymbols(sheet); }
void EditorFrame::setSheetLibraryWords(Sheet& sheet, WordSet* words) { SetSheetLibraryWords(sheet, words); }
void EditorFrame::clearSheetObjects(Sheet& sheet) { ClearSheetObjects(sheet); }
void EditorFrame::checkSheetObjects(Sheet& sheet) { CheckSheetObjects(sheet); }

void EditorFrame::createSheetLists(Sheet& sheet) {
    CreateSheetLists(sheet);
    // Set once the lists exist, since a library entry reaches the frame through its list. Either
    // list may be null and is then passed over.
    for (LibraryList* list : {sheet.moduleList, sheet.referencesList}) {
        if (list) list->frame = this;
    }
}

void EditorFrame::freeSheetLists(Sheet& sheet) { FreeSheetLists(sheet); }

} // namespace ide
