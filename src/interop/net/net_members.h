// Calls of .NET members that only interop itself makes. The engine's are in engine/links/net_link.h.
#pragma once

#include "base/com_ptr.h"

#include <string_view>

class OV_CodeImp;
struct _Box;

// Like OV_BoxInvokeMember, but the script has chosen the call type. A value to assign is the last argument.
ComPtr<_Box> OV_BoxCallByName(OV_CodeImp& unit, _Box& box, std::wstring_view member, WORD callType, int argumentCount);
