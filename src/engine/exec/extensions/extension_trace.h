// The trace lines that tell of entries joining and leaving a registry.
#pragma once

#include "base/platform.h"

#include <string_view>

class OV_CodeImp;
class OV_DefConst;
class OV_DefLib;
class OV_Ext;
class OV_TraceScope;
class OV_Type;

enum class RegistryChange { Add, Remove };

void TraceEntry(OV_CodeImp& unit, RegistryChange change, OV_Ext& extension);
void TraceEntry(OV_CodeImp& unit, RegistryChange change, OV_DefLib& library);
void TraceEntry(OV_CodeImp& unit, RegistryChange change, OV_Type& type);
// Constants come and go with their library or their object, without a line of their own.
inline void TraceEntry(OV_CodeImp&, RegistryChange, OV_DefConst&) {}

// The lines "<label>.UUID=" and "<label>.Name=".
void TraceIdentity(const OV_TraceScope& trace, std::wstring_view label, ITypeInfo* info);
void TraceIdentity(const OV_TraceScope& trace, std::wstring_view label, ITypeLib* library);
