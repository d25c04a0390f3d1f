// Stand-ins for the parts of the frame that are still being written elsewhere: each does nothing or refuses, so
// that the window core runs on its own. A part's own definitions replace its lines here.
#include "ide/frame/frame_parts.h"

#include "ide/controls/wnd.h"
#include "ide/debugger/debugger_client.h"
#include "ide/editor/sheet.h"
#include "ide/editor/text_area_client.h"
#include "ide/frame/deferred_update.h"
#include "ide/frame/editor_queries.h"
#include "ide/frame/frame_window.h"

#include "base/bstr.h"

#include "ovb/code_unit.h"

#include <array>

namespace ide {

// Code insight's answers to the editor, as a bare editor gives them.

// The rest of the editor's requests.

} // namespace ide
