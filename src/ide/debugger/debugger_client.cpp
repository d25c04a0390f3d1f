// Action texts out, reply texts in: formatting, routing, holding back while the engine queues, and splitting a reply
// for its handler.

#include "ide/debugger/debugger_client.h"
#include "ide/debugger/sheet_walk.h"

#include "ide/debugger/reply_table.h"
#include "ide/editor/sheet.h"
#include "ide/frame/frame_parts.h"
#include "ide/frame/frame_state.h"
#include "ide/frame/host_sink.h"

#include "ovb/code_unit.h"

#include <cwctype>

namespace ide {
namespace {

constexpr long kDebuggerAttached = 18;
constexpr std::wstring_view kNotifyPrefix = L"!notify_";

bool EqualsNoCase(std::wstring_view a, std::wstring_view b) {
    return a.size() == b.size() && (a.empty() || _wcsnicmp(a.data(), b.data(), a.size()) == 0);
}

} // namespace

bool RemoteDebuggerAttached(EditorFrame& frame) {
    return frame.link.unit && CU_Special(frame.link.unit, kDebuggerAttached, 0) != 0;
}

std::wstring ActionText(std::wstring_view verb, const wchar_t* name, int first, int second) {
    std::wstring text(verb);
    if (first != kNoNumber) {
        text += L' ';
        text += std::to_wstring(first);
        if (second != kNoNumber) {
            text += L' ';
            text += std::to_wstring(second);
        }
    }
    if (name) {
        text += L" \"";
        text += name;
        text += L'"';
    }
    return text;
}

std::wstring EvalActionText(std::wstring_view verb, int level, int language, std::wstring_view expression) {
    std::wstring text(verb);
    text += L" {" + std::to_wstring(level) + L',' + std::to_wstring(language) + L"} ";
    text += expression;
    return text;
}

void FormatAction(EditorFrame& frame, std::wstring_view verb, const wchar_t* name, int id, int first, int second) {
    const std::wstring text = ActionText(verb, name, first, second);
    SendAction(frame, text.c_str(), id);
}

void FormatEvalAction(EditorFrame& frame, std::wstring_view verb, int level, std::wstring_view expression) {
    int language = 0;
    if (frame.sheets.current) language = SheetLanguage(*frame.sheets.current);
    const std::wstring text = EvalActionText(verb, level, language, expression);
    SendAction(frame, text.c_str(), OwnActionId(frame));
}

void SendAction(EditorFrame& frame, const wchar_t* text, int id) {
    if (!text) return;
    if (!frame.state.remote && text[0] != L'<') {
        const bool reply = text[0] == L'!';
        // The engine sends a notification both through the callback and, for an attached debugger, as a
        // "!notify_" text: the frame heard the first already and only passes the text on.
        const bool notification = reply && std::wstring_view(text).starts_with(kNotifyPrefix);
        if (!notification && (!reply || id == kEveryListener || id == OwnActionId(frame)))
            ExecuteActionLocally(frame, text, id);
        if (!reply || !RemoteDebuggerAttached(frame)) return;
    }
    HostDebuggerText(frame, text, id);
}

void ExecuteActionLocally(EditorFrame& frame, const wchar_t* text, int id) {
    if (!text) return;
    if (text[0] == L'>') {
        AnswerPopupQuery(frame, text, id);
        return;
    }
    if (text[0] != L'!') {
        if (frame.link.unit) CU_ActionW(frame.link.unit, text, id);
        return;
    }
    if (id != kEveryListener && id != OwnActionId(frame)) return;
    DispatchReply(frame, text);
}

ReplyParts SplitReply(std::wstring_view text) {
    ReplyParts parts;
    std::wstring_view first = text;
    if (const std::size_t end = text.find(kLineBreak); end != std::wstring_view::npos) {
        parts.fields = std::wstring(text.substr(end + kLineBreak.size()));
        first = text.substr(0, end);
    }
    const std::size_t blank = first.find(L' ');
    if (blank == std::wstring_view::npos) {
        parts.verb = std::wstring(first);
        return parts;
    }
    parts.verb = std::wstring(first.substr(0, blank));
    const std::size_t start = first.find_first_not_of(L' ', blank);
    if (start != std::wstring_view::npos) parts.arguments = std::wstring(first.substr(start));
    return parts;
}

void DispatchReply(EditorFrame& frame, std::wstring_view text) {
    const ReplyParts parts = SplitReply(text);
    if (parts.verb.empty()) return;
    if (frame.debugger.holdReplies && !EqualsNoCase(parts.verb, L"!queued")) {
        frame.debugger.heldReplies.emplace_back(text);
        return;
    }
    if (const ReplyHandler handler = FindReplyHandler(parts.verb)) handler(frame, parts.arguments, parts.fields);
}

void ReleaseQueuedReplies(EditorFrame& frame, std::wstring_view arguments, std::wstring_view) {
    frame.debugger.holdReplies = EqualsNoCase(arguments, L"true");
    while (!frame.debugger.holdReplies && !frame.debugger.heldReplies.empty()) {
        const std::wstring held = std::move(frame.debugger.heldReplies.front());
        frame.debugger.heldReplies.pop_front();
        DispatchReply(frame, held);
    }
}

WideString GetReplyField(std::wstring_view fields, std::wstring_view name) {
    if (fields.empty()) return {};
    std::wstring text(kLineBreak);
    text += fields;
    std::wstring key(kLineBreak);
    key += name;
    key += L'=';
    const std::size_t at = text.find(key);
    if (at == std::wstring::npos) return {};
    const std::size_t start = at + key.size();
    const std::size_t end = text.find(kLineBreak, start);
    std::wstring value = text.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start);
    for (std::size_t escape; (escape = value.find(L"\\r\\n")) != std::wstring::npos;)
        value.replace(escape, 4, kLineBreak);
    return WideString(std::move(value));
}

std::int32_t GetReplyFieldInt(std::wstring_view fields, std::wstring_view name) {
    const WideString value = GetReplyField(fields, name);
    std::wstring_view text = value.View();
    bool negative = false;
    if (!text.empty() && (text[0] == L'-' || text[0] == L'+')) {
        negative = text[0] == L'-';
        text.remove_prefix(1);
    }
    std::int64_t number = 0;
    for (wchar_t c : text) {
        if (c < L'0' || c > L'9') break;
        number = number * 10 + (c - L'0');
        if (number > 0x7FFFFFFF) break;
    }
    return static_cast<std::int32_t>(negative ? -number : number);
}

bool GetReplyFieldBool(std::wstring_view fields, std::wstring_view name) { return GetReplyFieldInt(fields, name) != 0; }

WideString SplitQuotedArgument(std::wstring_view arguments) {
    const std::size_t open = arguments.find(L'"');
    if (open == std::wstring_view::npos) return {};
    const std::size_t close = arguments.find(L'"', open + 1);
    if (close == std::wstring_view::npos) return WideString(arguments);
    return WideString(arguments.substr(open + 1, close - open - 1));
}

} // namespace ide
