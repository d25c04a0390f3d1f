// Word completion and parameter information: what the caret's statement asks of the code model. The editor has no
// code model to ask yet, so it finds no list and no prototype, and a tip that is not shown has nothing to follow.

#include "ide/editor/text_area.h"

namespace ide {

bool TextArea::CompleteWord(bool, bool) { return false; }

bool TextArea::ParameterInfo(bool) { return false; }

bool TextArea::ShowPrototype(std::wstring_view, std::int64_t, bool) { return false; }

void TextArea::UpdateParamTip(bool) {}

} // namespace ide
