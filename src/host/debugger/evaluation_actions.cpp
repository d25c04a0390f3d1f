// The verbs that evaluate a text in a frame of the paused program, or with nothing running at all.
#include "base/scope_exit.h"
#include "host/debugger/action.h"

namespace {

constexpr std::size_t kLongestValue = 197;
constexpr wchar_t kControlStandIn = 1;
constexpr int kNoFrame = SHRT_MAX;

enum class Purpose { Watch, Hover }; // a hover tip must never run the program's code

struct Evaluation {
    std::wstring value;
    std::wstring error;
};

std::wstring ValueText(std::wstring_view value) {
    std::wstring text(value.substr(0, kLongestValue));
    std::ranges::replace_if(text, [](wchar_t c) { return c < L' '; }, kControlStandIn);
    return value.size() > kLongestValue ? text + L"..." : text;
}

bool AcceptsWork(const OV_Code& unit) {
    return !unit.isclosing() && unit.imp().posted.deferredcommand != Command::Shutdown;
}

// The unit's error, and what the host can read of it, stay as they were.
Evaluation Evaluate(OV_Code& unit, const PrefixedExpression& at, std::wstring_view text,
                    std::optional<std::wstring_view> assignment = {}) {
    if (!AcceptsWork(unit)) return {};
    OV_CodeImp& imp = unit.imp();
    const Errorstate privateError(imp);
    Errorreport report = imp.exchangeerrorreport({});
    const ScopeExit restore([&] { imp.exchangeerrorreport(std::move(report)); });
    const Bstr value = imp.evaluate(text, at.frame, assignment, at.language);
    return {ValueText(value.view()), imp.errorreport().errordesc};
}

void Get(const ActionRequest& request, std::wstring_view verb, Purpose purpose) {
    const PrefixedExpression expression = request.unit.evalprefix(request.argument);
    Evaluation outcome;
    if (purpose == Purpose::Hover)
        outcome = Evaluate(request.unit, expression, OV_WStr::concat(L"{Simple}", expression.text));
    else if (request.unit.refreshhiddencode())
        outcome = Evaluate(request.unit, expression, expression.text);

    Reply reply(verb, request.argument);
    reply.field(L"Expr", expression.text);
    request.answer(outcome.error.empty() ? reply.field(L"Value", outcome.value) : reply.field(L"Desc", outcome.error));
}

void AnswerWithError(const ActionRequest& request, std::wstring_view verb, const Evaluation& outcome) {
    Reply reply(verb, request.argument);
    request.answer(outcome.error.empty() ? reply : reply.field(L"Desc", outcome.error));
}

// [<level> ":"] {" "} <expression> [" -> " <previous value>]; the outermost procedure has level 1.
void AppendWatch(OV_Code& unit, std::wstring_view line, OV_WStrBuf& out) {
    const int depth = unit.imp().stackdepth;
    int level = depth;
    if (const std::size_t end = line.find_first_not_of(L"0123456789");
        end != 0 && end != line.npos && line[end] == L':') {
        level = OV_WStr(line.substr(0, end)).toint();
        line.remove_prefix(end + 1);
    }
    line.remove_prefix(std::min(line.find_first_not_of(L' '), line.size()));
    const std::wstring_view expression = line.substr(0, line.find(L" -> "));

    PrefixedExpression at = unit.evalprefix({});
    at.frame = level >= 0 && level <= depth ? depth - level : kNoFrame;
    const Evaluation outcome = Evaluate(unit, at, expression);
    out.appendnumber(level).append(L": ").append(expression).append(L" -> ");
    out.append(outcome.error.empty() ? outcome.value : ValueText(L"(" + outcome.error + L")")).append(kLineEnd);
}

} // namespace

void AskCall(const ActionRequest& request) {
    const PrefixedExpression expression = request.unit.evalprefix(request.argument);
    Evaluation outcome;
    if (request.unit.refreshhiddencode())
        outcome = Evaluate(request.unit, expression, OV_WStr::concat(L"call ", expression.text));
    AnswerWithError(request, L"!call", outcome);
}

void AskGet(const ActionRequest& request) { Get(request, L"!get", Purpose::Watch); }

void AskGetForHover(const ActionRequest& request) { Get(request, L"!geth", Purpose::Hover); }

void AskGetForQuickWatch(const ActionRequest& request) { Get(request, L"!getq", Purpose::Watch); }

void AskLet(const ActionRequest& request) {
    const PrefixedExpression expression = request.unit.evalprefix(request.argument);
    const std::wstring_view text = expression.text;
    Evaluation outcome;
    if (const std::size_t equal = text.find(L'='); equal != text.npos)
        outcome = Evaluate(request.unit, expression, text.substr(0, equal), text.substr(equal + 1));
    AnswerWithError(request, L"!let", outcome);
}

void AskWatch(const ActionRequest& request) {
    Reply reply(L"!watch");
    std::wstring_view lines = request.argument;
    if (!lines.empty() && request.unit.refreshhiddencode()) {
        for (std::size_t end; (end = lines.find(kLineEnd)) != lines.npos; lines.remove_prefix(end + kLineEnd.size()))
            AppendWatch(request.unit, lines.substr(0, end), reply);
    }
    request.answer(reply);
}
