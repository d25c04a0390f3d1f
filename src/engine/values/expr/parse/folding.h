// What is done to a postfix list once its types have been checked.
#pragma once

#include "engine/values/expr/expr.h"

// Computes what can be known now, and joins each unary operator on a variable into one quick node. An operation that
// fails is a compile error.
void FoldConstants(OV_Parse& parser, PtrArray<OV_Op>& nodes);

// Puts a jump behind the left operand of every AndAlso and OrElse.
void InsertShortcircuits(OV_Parse& parser, PtrArray<OV_Op>& nodes);
