#include "host/debugger/action.h"

#include "engine/core/trace.h"

namespace {

struct ActionRow {
    std::wstring_view verb;
    void (*run)(const ActionRequest&);
};

constexpr ActionRow ActionTable[] = {
    {L"break", ActionBreak},
    {L"clearall", ActionClearAll},
    {L"end", ActionEnd},
    {L"into", ActionInto},
    {L"jump", ActionJump},
    {L"out", ActionOut},
    {L"over", ActionOver},
    {L"pause", ActionPause},
    {L"run", ActionRun},
    {L"to", ActionTo},
    {L"?attach", AskAttach},
    {L"?breaks", AskBreaks},
    {L"?call", AskCall},
    {L"?get", AskGet},
    {L"?geth", AskGetForHover},
    {L"?getq", AskGetForQuickWatch},
    {L"?let", AskLet},
    {L"?loaded", AskLoaded},
    {L"?opendialog", AskOpenDialog},
    {L"?prototypes", AskPrototypes},
    {L"?read", AskRead},
    {L"?stack", AskStack},
    {L"?state", AskState},
    {L"?watch", AskWatch},
};

std::wstring_view WithoutLeadingBlanks(std::wstring_view text) {
    return text.substr(std::min(text.find_first_not_of(L' '), text.size()));
}

// The text up to its first blank, and what follows the blanks there.
SplitName SplitAtBlank(std::wstring_view text) {
    const std::wstring_view head = text.substr(0, text.find(L' '));
    return {head, WithoutLeadingBlanks(text.substr(head.size()))};
}

SplitName SplitAction(std::wstring_view text) {
    const std::size_t end = text.find(kLineEnd);
    return end == text.npos ? SplitAtBlank(text) : SplitName{text.substr(0, end), text.substr(end + kLineEnd.size())};
}

struct QuotedText {
    std::wstring_view before, inside{}, after{};
};

QuotedText SplitAtQuotes(std::wstring_view text) {
    const std::size_t open = text.find(L'"');
    if (open == text.npos) return {text};
    const std::size_t close = std::min(text.find(L'"', open + 1), text.size());
    return {text.substr(0, open), text.substr(open + 1, close - open - 1),
            text.substr(std::min(close + 1, text.size()))};
}

std::wstring WithBar(std::wstring_view name) {
    return OV_WStr::concat(name, name.empty() || name.find(L'|') != name.npos ? L"" : L"|");
}

int NumberOrAbsent(std::wstring_view text) { return text.empty() ? ModuleArgument::kAbsent : OV_WStr(text).toint(); }

} // namespace

Reply& Reply::field(std::wstring_view name, std::wstring_view value) {
    OV_WStr oneLine(value);
    oneLine.replaceall(kLineEnd, L"\\r\\n");
    appendterm(name, L'=').append(oneLine).append(kLineEnd);
    return *this;
}

std::wstring_view ActionRequest::quoted() const { return SplitAtQuotes(argument).inside; }

ModuleArgument::ModuleArgument(const ActionRequest& request)
    : text_(WithBar(request.quoted())), scope_(ProjectScope::selectsplit(request.imp(), text_)) {
    const QuotedText parts = SplitAtQuotes(request.argument);
    const OV_WStr numbers = OV_WStr::concat(parts.before, L" ", parts.after);
    const SplitName split = SplitAtBlank(WithoutLeadingBlanks(numbers));
    first = NumberOrAbsent(split.name);
    second = NumberOrAbsent(split.rest);
}

void OV_Code::doaction(std::wstring_view text, int requestId) {
    const OV_TraceScope trace(imp_, L"Action", nullptr, text);
    const SplitName action = SplitAction(text);
    for (const ActionRow& row : ActionTable) {
        if (OV_SameName(row.verb, action.name)) return row.run({*this, action.rest, requestId});
    }
}
