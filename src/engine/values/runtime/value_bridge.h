#pragma once

// Between engine values and VARIANTs, which is how values reach the Variant runtime, COM servers and the host.

#include "base/variant.h"
#include "engine/core/type_id.h"

class OV_CodeImp;
class OV_Value;

// The VARIANT view of a value: a reference to its storage where it has any, so that changes reach it, and else a copy.
Variant ValueToVariant(OV_Value& value);
// Replaces `target` by that view.
void OV_ValueCopyToVariant(VARIANT& target, OV_Value& value);

// Stores `source` through the typed setter of `target`.
void OV_VariantAssignTo(const VARIANT& source, OV_Value& target);

// Pushes what a host or COM caller passed for a parameter of the given type; a null `argument` is Missing.
void OV_PushArgVariant(OV_CodeImp& unit, VARIANT* argument, TypeId type, bool byRef);
