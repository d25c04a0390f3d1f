// The members through which a debugger looks at a run and changes it.
#include "engine/core/names.h"
#include "engine/core/modules/macro.h"
#include "engine/core/modules/macrosite.h"
#include "engine/core/modules/project_scope.h"
#include "engine/values/eval/direct_eval.h"
#include "host/unit/code.h"
#include "host/unit/traced.h"

namespace {

void TraceExpression(const OV_TraceScope& trace, BSTR expression, int depth) {
    trace.write(L"rhs=", BstrView(expression));
    trace.writenumber(L"depth=", depth);
}

// A loaded module has its own breakpoints; those of any other wait in its macrosite.
std::vector<std::uint32_t> BreakLines(const OV_CodeImp& unit, std::wstring_view moduleName) {
    if (const OV_Macro* module = unit.findmacro(moduleName)) return module->breaklines();
    if (const OV_Macrosite* site = unit.findmacrosite(moduleName)) return site->breaklines();
    return {};
}

} // namespace

HRESULT OV_Code::get_CallersLine(short depth, BSTR* result) {
    return standard(__func__, result, [&] { return imp_.frametext(depth); });
}

HRESULT OV_Code::get_CurrentLine(BSTR* result) {
    return standard(__func__, result, [&] { return imp_.currentframetext(); });
}

HRESULT OV_Code::get_MacroName(BSTR* result) {
    return standard(__func__, result, [&] { return imp_.modulename(); });
}

HRESULT OV_Code::get_LineNum(long* result) {
    return standard(__func__, result, [&] { return imp_.currentline(); });
}

HRESULT OV_Code::put_LineNum(long value) {
    return standard(__func__, [&] {
        if (!imp_.state.isactive()) imp_.setnextstatement(value);
    });
}

HRESULT OV_Code::get_StackDepth(short* result) {
    return standard(__func__, result, [&] { return std::min(imp_.stackdepth, SHRT_MAX); });
}

HRESULT OV_Code::put_StackDepth(short value) {
    return standard(__func__, [&] {
        if (!hasactivehandlers()) runcommand(Command::Unwind, value);
    });
}

HRESULT OV_Code::get_Evaluate(BSTR expression, short depth, BSTR* result) {
    return standard(__func__, result, [&] {
        OV_TraceScope trace(imp_, L"Evaluate [Get]");
        TraceExpression(trace, expression, depth);
        const std::wstring_view text = BstrView(expression);
        // A simple expression runs no code, and loading the hidden code might.
        const bool ready = OV_StartsWithNoCase(text, L"{simple}") || refreshhiddencode();
        return TraceResult(trace, ready ? imp_.evaluate(text, depth) : Bstr());
    });
}

HRESULT OV_Code::put_Evaluate(BSTR expression, short depth, BSTR value) {
    return standard(__func__, [&] {
        const OV_TraceScope trace(imp_, L"Evaluate [Let]");
        trace.write(L"lhs=", BstrView(expression));
        TraceExpression(trace, value, depth);
        if (refreshhiddencode()) imp_.evaluate(BstrView(expression), depth, BstrView(value));
    });
}

HRESULT OV_Code::get_EvaluateObject(BSTR expression, short depth, IDispatch** result) {
    return standard(__func__, result, [&] {
        OV_TraceScope trace(imp_, L"EvaluateObject [Get]");
        TraceExpression(trace, expression, depth);
        return TraceResult(trace, refreshhiddencode() ? imp_.evaluateobject(BstrView(expression), depth) : nullptr);
    });
}

HRESULT OV_Code::get_Evaluating(VARIANT_BOOL* result) {
    return standard(__func__, result, [&] { return imp_.evalscope && !imp_.evalscope->issimple(); });
}

HRESULT OV_Code::ToggleBreak(BSTR macroName, long lineNum, VARIANT_BOOL* result) {
    return standard(__func__, result, [&] {
        if (BstrView(macroName).empty()) {
            imp_.clearbreaks();
            return true;
        }
        const auto scope = ProjectScope::selectin(imp_, BstrView(macroName));
        return imp_.setbreak(scope.name(), lineNum, BreakMode::Toggle) != BreakState::Refused;
    });
}

HRESULT OV_Code::get_BreakLineNum(BSTR macroName, short index, long* result) {
    return standard(__func__, result, [&] {
        const auto scope = ProjectScope::selectin(imp_, BstrView(macroName));
        const std::vector<std::uint32_t> lines = BreakLines(imp_, scope.name());
        return index >= 0 && index < std::ssize(lines) ? lines[index] : 0;
    });
}
