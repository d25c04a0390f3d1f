// What the general call nodes know of fast code: a statement that falls back may already have made some of its calls.
#pragma once

#include "engine/core/exec_context.h"

class OV_;
class OV_CodeImp;

namespace fast {

bool TakeMadeCall(OV_CodeImp& unit, const OV_& node);

// True when the node's call has been made. Its result, if it is read, is then on the value stack.
inline bool Replayed(OV_CodeImp& unit, const OV_& node) { return OV_Context(unit).replay && TakeMadeCall(unit, node); }

} // namespace fast
