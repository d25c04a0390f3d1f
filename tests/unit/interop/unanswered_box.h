// A box of the .NET helper that answers nothing; a test overrides what it needs.
#pragma once

#include "base/com_object.h"
#include "ovb/interfaces.h"

class UnansweredBox : public DispatchObject<_Box> {
public:
#define UNANSWERED(name, ...)                                                                                          \
    STDMETHODIMP name(__VA_ARGS__) override { return E_NOTIMPL; }
    UNANSWERED(GetValue, VARIANT*)
    UNANSWERED(SetValue, VARIANT)
    UNANSWERED(IsArray, VARIANT_BOOL*)
    UNANSWERED(IsComObject, VARIANT_BOOL*)
    UNANSWERED(IsError, VARIANT_BOOL*)
    UNANSWERED(IsMissing, VARIANT_BOOL*)
    UNANSWERED(IsNothing, VARIANT_BOOL*)
    UNANSWERED(IsReference, VARIANT_BOOL*)
    UNANSWERED(GetLBound, short, LONG*)
    UNANSWERED(GetUBound, short, LONG*)
    UNANSWERED(ExecMonadicOp, short, _Box**)
    UNANSWERED(ExecDyadicOp, short, _Box*, _Box**)
    UNANSWERED(ExecBooleanOp, short, _Box*, VARIANT_BOOL*)
    UNANSWERED(ExecAssignOp, short, _Box*)
    UNANSWERED(ToString2, BSTR*)
    UNANSWERED(Dispose, _Box**)
    UNANSWERED(GetTypeName, VARIANT_BOOL, BSTR*)
    UNANSWERED(GetIndexed, SAFEARRAY*, _Box**, VARIANT*)
    UNANSWERED(SetIndexed, SAFEARRAY*, _Box**, VARIANT)
    UNANSWERED(GetRank, LONG*)
    UNANSWERED(GetEnumerator, _Box**)
    UNANSWERED(EnumeratorReset)
    UNANSWERED(EnumeratorMoveNext, VARIANT_BOOL*)
    UNANSWERED(EnumeratorCurrent, _Box**)
    UNANSWERED(Copy, _Box**)
    UNANSWERED(ThrowException)
#undef UNANSWERED
};
