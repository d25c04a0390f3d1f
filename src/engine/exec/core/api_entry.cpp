#include "engine/core/api_entry.h"

#include "engine/core/memory.h"
#include "engine/core/thread_info.h"
#include "engine/exec/core/code_imp.h"

ApiEntryFrame::ApiEntryFrame(OV_CodeImp& unit)
    : thread_(OV_GetThreadInfo()), savedunit_(std::exchange(OV_SelectedCodeImp, &unit)),
      savedproject_(std::exchange(thread_.projectselected, unit.defaultproject())),
      foreign_(&thread_ != &unit.thread()) {
    if (!foreign_ && OV_OutOfMemory()) unit.setpending(kPendingOutOfMemory);
}

ApiEntryFrame::~ApiEntryFrame() {
    thread_.projectselected = savedproject_;
    OV_SelectedCodeImp = savedunit_;
}
