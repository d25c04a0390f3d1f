// Exceptions, and how they correspond to error numbers.
//
// Inside the stand-in a .NET exception is a C++ one, Thrown. Every COM method catches it (com/guard.h).
#pragma once

#include "interop/netshim/values/net_value.h"

struct NetException final : NetObject {
    std::int32_t number = 0; // Err.Number
    std::wstring message;
    std::wstring source;
    std::wstring helpFile;
    DWORD helpContext = 0;
    NetValue parameterName;
    NetValue inner;
};

struct Thrown {
    NetValue exception;
};

// An empty message stands for the type's own.
NetValue NewException(ClassId type, std::wstring_view message = {});
// An exception of the type that stands for the error number.
NetValue ExceptionForError(std::int32_t number, std::wstring_view message = {});
NetValue ExceptionForFailure(HRESULT failure, std::wstring_view message = {});
// The type and message of the exception and of those inside it.
std::wstring ExceptionText(const NetValue& exception);
// Sets the thread's error information, and answers the HRESULT that goes with it.
HRESULT ReportException(const NetValue& exception);

[[noreturn]] void Throw(ClassId type, std::wstring_view message = {});
[[noreturn]] void Throw(Error error, std::wstring_view message = {});
// Throws a failure.
void Check(HRESULT status);

template <class T> T ValueOrThrow(const Checked<T>& result) {
    if (!result.ok()) Throw(result.error);
    return result.value;
}
