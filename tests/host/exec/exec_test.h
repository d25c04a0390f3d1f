// A host for tests that follow modules and runs through their lives.
#pragma once

#include "host/handlers/dispatch_client.h"

class ExecTest : public ModuleTest {
protected:
    using Lines = std::vector<long>;
    using Codes = std::vector<int>;

    // What has been printed since the last call.
    std::wstring printed() { return std::exchange(host->output, {}); }
    std::wstring runFile(const wchar_t* name) {
        CU_RunFileW(unit, name);
        return printed();
    }
    std::wstring runThis(const wchar_t* code) {
        CU_RunThisW(unit, code);
        return printed();
    }
    // The notifications since the last call that are of the given kinds.
    Codes heard(const Codes& kinds) {
        Codes codes = std::exchange(host->notifications, {});
        std::erase_if(codes, [&](int code) { return std::ranges::find(kinds, code) == kinds.end(); });
        return codes;
    }
    // "number module:line" of the one error that has been reported since the last call.
    std::wstring reported() {
        const std::vector<ReportedError> errors = std::exchange(host->errors, {});
        if (errors.size() != 1) return std::to_wstring(errors.size()) + L" errors";
        return std::to_wstring(errors[0].number) + L" " + errors[0].module + L":" +
               std::to_wstring(errors[0].lineNumber);
    }
    // The names of the default project's modules, each followed by a blank.
    std::wstring modules() {
        std::wstring names;
        for (short i = 0;; ++i) {
            const std::wstring name = Take(CU_LoadedMacroNameW(unit, i));
            if (name.empty()) return names;
            names += name + L" ";
        }
    }
    // Keeps a log of MacroBegin as "+name " and MacroEnd as "-name ".
    void logModules() {
        host->onNotify = [this](int code) {
            if (code != OVB_NOTIFY_MACRO_BEGIN && code != OVB_NOTIFY_MACRO_END) return;
            moduleLog += (code == OVB_NOTIFY_MACRO_BEGIN ? L"+" : L"-") + Take(CU_MacroNameW(unit)) + L" ";
        };
    }
    ~ExecTest() override { host->onNotify = nullptr; }

    _CodeUnit* unit = host.unit();
    std::map<std::wstring, std::wstring>& source = host->modules;
    std::wstring moduleLog;
};
