// The objects that members of a code unit hand to the host. Each is null when it cannot be made.
#pragma once

#include "base/com_ptr.h"
#include "ovb/interfaces.h"

#include <string>
#include <string_view>

class OV_Code;
class OV_Project;

// An OV_Result without keys, which has split `command` into its name and arguments. `arguments` may be null.
ComPtr<_Result> OV_CreateResult(std::wstring_view command, SAFEARRAY* arguments);

// An OV_Fire. Any thread may ask for one.
ComPtr<IDispatch> OV_CreateFire(OV_Code& unit, bool debugging);

// What the Prototypes property lists for a module (empty: the project as a whole) and a prefix.
std::wstring OV_PrototypesText(OV_Project& project, std::wstring_view moduleName, std::wstring_view prefix);
