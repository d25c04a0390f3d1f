#pragma once

#include "base/com_ptr.h"

#include <cstdint>
#include <string_view>

// A registered type library: the version asked for or, failing that, the nearest one that is installed.
HRESULT OV_LoadTypeLibrary(const GUID& guid, WORD major, WORD minor, LCID locale, ComPtr<ITypeLib>& library);

// Null on failure. Nothing is written to the registry.
ComPtr<ITypeLib> OV_LoadTypeLibraryFile(std::wstring_view path);

// Takes one character and, when that is `lead`, the hexadecimal digits behind it. A `lead` of 0 takes only the digits.
std::uint16_t OV_ParseNumberAfter(wchar_t lead, std::wstring_view& text);
