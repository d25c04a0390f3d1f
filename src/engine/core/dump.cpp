/*
 * Each append opens the dump file, writes and closes it again, so no text waits in a buffer
 * between pieces. The OV_DumpField overloads only extend a string in memory.
 */
#include "engine/core/dump.h"

#include "base/handle.h"
#include "engine/links/com_link.h"

namespace {

constexpr std::wstring_view kLineBreak = L"\r\n";

} // namespace

void OV_DumpParagraph(std::wstring_view text) { OV_DumpAppend(OV_WStr::concat(kLineBreak, text, kLineBreak)); }

std::wstring OV_DumpFileName() { return OV_LogFileName(0, L"TXT"); }

void OV_DumpAppend(std::wstring_view text) {
    // Append access alone puts each write at the file's current end, even with other writers.
    const Handle file(CreateFileW(OV_DumpFileName().c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    // A file that can't be opened drops the text silently.
    if (file) WriteFile(file.get(), text.data(), static_cast<DWORD>(text.size() * sizeof(wchar_t)), &written, nullptr);
}

void OV_DumpField(OV_WStrBuf& out, std::wstring_view name, std::wstring_view value) {
    OV_WStr line(value);
    line.replaceall(kLineBreak, L"\\r\\n");
    out.appendterm(name, L'=').append(line).append(kLineBreak);
}

void OV_DumpField(OV_WStrBuf& out, std::wstring_view name, std::int32_t value) {
    out.appendterm(name, L'=').appendnumber(value).append(kLineBreak);
}
