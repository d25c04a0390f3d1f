// The enumerators that For Each gets from interop. The first three raise an error and give null when there is none.
#pragma once

#include "base/com_ptr.h"
#include "base/variant.h"

class ArrayDesc;
struct _Box;

ComPtr<IEnumVARIANT> OV_NewEnum(IDispatch* collection);
ComPtr<IEnumVARIANT> OV_BoxNewEnum(_Box* collection);
// Over a copy, or else over the array itself, which stays locked while the enumerator lives.
ComPtr<IEnumVARIANT> OV_ArrayNewEnum(const ArrayDesc& array, bool copy);

// False at the end, and for a null enumerator.
bool OV_EnumNext(IEnumVARIANT* enumerator, Variant& element);
