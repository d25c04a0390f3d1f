// The exports that make a code unit, and the one that calls a Sub through it.
#include "host/unit/code.h"
#include "ovb/automation.h"
#include "ovb/code_unit.h"

namespace {

constexpr DISPID kCall0 = 3; // Call1 to Call5 follow it
constexpr UINT kMostCallValues = 5;

} // namespace

_CodeUnit* OV_CreateCodeUnitW(const wchar_t*, IUnknown* netUtil) {
    return GuardExport([&]() -> _CodeUnit* {
        ComPtr<OV_Code> unit = MakeComObject<OV_Code>();
        if (unit) unit->open(netUtil);
        return unit.detach();
    });
}

// The text has no meaning, so the ANSI forms need not convert it.
_CodeUnit* OV_CreateCodeUnitA(const char*, IUnknown* netUtil) { return OV_CreateCodeUnitW(nullptr, netUtil); }

_CodeUnit* CU_CreateCodeUnitA(const char* text) { return OV_CreateCodeUnitA(text, nullptr); }

_CodeUnit* CU_CreateCodeUnitW(const wchar_t* text) { return OV_CreateCodeUnitW(text, nullptr); }

_CodeUnit* CU_CreateCodeUnitExA(const char* text, IUnknown* netUtil) { return OV_CreateCodeUnitA(text, netUtil); }

_CodeUnit* CU_CreateCodeUnitExW(const wchar_t* text, IUnknown* netUtil) { return OV_CreateCodeUnitW(text, netUtil); }

int CU_Call(_CodeUnit* unit, OaArgList* arguments) {
    if (!arguments || arguments->count == 0 || arguments->count > 1 + kMostCallValues) {
        OA_ArgRelease(arguments);
        return FALSE;
    }
    return OA_InvokeBOOL(unit, kCall0 + arguments->count - 1, arguments, nullptr);
}
