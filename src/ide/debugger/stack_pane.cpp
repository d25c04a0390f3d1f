// The Stack pane: the call levels, outermost first, and the highlighting of one level's statement in the code editor.
//
// The engine numbers call levels from the innermost (index 0); the pane shows the outermost as line 1, so the
// number on a pane line is the depth less the index. Evaluation texts carry that number negated.

#include "ide/debugger/debugger_client.h"
#include "ide/debugger/sheet_walk.h"
#include "ide/editor/text_area_client.h"
#include "ide/frame/deferred_update.h"
#include "ide/frame/frame_parts.h"
#include "ide/frame/frame_state.h"
#include "ide/frame/frame_window.h"
#include "ide/frame/host_sink.h"
#include "ide/string_ids.h"

#include "base/bstr.h"

#include "ovb/code_unit.h"

#include <cwctype>

namespace ide {
namespace {

constexpr int kShowFrame = 17;

bool EngineRuns(EditorFrame& frame) {
    if (frame.state.remote) return frame.remote.active || (frame.remote.eventModeLoaded && !frame.remote.stopped);
    if (!frame.link.unit) return false;
    return CU_IsActive(frame.link.unit) || (IsEventModeLoaded(frame) && !CU_IsStopped(frame.link.unit));
}

// The remote stack line of one level, with its caption taken into the caption map.
std::wstring RemoteCallersLine(EditorFrame& frame, int levelIndex) {
    const std::wstring key = L"\r\n" + std::to_wstring(levelIndex + 1) + L": ";
    const std::wstring_view stack = frame.remote.stackText.View();
    const std::size_t at = stack.find(key);
    if (at == std::wstring_view::npos) return {};
    const std::size_t start = at + key.size();
    const std::size_t end = stack.find(kLineBreak, start);
    std::wstring line(stack.substr(start, end == std::wstring_view::npos ? std::wstring_view::npos : end - start));
    const std::size_t first = line.find(L'|');
    if (first == std::wstring::npos) return line;
    const std::size_t second = line.find(L'|', first + 1);
    if (second == std::wstring::npos) return line;
    if (!frame.remote.captions) frame.remote.captions = new StringMap;
    const std::wstring module = line.substr(line.empty() ? 0 : 1, first - 1);
    frame.remote.captions->Set(module, line.substr(first + 1, second - first - 1));
    line.erase(first + 1, second - first);
    return line;
}

void Trace(EditorFrame& frame, int paneLine, int offset) {
    HWND stack = Child(frame, child::Stack);
    const std::wstring text = L"HighlightStackLine(" + std::to_wstring(paneLine) + L") iDepth=" +
                              std::to_wstring(offset) + L"\r\n GetStackDepth()=" + std::to_wstring(StackDepth(frame)) +
                              L"\r\n GetDebugStackDepth(" + std::to_wstring(paneLine) + L")=" +
                              std::to_wstring(StackLineLevel(frame, paneLine)) + L"\r\n GetDebug().GetLine(" +
                              std::to_wstring(paneLine) + L")=" + TextAreaGetLine(stack, paneLine).Str() + L"\r\n";
    InsertImmediateText(frame, text);
}

// The pane line that shows a level number, searched from the last line up; 0 when none does.
int PaneLineOfLevel(EditorFrame& frame, int level) {
    HWND stack = Child(frame, child::Stack);
    if (!stack) return 0;
    for (int line = TextAreaLineCount(stack); line >= 1; --line) {
        const WideString text = TextAreaGetLine(stack, line);
        if (!text.IsEmpty() && text.ToInt() == level && std::iswdigit(text.FirstChar())) return line;
    }
    return 0;
}

} // namespace

WideString CallersLine(EditorFrame& frame, int levelIndex, WideString& moduleName, int& lineNumber) {
    moduleName = L"";
    lineNumber = 0;
    std::wstring line;
    if (frame.state.remote) {
        line = RemoteCallersLine(frame, levelIndex);
    } else if (frame.link.unit) {
        const Bstr text = Bstr::adopt(CU_CallersLineW(frame.link.unit, static_cast<short>(levelIndex)));
        line = std::wstring(text.view());
    }
    if (line.empty()) return {};
    const std::size_t bar = line.find(L'|');
    if (bar != std::wstring::npos && bar > 0) moduleName = WideString(std::wstring_view(line).substr(1, bar - 1));
    const std::size_t hash = line.find(L'#', bar == std::wstring::npos ? 0 : bar);
    if (hash == std::wstring::npos) return {};
    std::size_t digit = hash + 1;
    while (digit < line.size() && line[digit] == L' ') ++digit;
    lineNumber = WideString(std::wstring_view(line).substr(digit)).ToInt();
    return WideString(std::wstring_view(line).substr(hash));
}

WideString StackText(EditorFrame& frame, int maximumLevels, int maximumLength) {
    const int depth = StackDepth(frame);
    if (depth <= 0) return ResourceText(IdeString::Idle);
    const int lowest = depth > maximumLevels ? depth - maximumLevels : 0;
    std::wstring text;
    for (int index = depth - 1; index >= lowest; --index) {
        WideString module;
        int line = 0;
        const WideString location = CallersLine(frame, index, module, line);
        if (location.IsEmpty()) break;
        if (IsHiddenModule(module.View())) continue;
        std::wstring caption = ModuleCaption(frame, module.View()).Str();
        if (maximumLength < 100 && caption.size() > 13) caption = L"..." + caption.substr(caption.size() - 10);
        std::wstring rest = location.Str();
        if (static_cast<int>(rest.size()) > maximumLength)
            rest = rest.substr(0, static_cast<std::size_t>(std::max(0, maximumLength - 3))) + L"...";
        std::wstring entry = std::to_wstring(depth - index) + L": [" + caption + rest;
        for (wchar_t& c : entry)
            if (c < 32) c = L'\1';
        text += entry;
        text += kLineBreak;
    }
    if (depth > maximumLevels) text += L"...\r\n";
    return WideString(std::move(text));
}

std::uint16_t StackLineLevel(EditorFrame& frame, int paneLine) {
    const WideString text = TextAreaGetLine(Child(frame, child::Stack), paneLine);
    if (text.IsEmpty()) return static_cast<std::uint16_t>(paneLine);
    return static_cast<std::uint16_t>(text.ToInt());
}

bool HighlightStackLine(EditorFrame& frame, int paneLine) {
    const int depth = StackDepth(frame);
    int offset = paneLine == 0 ? 0 : depth - StackLineLevel(frame, paneLine);
    if (frame.debugger.trace) Trace(frame, paneLine, offset);
    for (;; ++offset) {
        WideString module;
        int line = 0;
        if (CallersLine(frame, offset, module, line).IsEmpty()) {
            frame.state.stackLevel = 0;
            return false;
        }
        if (IsHiddenModule(module.View()) || !OpenNamedModule(frame, module.View())) continue;
        Sheet* sheet = frame.sheets.current;
        ShowExecutionLine(frame, line - (sheet ? SheetFirstLine(*sheet) : 0));
        break;
    }
    const int displayed = depth - offset;
    if (const int paneAt = PaneLineOfLevel(frame, displayed))
        TextAreaSetCaret(Child(frame, child::Stack), paneAt, 0, ScrollMode::Minimal);
    MarkDeferredUpdate(frame, deferred::Layout | deferred::AskState);
    OnEngineNotify(frame, kShowFrame);
    frame.state.stackLevel = static_cast<std::uint16_t>(displayed);
    return true;
}

void ShowExecutionLine(EditorFrame& frame, int line) {
    for (Sheet* sheet : CodeSheets(frame)) ClearSheetStatementMark(*sheet);
    // While a module's text is being fetched from the other side, its line waits for the text.
    if (frame.debugger.pendingExecutionLine == -1) {
        frame.debugger.pendingExecutionLine = line;
        return;
    }
    if (frame.windows.editor) TextAreaMarkStatement(frame.windows.editor, line);
}

void RefreshStackPane(EditorFrame& frame) {
    if (!(frame.deferredMask & deferred::StackPane)) return;
    frame.deferredMask &= ~deferred::StackPane;
    if (EngineRuns(frame)) {
        frame.remote.stackText = L"";
        SetStackPaneText(frame, ResourceText(IdeString::Running).View());
        return;
    }
    // The stack goes into the pane only: the status keeps what the pause or the error said.
    const WideString text = StackText(frame, 100, 200);
    frame.state.stackLevel = 0;
    if (HWND stack = Child(frame, child::Stack)) SetWindowTextW(stack, text.Text());
    HighlightStackLine(frame, 0);
}

short CurrentStackLevel(EditorFrame& frame) {
    if (static_cast<std::int16_t>(frame.state.stackLevel) < 0 && IsStopped(frame)) {
        HWND stack = Child(frame, child::Stack);
        int line = TextAreaCaretLine(stack);
        if (line > 1 && line == TextAreaLineCount(stack) && TextAreaGetLine(stack, line).IsEmpty()) --line;
        if (!HighlightStackLine(frame, line)) {
            ShowPane(frame, child::Stack, false);
            ShowStatusText(frame, static_cast<int>(IdeString::CannotShowLine), false);
        }
    }
    const auto level = static_cast<short>(frame.state.stackLevel);
    return level > 0 ? level : short{1};
}

WideString ModuleCaption(EditorFrame& frame, std::wstring_view name) {
    if (frame.state.remote) {
        if (frame.remote.captions) {
            const WideString caption = frame.remote.captions->Get(name);
            if (!caption.IsEmpty()) return caption;
        }
        const std::size_t slash = name.rfind(L'\\');
        return WideString(slash == std::wstring_view::npos ? name : name.substr(slash + 1));
    }
    if (frame.link.unit) {
        const std::wstring copy(name);
        const Bstr caption = Bstr::adopt(CU_MacroCaptionW(frame.link.unit, copy.c_str()));
        return WideString(caption.view());
    }
    std::optional<WideString> host = HostModuleCaption(frame, name);
    WideString caption = host && !host->IsEmpty() ? *host : WideString(name);
    if (caption.FirstChar() == L'?')
        caption = WideString(ResourceText(IdeString::Module).Str() + std::wstring(caption.View().substr(1)));
    return caption;
}

void RunStackPaneClick(EditorFrame& frame) {
    const int line = TextAreaCaretLine(Child(frame, child::Stack));
    if (!HighlightStackLine(frame, line)) ShowStatusText(frame, static_cast<int>(IdeString::CannotShowLine), false);
}

} // namespace ide
