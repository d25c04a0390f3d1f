// The plain answers of the frame's lookups, for a build whose frame does not define them itself.
//
// Each is a weak definition: the frame's own one replaces it at link time. They answer from the code model alone
// (the sheet's code model, then the frame's library lists) and never ask the host.
#include "ide/insight/frame_lookups.h"

#include "ide/editor/sheet.h"
#include "ide/frame/editor_frame.h"
#include "ide/insight/code_model.h"
#include "ide/insight/frame_insight.h"
#include "ide/insight/sheet_code_model.h"

#include "ovb/code_unit.h"

namespace ide {

[[gnu::weak]] void ScanSheetDirectives(Sheet&) {}

} // namespace ide
