#include "builtins/format/hidden_formats.h"

#include "engine/core/dump.h"
#include "engine/exec/core/code_imp.h"
#include "engine/exec/core/unit_dump.h"
#include "engine/core/modules/macroobject.h"
#include "engine/values/runtime/value_text.h"
#include "engine/values/runtime/variants.h"
#include "engine/values/stack_helpers.h"

namespace {

// Writes the crash dump of a fault at this place, and lets the run go on.
std::wstring ReportAccessViolation(OV_CodeImp&, const VARIANT&) {
    CONTEXT context{};
    RtlCaptureContext(&context);
    EXCEPTION_RECORD record{.ExceptionCode = EXCEPTION_ACCESS_VIOLATION,
                            .ExceptionAddress = reinterpret_cast<void*>(context.Rip)};
    EXCEPTION_POINTERS fault{&record, &context};
    OV_CrashFilter(&fault, L"Format", L"AccessViolation");
    return {};
}

// With a title it writes a dump and answers the file's name; without, it starts to collect the trace for one.
std::wstring DumpState(OV_CodeImp& unit, const VARIANT& value) {
    const OV_WStr title = OV_VariantToText(value);
    if (unit.failed()) return {};
    if (title.empty()) {
        unit.settracebuffer();
        return {};
    }
    unit.userdump(OV_CodeImp::kUserDumpReason, title);
    return OV_DumpFileName();
}

std::wstring AllocCount(OV_CodeImp&, const VARIANT&) { return {}; }

std::wstring ForceInvoke(OV_CodeImp& unit, const VARIANT& value) {
    OV_Macroobject* instance = unit.macroobject();
    if (instance && value.vt == VT_BOOL) instance->extras().forceinvoke = value.boolVal != VARIANT_FALSE;
    const OV_Macroobject::Extras* extras = instance ? instance->extrasifmade() : nullptr;
    return extras && extras->forceinvoke ? L"True" : L"False";
}

struct HiddenFormat {
    std::wstring_view name;
    std::wstring (*run)(OV_CodeImp& unit, const VARIANT& value);
};

constexpr HiddenFormat kHiddenFormats[] = {
    {L"AccessViolation", ReportAccessViolation},
    {L"DumpState", DumpState},
    {L"AllocCount", AllocCount},
    {L"ForceInvoke", ForceInvoke},
};

const HiddenFormat* FindHiddenFormat(std::wstring_view format) {
    for (const HiddenFormat& hidden : kHiddenFormats) {
        if (OV_SameName(hidden.name, format)) return &hidden;
    }
    return nullptr;
}

std::wstring_view WithoutLeadingBlanks(std::wstring_view text) {
    return text.substr(std::min(text.find_first_not_of(L" \t"), text.size()));
}

// Takes the first word, and the blanks behind it, off the text.
std::wstring_view TakeWord(std::wstring_view& text) {
    const std::wstring_view word = OV_FirstWord(text);
    text = WithoutLeadingBlanks(WithoutLeadingBlanks(text).substr(word.size()));
    return word;
}

void RunFeature(OV_CodeImp& unit, std::wstring_view arguments, OV_Value& result) {
    const Option option = OV_OptionIndexFromName(TakeWord(arguments));
    if (option == Option::Unknown) return OV_SetValueText(result, {});
    if (const std::optional<bool> setting = OV_ParseBool(arguments)) unit.option(option, *setting);
    result.setvariant(Variant(unit.option(option, kQueryOption) != 0));
}

} // namespace

bool OV_FormatIsHiddenName(std::wstring_view format) { return FindHiddenFormat(format) != nullptr; }

bool RunHiddenFormat(OV_CodeImp& unit, const VARIANT& value, std::wstring_view format, OV_Value& result) {
    if (const HiddenFormat* hidden = FindHiddenFormat(format)) {
        OV_SetValueText(result, hidden->run(unit, value));
        return true;
    }
    if (!OV_SameName(TakeWord(format), L"$Feature")) return false;
    RunFeature(unit, format, result);
    return true;
}
