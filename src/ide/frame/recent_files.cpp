// The nine most recent module files, newest first.
#include "ide/frame/deferred_update.h"
#include "ide/frame/files.h"

namespace ide {

// Keeps the list of recent files free of duplicates, newest first. A name already listed, compared
// without case, is taken out before it goes in at the front; otherwise the oldest entry drops out.
void AddRecentFile(EditorFrame& frame, std::wstring_view name) {
    if (name.empty()) return;
    auto& slots = frame.settings.recentFiles;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].CompareNoCase(name) != 0) continue;
        for (std::size_t j = i; j + 1 < slots.size(); ++j) slots[j] = slots[j + 1];
        slots.back() = WideString();
        break;
    }
    // Goes from the back so that each slot is copied before it is overwritten.
    for (std::size_t i = slots.size() - 1; i > 0; --i) slots[i] = slots[i - 1];
    slots[0] = WideString(name);
    MarkDeferredUpdate(frame, deferred::RecentFiles);
}

// A slot outside the list is ignored.
void RemoveRecentFile(EditorFrame& frame, int slot) {
    auto& slots = frame.settings.recentFiles;
    if (slot < 0 || slot >= static_cast<int>(slots.size())) return;
    for (auto i = static_cast<std::size_t>(slot); i + 1 < slots.size(); ++i) slots[i] = slots[i + 1];
    slots.back() = WideString();
    MarkDeferredUpdate(frame, deferred::RecentFiles);
}

} // namespace ide
