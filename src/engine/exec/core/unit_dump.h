// The sections of a diagnostic dump that describe a code unit: its frames, its stacks, its fields, its projects and its
// types. After a crash any of these may be damaged, so each section is guarded, and a fault costs only the rest of it.
#pragma once

#include "base/platform.h"
#include "engine/core/strings.h"

#include <string_view>

class OV_CodeImp;
class OV_DumpWriter;
class OV_WStrBuf;

// Dumps the thread's current unit, if its CrashDump option is set. Always answers EXCEPTION_CONTINUE_SEARCH.
int OV_CrashFilter(EXCEPTION_POINTERS* fault, std::wstring_view name, std::wstring_view arguments = {});

// The unit's error report as "name=value" lines of a debugger reply.
OV_WStr OV_ErrorFields(OV_CodeImp& unit);

class UnitDump {
public:
    UnitDump(OV_CodeImp& unit, OV_WStrBuf& out) : unit_(unit), out_(out) {}

    void write() const;

private:
    void executionstate(OV_DumpWriter& section) const;
    void valuestack(OV_DumpWriter& section) const;
    void macroobjectstack(OV_DumpWriter& section) const;
    void execstack(OV_DumpWriter& section) const;
    void codeimp(OV_DumpWriter& section) const;
    void pendingfields(OV_DumpWriter& section) const;
    void runfields(OV_DumpWriter& section) const;
    void optionfields(OV_DumpWriter& section) const;
    void tablefields(OV_DumpWriter& section) const;
    void parse(OV_DumpWriter& section) const;
    void projects(OV_DumpWriter& section) const;
    void types(OV_DumpWriter& section) const;

    OV_CodeImp& unit_;
    OV_WStrBuf& out_;
};
