// The Immediate and Watch panes: what a typed line becomes, debug output, and the watch request.
//
// A script that prints in a loop calls here for every line. The text goes into the pane at once, which repaints
// with its next paint, and the pane drops its oldest lines beyond `kImmediateLimit` characters, so that a long run
// neither floods the message queue nor grows the pane without end.

#include "ide/debugger/debugger_client.h"
#include "ide/debugger/sheet_walk.h"
#include "ide/editor/text_area_client.h"
#include "ide/frame/deferred_update.h"
#include "ide/frame/frame_parts.h"
#include "ide/frame/frame_state.h"
#include "ide/frame/frame_window.h"
#include "ide/frame/host_sink.h"

#include "base/bstr.h"
#include "base/variant.h"

#include "ovb/code_unit.h"
#include "ovb/interfaces.h"

#include <cwctype>

namespace ide {
namespace {

constexpr int kClearStatus = 65535;

HWND Immediate(const EditorFrame& frame) { return Child(frame, child::Immediate); }

bool StartsWithWordNoCase(std::wstring_view text, std::wstring_view word) {
    return text.size() >= word.size() && _wcsnicmp(text.data(), word.data(), word.size()) == 0;
}

// The first "=" outside parentheses, strings and [names] at depth 0; ":=" is a named argument.
bool IsAssignment(std::wstring_view text) {
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const wchar_t c = text[i];
        if (c == L'(') {
            ++depth;
        } else if (c == L')') {
            --depth;
        } else if (c == L'"' || c == L'[') {
            const std::size_t end = text.find(c == L'"' ? L'"' : L']', i + 1);
            if (end == std::wstring_view::npos) return false;
            i = end;
        } else if (c == L':' && i + 1 < text.size() && text[i + 1] == L'=') {
            ++i;
        } else if (c == L'=' && depth == 0) {
            return true;
        }
    }
    return false;
}

void RunQuery(EditorFrame& frame, std::wstring_view command) {
    if (!frame.link.unit) return;
    const std::wstring text = L"+" + std::wstring(command);
    _Result* raw = CU_QueryW(frame.link.unit, text.c_str(), nullptr);
    if (!raw) return;
    ComPtr<_Result> result = ComPtr<_Result>::adopt(raw);
    CompleteQueryResult(frame, *result);
    Variant key(L"Text");
    Variant value;
    if (FAILED(result->get_Item(key, &value))) return;
    VARIANT converted{};
    if (FAILED(VariantChangeType(&converted, &value, 0, VT_BSTR))) return;
    const Bstr answer = Bstr::adopt(converted.bstrVal);
    TextAreaReplaceSel(Immediate(frame), answer.c_str(), ScrollMode::Minimal);
}

void RunCall(EditorFrame& frame, std::wstring_view call) {
    TextAreaCaretToEnd(Immediate(frame));
    if (!call.empty() && call.front() == L'$') {
        RunQuery(frame, call.substr(1));
        return;
    }
    FormatEvalAction(frame, L"?call", -CurrentStackLevel(frame), call);
}

} // namespace

void ExecuteImmediateLine(EditorFrame& frame) {
    if (!TakeDeferred(frame, deferred::ImmediateLine)) return;
    HWND pane = Immediate(frame);
    if (!pane) return;
    if (frame.state.stackLevel != kNoStackLevel) ShowStatusText(frame, kClearStatus, false);
    const int line = TextAreaCaretLine(pane);
    const WideString whole = TextAreaGetLine(pane, line);
    std::wstring_view rest = whole.View();
    while (!rest.empty() && IsBlankOrTab(rest.front())) rest.remove_prefix(1);
    if (rest.empty()) return;

    if (rest.front() == L'?') {
        TextAreaSetCaret(pane, line + 1, -1, ScrollMode::Minimal);
        FormatEvalAction(frame, L"?get", -CurrentStackLevel(frame), rest.substr(1));
        return;
    }
    if (rest.size() == 5 && StartsWithWordNoCase(rest, L"Trace")) {
        frame.debugger.trace = !frame.debugger.trace;
        TextAreaSetCaret(pane, line + 2, 0, ScrollMode::Minimal);
        InsertImmediateText(frame, frame.debugger.trace ? L"TRACE ON\r\n" : L"TRACE OFF\r\n");
        return;
    }
    if (rest.size() > 4 && StartsWithWordNoCase(rest, L"Call") && IsBlankOrTab(rest[4])) {
        std::wstring_view call = rest.substr(4);
        while (!call.empty() && IsBlankOrTab(call.front())) call.remove_prefix(1);
        RunCall(frame, call);
        return;
    }
    if (IsAssignment(rest)) {
        TextAreaSetCaret(pane, line + 1, 0, ScrollMode::Minimal);
        FormatEvalAction(frame, L"?let", -CurrentStackLevel(frame), rest);
        return;
    }
    RunCall(frame, rest);
}

void RequestWatch(EditorFrame& frame) {
    if (!TakeDeferred(frame, deferred::WatchValues)) return;
    HWND pane = Child(frame, child::Watch);
    if (!pane || !IsWindowVisible(pane)) return;
    std::wstring request = L"?watch\r\n";
    const std::wstring level = std::to_wstring(CurrentStackLevel(frame)) + L": ";
    // A last line without its line break is still being typed.
    const WideString text = TextAreaGetText(pane);
    const std::wstring_view all = text.View();
    for (std::size_t start = 0, end; (end = all.find(kLineBreak, start)) != std::wstring_view::npos;
         start = end + kLineBreak.size()) {
        const std::wstring_view line = all.substr(start, end - start);
        std::size_t digits = 0;
        while (digits < line.size() && std::iswdigit(line[digits])) ++digits;
        const bool hasLevel = digits > 0 && digits < line.size() && line[digits] == L':';
        if (!hasLevel) request += level;
        request += line;
        request += kLineBreak;
    }
    SendAction(frame, request.c_str(), OwnActionId(frame));
}

void OnDebugPrint(EditorFrame& frame, std::wstring_view text) {
    HostDebugPrint(frame, text);
    InsertImmediateText(frame, text);
}

void InsertImmediateText(EditorFrame& frame, std::wstring_view text) {
    HWND pane = Immediate(frame);
    if (!pane) return;
    if (!IsWindowVisible(pane) || CurrentPane(frame) != child::Immediate) ShowPane(frame, child::Immediate, false);
    std::wstring copy(text);
    for (wchar_t& c : copy)
        if (c == L'\0') c = L'\1';
    TextAreaReplaceSel(pane, copy.c_str(), ScrollMode::Minimal);
    // The oldest whole lines go once the pane holds too much; the caret stays where the output goes on.
    const std::int64_t length = GetWindowTextLengthW(pane);
    if (length <= static_cast<std::int64_t>(kImmediateLimit)) return;
    const auto [anchor, caret] = TextAreaGetSel(pane);
    const Position excess = static_cast<Position>(length - static_cast<std::int64_t>(kImmediateLimit));
    const int lastLine = TextAreaLineFromChar(pane, excess);
    Position cut = TextAreaLineIndex(pane, lastLine + 2);
    if (cut == static_cast<Position>(-1) || cut < excess) cut = excess;
    TextAreaSetSel(pane, 0, cut, ScrollMode::None);
    TextAreaReplaceSel(pane, L"", ScrollMode::None);
    const Position end = caret > cut ? caret - cut : 0;
    const Position start = anchor > cut ? anchor - cut : 0;
    TextAreaSetSel(pane, start, end, ScrollMode::Minimal);
}

void ClearImmediatePane(EditorFrame& frame) {
    if (HWND pane = Immediate(frame)) SendMessageW(pane, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
}

void RequestHoverValue(EditorFrame& frame, std::wstring_view expression) {
    if (!frame.debugger.hoverEvaluation) return;
    FormatEvalAction(frame, L"?geth", -CurrentStackLevel(frame), expression);
}

void CmdQuickWatch(EditorFrame& frame) {
    if (!frame.windows.editor) return;
    const WideString word = TextAreaGetWordAtCaret(frame.windows.editor, true);
    if (word.IsEmpty()) return;
    FormatEvalAction(frame, L"?getq", -CurrentStackLevel(frame), word.View());
}

IDispatch* EvaluateObjectAtLevel(EditorFrame& frame, std::wstring_view expression) {
    if (frame.state.remote || !frame.link.unit) return nullptr;
    const std::wstring text(expression);
    return CU_EvaluateObjectW(frame.link.unit, text.c_str(), static_cast<short>(-CurrentStackLevel(frame)));
}

WideString EvaluateSimple(EditorFrame& frame, std::wstring_view expression, short flags) {
    if (frame.state.remote || !frame.link.unit) return {};
    const std::wstring text = L"{Simple}" + std::wstring(expression);
    const Bstr value = Bstr::adopt(CU_EvaluateW(frame.link.unit, text.c_str(), flags));
    return WideString(value.view());
}

IDispatch* EvaluateObjectPrefix(EditorFrame& frame) {
    if (frame.state.remote || !frame.link.unit) return nullptr;
    return CU_EvaluateObjectW(frame.link.unit, frame.settings.queryText.Text(), 0);
}

} // namespace ide
