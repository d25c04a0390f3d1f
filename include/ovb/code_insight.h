/* What the IDE's code insight offers a host. */
#pragma once

#include <windows.h>

#include <oaidl.h>

#include "ovb/api.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Puts the name of the library that an editor frame knows for `library` in front of a type name ("Lib.Type").
 * `frame` is the frame's window; the name stays as it is for any other window, a library without id or one the
 * frame does not know. Member declarations that the IDE shows pass every type name through it. */
OVB_API void AdjustTypeName(ITypeLib* library, BSTR* typeName, void* frame);

#ifdef __cplusplus
}
#endif
