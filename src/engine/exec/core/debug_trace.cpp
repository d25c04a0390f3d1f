// Where trace lines go: to the host, and into the buffer that the next dump will contain.

#include "engine/core/callback_member.h"
#include "engine/exec/core/code_imp.h"

#include <algorithm>

namespace {

constexpr std::size_t kLongestLine = 197;
constexpr std::size_t kLargestBuffer = 1'000'000;
constexpr std::size_t kDiscardedWhenFull = 900'000;
constexpr int kDeepestIndentation = 16;

std::wstring OnOneLine(std::wstring_view text) {
    std::wstring line;
    for (const wchar_t c : text.substr(0, kLongestLine)) {
        if (c == L'\\' || c == L'\r' || c == L'\n') line += L'\\';
        line += c == L'\r' ? L'r' : c == L'\n' ? L'n' : c;
    }
    // Escapes can double the length, so the limit is applied again to the result. A text of
    // exactly 197 characters also gets the dots, and the longest line has 200.
    if (line.size() >= kLongestLine) line.replace(kLongestLine, line.npos, L"...");
    return line;
}

const wchar_t* Prefix(TraceLine kind) {
    switch (kind) {
    case TraceLine::ScopeBegin: return L"|\\ ";
    case TraceLine::ScopeEnd: return L"|/";
    case TraceLine::Detail: return L"| -> ";
    case TraceLine::Result: return L"| <- ";
    default: return L"| ** ";
    }
}

void AppendToBuffer(TraceState& trace, TraceLine kind, std::wstring_view line) {
    std::wstring& buffer = trace.buffer;
    // The depth falls before an end line is indented and rises after a begin line, so both markers
    // of a scope stand at the same level, with its contents one deeper.
    if (kind == TraceLine::ScopeEnd && trace.depth > 0) --trace.depth;
    // Cuts after the first line break from position 900,000 on, so that the remaining text starts
    // with a whole line.
    if (buffer.size() > kLargestBuffer) buffer.erase(0, buffer.find(L'\n', kDiscardedWhenFull) + 1);
    for (int level = std::min(trace.depth, kDeepestIndentation); level > 0; --level) buffer += L"| ";
    buffer.append(Prefix(kind)).append(line).append(L"\r\n");
    if (kind == TraceLine::ScopeBegin) ++trace.depth;
}

} // namespace

void OV_CodeImp::debugtrace(TraceLine kind, std::wstring_view text) {
    const std::wstring line = OnOneLine(text);
    if (trace.flags & TraceState::kBuffer) AppendToBuffer(trace, kind, line);
    // Any flag besides kBuffer sends the line to the host, which gets it shortened but without
    // prefix or indentation.
    if (trace.flags & ~TraceState::kBuffer) CallbackMember(*this, L"DebugTrace").call(static_cast<short>(kind), line);
}
