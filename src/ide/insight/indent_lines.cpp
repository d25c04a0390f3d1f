// Indent and Outdent: the selected lines move one tab stop right or left.
#include "ide/editor/text_area_client.h"
#include "ide/frame/editor_frame.h"
#include "ide/frame/frame_parts.h"
#include "ide/insight/frame_insight.h"

#include <string>

namespace ide {

// Shifts the selected lines by one tab stop and keeps them selected. IndentLines widens the
// selection to whole lines, lets IndentText work out the new text and writes it back only if it
// differs, so an outdent with nothing to remove does not touch the editor.
std::wstring IndentText(std::wstring_view text, bool indent, bool tabsAsSpaces, int tabWidth) {
    const std::size_t width = tabWidth > 0 ? static_cast<std::size_t>(tabWidth) : 1;
    const std::wstring step = tabsAsSpaces ? std::wstring(width, L' ') : std::wstring(1, L'\t');
    std::wstring result;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find(L"\r\n", at);
        const std::size_t next = end == std::wstring_view::npos ? text.size() : end + 2;
        if (end == std::wstring_view::npos) end = text.size();
        std::wstring_view line = text.substr(at, end - at);
        if (indent) {
            result += step;
        } else {
            std::size_t blanks = 0;
            while (blanks < width && blanks < line.size() && line[blanks] == L' ') ++blanks;
            // A tab after fewer blanks than the width completes the stop: with width 4, two blanks
            // and a tab all go, while six blanks lose four.
            if (blanks < width && blanks < line.size() && line[blanks] == L'\t') ++blanks;
            line.remove_prefix(blanks);
        }
        result += line;
        // The line break is copied as found, so a last line without one gets none.
        result += text.substr(end, next - end);
        at = next;
    }
    return result;
}

bool IndentLines(EditorFrame& frame, bool indent) {
    HWND editor = frame.windows.editor;
    if (!editor || TextAreaIsReadOnly(editor)) return false;
    const auto [first, last] = TextAreaGetSelLines(editor);
    TextAreaSelectLines(editor, first, last);
    const WideString text = TextAreaGetSelText(editor);
    const std::wstring changed = IndentText(text.View(), indent, frame.settings.tabsAsSpaces, frame.settings.tabWidth);
    if (changed != text.View()) TextAreaReplaceSel(editor, changed.c_str(), ScrollMode::None);
    // The number of lines has not changed, so first and last still fit.
    TextAreaSelectLines(editor, first, last);
    return true;
}

} // namespace ide
