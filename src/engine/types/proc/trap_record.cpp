/*
 * Takes an error out of the code unit so that it can be raised again later, as an exception or
 * else as plain details, and picks the line where an error continues.
 */
#include "engine/types/proc/trap_record.h"

#include "engine/exec/core/code_imp.h"
#include "engine/exec/stmts/try_stmt.h"
#include "engine/links/net_link.h"

TrappedError TrappedError::capture(OV_CodeImp& unit) {
    // Taken first: a helper that fails to make the exception raises an error of its own.
    ErrorDetails details = unit.errorstate();
    unit.ensureexception();

    TrappedError error;
    if (!unit.failed()) error.exception_ = OV_QueryBox(unit.errorstate().ex.get());
    if (!error.exception_) {
        // The failed conversion may have overwritten the error state, so the copy is put back
        // before it is moved away.
        unit.clearpending(kPendingAnyError);
        static_cast<ErrorDetails&>(unit.errorstate()) = details;
        error.details_ = std::make_unique<ErrorDetails>(std::move(details));
    }
    return error;
}

void TrappedError::raise(OV_CodeImp& unit) const {
    if (details_) return unit.raiseerrorinfo(*details_);
    OV_NetRaiseError(unit, exception_.get());
}

StmtIndex TrapRecord::errortarget() const {
    if (phase == Phase::Filtering) return filterexit;
    // Matching and Caught go to duefinally, so an error in a Catch body still reaches the Finally
    // line.
    return block && phase == Phase::Body ? block->errortarget() : duefinally();
}

StmtIndex TrapRecord::duefinally() const {
    return block && phase != Phase::Finally ? block->finallyindex() : kNoStatement;
}
