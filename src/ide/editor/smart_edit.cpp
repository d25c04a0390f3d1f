/*
 * Applies keyword-case correction to stored lines, either one line on request or the lines a view
 * shows. Both ways go through CorrectCase, which passes over the line being edited, sheets that
 * are not code, and remote or read-only frames, and writes a line back only when its text changed.
 */
#include "ide/editor/editor_services.h"
#include "ide/editor/sheet.h"
#include "ide/editor/smart_edit.h"
#include "ide/editor/text_area.h"
#include "ide/editor/text_document.h"

#include <algorithm>

namespace ide {

bool TextLine::CorrectCase(int line, bool full) {
    if (!owner || line == owner->editLine) return false;
    TextDocument& document = *owner;
    if (document.sheet().sheetKind != SheetKind::Code) return false;
    const EditorServices& frame = document.frame();
    if (!frame.smartEditing() || frame.isRemote() || frame.readOnly()) return false;
    const std::wstring_view text = Text();
    if (text.empty()) return false;
    const CaseRules rules{full, document.tabsAsSpaces, document.tabWidth};
    std::wstring corrected = CorrectLineCase(text, KeywordSets(document), rules);
    if (corrected == text) return false;
    SetText(corrected);
    return true;
}

void TextDocument::CorrectVisibleLines() {
    TextArea* view = GetView();
    if (!view) return;
    RECT client{};
    GetClientRect(view->hwnd(), &client);
    // Rounds up so that a partly visible bottom row counts: 100 units of height with lines of 16
    // give 115 / 16 = 7 rows.
    const int rows = view->lineHeight > 0 ? (client.bottom - client.top + view->lineHeight - 1) / view->lineHeight : 0;
    const int last = std::min(count(), topLine + rows - 1);
    for (int line = std::max(1, topLine); line <= last; ++line)
        if (TextLine* record = Line(line)) record->CorrectCase(line, false);
    InvalidateRect(view->hwnd(), nullptr, FALSE);
}

} // namespace ide
