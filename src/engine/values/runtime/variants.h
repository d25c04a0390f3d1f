#pragma once

// The small services on VARIANTs that the whole runtime stands on: copies, references, default values and tests.
//
// A VARIANT may hold its value, refer to typed storage (VT_BYREF with the type), or refer to another VARIANT
// (VT_BYREF | VT_VARIANT), which may in turn do any of these. Tests and accessors look through all of that. Whatever
// fails raises its error and gives null, zero or Empty.

#include "base/com_ptr.h"
#include "base/variant.h"
#include "engine/core/errors.h"
#include "engine/core/type_id.h"
#include "engine/values/pure/checked.h"
#include "engine/core/numeric_types.h"

class OV_CodeImp;
struct _Box;

inline constexpr VARTYPE kVariantReference = VT_BYREF | VT_VARIANT;

// The value of a pure computation, whose error, if any, is raised.
template <class T> T OV_ValueOrRaise(const Checked<T>& result) {
    if (!result.ok()) [[unlikely]]
        OV_RaiseError(result.error);
    return result.value;
}

// Raises the error and answers false.
inline bool OV_Refuse(Error error) {
    OV_RaiseError(error);
    return false;
}

inline bool OV_VariantIsByref(const VARIANT& value) { return (value.vt & VT_BYREF) != 0; }

// Whether clearing a VARIANT of this type frees nothing.
constexpr bool OV_OwnsNothing(VARTYPE type) {
    return type <= VT_DATE || (type & VT_BYREF) || type == VT_ERROR || IsNumberType(type);
}

// The last VARIANT of a chain of references to Variants. It may still refer to typed storage.
inline VARIANT& OV_VariantFollow(VARIANT& value) {
    VARIANT* last = &value;
    while (last->vt == kVariantReference) last = last->pvarVal;
    return *last;
}
inline const VARIANT& OV_VariantFollow(const VARIANT& value) { return OV_VariantFollow(const_cast<VARIANT&>(value)); }

inline VARTYPE OV_VariantBaseType(const VARIANT& value) { return OV_VariantFollow(value).vt & ~VT_BYREF; }

// The value, free of references, in a VARIANT that owns nothing: never clear it, and drop it before `value` changes.
VARIANT OV_VariantPeek(const VARIANT& value);

// Life cycle and copies

// False when the VARIANT holds an array that is locked; it then keeps it, and ArrayTooLarge is raised.
bool OV_VariantClearOwned(VARIANT& value);
inline bool OV_VariantClear(VARIANT& value) {
    if (!OV_OwnsNothing(value.vt)) return OV_VariantClearOwned(value);
    value.vt = VT_EMPTY;
    return true;
}

// Replaces `target`, even a reference, by `value`. The old content is released last, when `target` is whole again.
void OV_VariantReplace(VARIANT& target, Variant value);

// A reference stays a reference.
Variant OV_VariantCopy(const VARIANT& source);
// A reference gives a copy of what it refers to.
Variant OV_VariantCopyInd(const VARIANT& source);
inline void OV_VariantUnref(VARIANT& value) {
    if (OV_VariantIsByref(value)) value = OV_VariantCopyInd(value).detach();
}
// Does that to every element of an array of Variants; a ParamArray's may refer to the caller's variables.
void OV_UnrefElements(SAFEARRAY* array);
// Refuses a reference.
bool OV_VariantMove(VARIANT& destination, VARIANT& source);

// Objects

// Dereferences `value`, and replaces an object by its default value. False when that fails.
bool OV_ObjectDefaultValue(VARIANT& object);
inline bool OV_VariantDefaultValue(VARIANT& value) {
    OV_VariantUnref(value);
    return value.vt != VT_DISPATCH || OV_ObjectDefaultValue(value);
}
// Neither is counted.
IDispatch* OV_VariantGetDisp(const VARIANT& value);
IUnknown* OV_VariantGetUnk(const VARIANT& value);
// Null for an IUnknown that has no IDispatch.
ComPtr<IDispatch> OV_VariantGetDispQI(const VARIANT& value);
// The box that `value` holds, or else a new one around it.
ComPtr<_Box> OV_VariantGetBoxed(const VARIANT& value);
// Replaces a box by its value.
void OV_VariantUnbox(VARIANT& value);

// Tests

inline bool OV_VariantIsArray(const VARIANT& value) { return (OV_VariantBaseType(value) & VT_ARRAY) != 0; }
inline bool OV_VariantIsEmpty(const VARIANT& value) { return OV_VariantBaseType(value) == VT_EMPTY; }
inline bool OV_VariantIsString(const VARIANT& value) { return OV_VariantBaseType(value) == VT_BSTR; }
inline bool OV_VariantIsDisp(const VARIANT& value) { return OV_VariantBaseType(value) == VT_DISPATCH; }
inline bool OV_VariantIsUnknown(const VARIANT& value) { return OV_VariantBaseType(value) == VT_UNKNOWN; }
inline bool OV_VariantIsRecord(const VARIANT& value) { return OV_VariantBaseType(value) == VT_RECORD; }
bool OV_VariantIsMissing(const VARIANT& value);
bool OV_VariantIsNothing(const VARIANT& value);
// Both are false in the .NET dialect.
bool OV_VariantIsNull(const OV_CodeImp& unit, const VARIANT& value);
bool OV_VariantIsError(const OV_CodeImp& unit, const VARIANT& value);
// TypeOf ... Is.
bool OV_VariantIsOfType(const VARIANT& value, TypeId type);
// True is negative; what is no number is not.
bool OV_IsVariantNegative(const VARIANT& value);
// These two look at an object's default value, and try a String in the thread's locale. Empty is numeric.
bool OV_VariantIsDate(const VARIANT& value);
bool OV_VariantIsNumeric(const VARIANT& value, bool exceptDate = true);

// Accessors

TypeId OV_VariantTypeId(const VARIANT& value);
// The referred storage, a record's data, or the value within the VARIANT (which for a Decimal is the VARIANT itself).
void* OV_VariantDataPtr(VARIANT& value);
// Of a record or an array of records, else null. Not counted.
IRecordInfo* OV_VariantRecordInfo(const VARIANT& value);
// Where the String is held; null when the value is no String.
BSTR* OV_VariantStringSlot(VARIANT& value);
inline const BSTR* OV_VariantStringSlot(const VARIANT& value) {
    return OV_VariantStringSlot(const_cast<VARIANT&>(value));
}
// The bytes that one value of the type takes; 0 for a record, whose size only its VARIANT can tell.
size_t OV_VartypeSize(VARTYPE type);
size_t OV_VariantSize(const VARIANT& value);

// Error values

constexpr int OV_ErrorValueNumber(SCODE code) { return code & 0xFFFF; }
// What CVErr makes of a number; Overflow outside 0 to 65535.
Checked<SCODE> OV_ErrorValueCode(std::int64_t number);
