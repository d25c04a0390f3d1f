/*
 * Sections share one builder, and each writer tells from the builder's length whether anything
 * followed its heading.
 */
#include "engine/core/dump_writer.h"

#include <new>
#include <utility>

void OV_DumpWriter::section(std::wstring_view name) {
    beginLine(name, L':');
    ++depth_;
    // Taken after the heading, so nested output also counts as content.
    mark_ = out_.size();
}

OV_WStrBuf& OV_DumpWriter::field(std::wstring_view name) {
    if (isEmpty() && OV_SameName(name, L"name")) return out_.appendchar(L' ');
    beginLine(name, L'=');
    return out_;
}

void OV_DumpWriter::newline() {
    if (!out_.empty() && out_.back() != L'\n') out_.append(L"\r\n");
}

void OV_DumpWriter::close() noexcept {
    // An explicit close makes the destructor's call do nothing, so " (none)" can't appear twice.
    if (std::exchange(closed_, true)) return;
    try {
        if (isEmpty()) out_.append(L" (none)");
        newline();
    } catch (const std::bad_alloc&) {
        // The dump ends where the memory did.
    }
}

void OV_DumpWriter::beginLine(std::wstring_view name, wchar_t separator) {
    newline();
    out_.insert(out_.end(), 2 * depth_, L' ');
    out_.appendterm(name, separator);
}
