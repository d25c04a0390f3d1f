#include "engine/types/proc/trap_record.h"

#include "engine/core/exec_context.h"
#include "engine/exec/stmts/try_stmt.h"
#include "engine/links/net_link.h"

TrappedError TrappedError::capture(OV_CodeImp& unit) {
    // Taken first: a helper that fails to make the exception raises an error of its own.
    ErrorDetails details = OV_Context(unit).errorstate();
    OV_Context(unit).ensureexception();

    TrappedError error;
    if (!OV_Context(unit).failed()) error.exception_ = OV_QueryBox(OV_Context(unit).errorstate().ex.get());
    if (!error.exception_) {
        OV_Context(unit).clearpending(kPendingAnyError);
        static_cast<ErrorDetails&>(OV_Context(unit).errorstate()) = details;
        error.details_ = std::make_unique<ErrorDetails>(std::move(details));
    }
    return error;
}

void TrappedError::raise(OV_CodeImp& unit) const {
    if (details_) return OV_Context(unit).raiseerrorinfo(*details_);
    OV_NetRaiseError(unit, exception_.get());
}

StmtIndex TrapRecord::errortarget() const {
    if (phase == Phase::Filtering) return filterexit;
    return block && phase == Phase::Body ? block->errortarget() : duefinally();
}

StmtIndex TrapRecord::duefinally() const {
    return block && phase != Phase::Finally ? block->finallyindex() : kNoStatement;
}
