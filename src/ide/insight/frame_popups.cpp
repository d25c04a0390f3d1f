// The frame gives each code editor its two pop-ups.
#include "ide/frame/editor_frame.h"
#include "ide/insight/code_popups.h"

namespace ide {

IDispatch* EditorFrame::makeAutoFill() { return CreateAutoFill(); }
IDispatch* EditorFrame::makeParameterTip() { return CreateAutoParm(); }

} // namespace ide
