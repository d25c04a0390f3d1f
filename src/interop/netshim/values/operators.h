// The operators on Object operands, whose types are known only now. Whole numbers widen instead of overflowing, and
// Nothing counts as the other operand's zero.
#pragma once

#include "engine/core/operators.h"
#include "interop/netshim/values/net_value.h"

NetValue ApplyMonadic(UnaryOp op, const NetValue& operand);
NetValue ApplyDyadic(BinaryOp op, const NetValue& left, const NetValue& right);
