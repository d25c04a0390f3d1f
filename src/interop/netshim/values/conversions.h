// Conversions and comparisons by the rules of the language. Each throws when the value does not allow it.
#pragma once

#include "interop/netshim/values/net_value.h"

// As TypeOf ... Is: false for Nothing.
bool IsInstance(const NetValue& value, const NetClass& type);
bool IsInstance(const NetValue& value, TypeId type);
// As CType.
NetValue Convert(const NetValue& value, const NetClass& type);
NetValue Convert(const NetValue& value, TypeId type);

// `type` is a number type, Boolean and Date included.
VARIANT ToNumber(const NetValue& value, VARTYPE type);
inline bool ToBool(const NetValue& value) { return ToNumber(value, VT_BOOL).boolVal; }
inline int ToInt32(const NetValue& value) { return ToNumber(value, VT_I4).lVal; }
inline std::int64_t ToInt64(const NetValue& value) { return ToNumber(value, VT_I8).llVal; }
inline double ToDouble(const NetValue& value) { return ToNumber(value, VT_R8).dblVal; }
// As CStr, which unlike ToString refuses most objects.
std::wstring ToText(const NetValue& value);
wchar_t ToChar(const NetValue& value);

bool IsSameReference(const NetValue& left, const NetValue& right);
// As Object.Equals: values of different types differ.
bool AreEqual(const NetValue& left, const NetValue& right);
// As CompareTo: -1, 0 or 1, with Nothing and NaN first and texts in the order of the locale.
int CompareValues(const NetValue& left, const NetValue& right);
