#pragma once

// Creates the folder unless it is there. False when it neither exists nor can be made.
bool OV_EnsureFolder(const wchar_t* path);
