// The code model follows a sheet's uses lines through the frame that owns the sheet.
#include "ide/editor/sheet.h"
#include "ide/frame/editor_frame.h"
#include "ide/frame/module_header.h"
#include "ide/insight/frame_lookups.h"
#include "ide/insight/sheet_code_model.h"

namespace ide {

void ResolveSheetUses(Sheet& sheet) {
    if (EditorFrame* frame = FrameOfSheet(sheet))
        ResolveSheetUses(*frame, sheet);
    else if (sheet.usedSheetCount < 0)
        sheet.usedSheetCount = static_cast<int>(sheet.usedSheets.size());
}

bool SheetNameMatches(Sheet& sheet, TextRef name) {
    if (EditorFrame* frame = FrameOfSheet(sheet)) return SheetNameMatches(*frame, sheet, name.view());
    return sheet.name.CompareNoCase(name) == 0;
}

} // namespace ide
