// Small questions about sheets and module names that the debugger asks everywhere.
#pragma once

#include "ide/editor/sheet.h"
#include "ide/frame/editor_frame.h"
#include "ide/frame/frame_parts.h"
#include "ide/string_ids.h"
#include "ide/text/string_map.h"

#include <string_view>
#include <vector>

namespace ide {

// Replies and panes separate their lines with CR LF.
inline constexpr std::wstring_view kLineBreak = L"\r\n";

inline WideString ResourceText(IdeString id) { return WideString::LoadResource(static_cast<UINT>(id)); }

// The code sheets in list order.
inline std::vector<Sheet*> CodeSheets(const EditorFrame& frame) {
    std::vector<Sheet*> sheets;
    for (Sheet* sheet = frame.sheets.first; sheet; sheet = sheet->next) sheets.push_back(sheet);
    return sheets;
}

// Whether any of the idle-pass bits was set; they are clear afterwards.
inline bool TakeDeferred(EditorFrame& frame, std::uint32_t bits) {
    const bool any = (frame.deferredMask & bits) != 0;
    frame.deferredMask &= ~bits;
    return any;
}

// The open code sheet of a module, or null.
inline Sheet* OpenSheetNamed(EditorFrame& frame, std::wstring_view name) { return FindSheet(frame, name); }

// A module whose name begins and ends with "*" is kept out of the Stack and Loaded panes.
inline bool IsHiddenModule(std::wstring_view name) {
    return name.size() >= 2 && name.front() == L'*' && name.back() == L'*';
}

} // namespace ide
