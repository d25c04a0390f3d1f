// The helper: what one code unit knows of the stand-in.
#pragma once

#include "base/com_ptr.h"
#include "ovb/interfaces.h"

// Of the loader and of the helper.
inline constexpr std::wstring_view kStandInVersion = L"2.9.30.53";

ComPtr<_NetUtil> NewNetUtil();
