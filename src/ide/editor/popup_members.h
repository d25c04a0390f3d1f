// The members of the editor's two pop-up objects, the auto-complete list and the parameter tip, by the DISPIDs
// their interfaces give them: the list has all but Data, the tip all but Selected, Count and Item.
#pragma once

#include "base/platform.h"

namespace ide::popup_member {

inline constexpr DISPID Index = 1;
inline constexpr DISPID Selected = 2;
inline constexpr DISPID Show = 3;
inline constexpr DISPID Hide = 4;
inline constexpr DISPID Move = 5;
inline constexpr DISPID Count = 6; // the list's
inline constexpr DISPID Data = 6;  // the tip's
inline constexpr DISPID Item = 7;

} // namespace ide::popup_member
