// Playing a key string into whichever window has the focus. From Windows 6 on that is done with SendInput and is over
// when the call returns; before it, a journal hook plays the keys while the script goes on. Only one playback at a
// time runs in the process.
#pragma once

#include <string_view>

class OV_CodeImp;

// False when the unit has stopped running while an earlier playback was still going on; nothing is played then.
// A faulty string raises its error.
bool OV_SendKeys(OV_CodeImp& unit, std::wstring_view keys, bool wait);
