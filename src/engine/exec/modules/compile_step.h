// The trace scope of one step of the compile pipeline, which ends with the step's result.
#pragma once

#include "engine/core/trace.h"
#include "engine/core/modules/macro.h"
#include "engine/core/modules/macrosite.h"

class CompileStep : public OV_TraceScope {
public:
    CompileStep(OV_CodeImp& unit, std::wstring_view name, std::wstring_view moduleName)
        : OV_TraceScope(unit, name, nullptr, moduleName) {}
    CompileStep(const OV_Macro& module, std::wstring_view name)
        : OV_TraceScope(module.codeimp(), name, &module.macrosite()) {}

    LoadResult finish(LoadResult result) {
        beginresult();
        write(L"Result=", word(result));
        return result;
    }

private:
    static std::wstring_view word(LoadResult result) {
        switch (result) {
        case LoadResult::SyntaxErrors: return L"SyntaxErrors";
        case LoadResult::NotFound: return L"NotFound";
        case LoadResult::AllocFailed: return L"AllocFailed";
        default: return L"Okay";
        }
    }
};
