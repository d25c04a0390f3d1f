// The last line of a member's trace scope. Each function passes the result on.
#pragma once

#include "base/bstr.h"
#include "base/com_ptr.h"
#include "engine/core/trace.h"

inline bool TraceResult(OV_TraceScope& trace, bool result) {
    trace.beginresult();
    trace.linebool(L"Result=", result);
    return result;
}

inline Bstr TraceResult(OV_TraceScope& trace, Bstr result) {
    trace.beginresult();
    trace.write(L"Result=", result.view());
    return result;
}

template <class T> ComPtr<T> TraceResult(OV_TraceScope& trace, ComPtr<T> result) {
    trace.beginresult();
    trace.lineptr(L"Result=", result.get());
    return result;
}
