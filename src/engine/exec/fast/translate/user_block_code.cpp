// The members of a procedure that own its fast code.
#include "engine/core/help_pool.h"
#include "engine/exec/fast/program.h"
#include "engine/types/proc/call_frame.h"
#include "engine/types/proc/trap_record.h"
#include "engine/types/proc/user_block.h"

void OV_UserBlock::DeleteProgram::operator()(fast::Program* program) const { delete program; }

void OV_UserBlock::translatebody() {
    translation_.reset(fast::Translate(*this).release());
    enablefastcode();
    callsize_ = sizeof(OV_UserBlockHelp) + registeroffset() + (translation_ ? translation_->registerBytes : 0);
    if (translation_) translation_->callBytes = static_cast<std::uint32_t>(HelpPool::footprint(callsize_));
}

void OV_UserBlock::enablefastcode() {
    if (breakpoints_ == 0 && translation_) fastentry_ = {translation_.get(), translation_->ops.data()};
}
