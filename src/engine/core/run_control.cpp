#include "engine/core/run_control.h"

#include "engine/core/dump_writer.h"

bool Execstate::stopaftercall() {
    if (paused || running < RunMode::Call) return false;
    running = istraced() ? RunMode::TracedCallThenStop : RunMode::CallThenStop;
    return true;
}

void Execstate::dump(OV_DumpWriter& parent) const {
    OV_DumpWriter section(parent, L"Execstate");
    section.field(L"running").appendnumber(runningcode());
    section.field(L"execactive").appendnumber(static_cast<int>(execactive));
    section.field(L"polling").appendnumber(static_cast<int>(polling));
    section.field(L"stepping").appendnumber(static_cast<int>(stepping));
    section.field(L"targetstackdepth").appendnumber(targetstackdepth);
    section.field(L"errorhalt").appendnumber(static_cast<int>(errorhalt));
}
