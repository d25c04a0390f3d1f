// File numbers, as the statements and the routines that mirror them use them. Whatever fails raises its error.
#pragma once

#include "builtins/files/file_stream.h"

class OV_CodeImp;
class OV_Value;

inline constexpr std::wstring_view kLineEnd = L"\r\n";

void OpenChannel(OV_CodeImp& unit, int number, const OV_WStr& path, const OpenOptions& options);
// Null when an error is pending or no such file is open.
FileStream* FindChannel(OV_CodeImp& unit, OV_Value& number);
// The same for a file that must be in one of the modes.
FileStream* FindChannel(OV_CodeImp& unit, OV_Value& number, std::initializer_list<FileMode> modes);
void CloseChannel(OV_CodeImp& unit, int number);
// Those of the current module instance; the unit's own stay open.
void CloseModuleChannels(OV_CodeImp& unit);

void OV_RenameFile(OV_CodeImp& unit, const OV_WStr& oldName, const OV_WStr& newName);
