// The type library embedded in this module. It is read from the resource, so nothing need be registered.
#pragma once

#include "base/com_ptr.h"
#include "base/platform.h"

// Null when the module has no type library.
ComPtr<ITypeLib> OwnTypeLibrary();

// The description of one of its interfaces, classes or records; null when it has no such type.
ComPtr<ITypeInfo> OwnTypeInfo(REFGUID guid);
