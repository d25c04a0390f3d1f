// The clock, and building, splitting, moving and naming dates.
#pragma once

#include "builtins/call/builtin_entry.h"

// Routines of this shape get their argument and the place for the result directly. The clock
// routines take no argument and leave the pointer unread.
void OV_BuiltinDate(OV_CodeImp& unit, OV_Value* argument, OV_Value& result);
void OV_BuiltinNow(OV_CodeImp& unit, OV_Value* argument, OV_Value& result);
void OV_BuiltinTime(OV_CodeImp& unit, OV_Value* argument, OV_Value& result);
void OV_BuiltinTimer(OV_CodeImp& unit, OV_Value* argument, OV_Value& result);
// Routines that take a BuiltinCall find their arguments by index in it, and store through
// call.result().
void OV_BuiltinDateAdd(BuiltinCall& call);
void OV_BuiltinDateDiff(BuiltinCall& call);
void OV_BuiltinDatePart(BuiltinCall& call);
void OV_BuiltinDateSerial(BuiltinCall& call);
void OV_BuiltinDateValue(OV_CodeImp& unit, OV_Value* argument, OV_Value& result);
void OV_BuiltinTimeSerial(BuiltinCall& call);
void OV_BuiltinTimeValue(OV_CodeImp& unit, OV_Value* argument, OV_Value& result);
// From here to Second, a Null date gives Null, and the number is 32 or 16 bits wide depending on
// the unit.
void OV_BuiltinYear(OV_CodeImp& unit, OV_Value* argument, OV_Value& result);
void OV_BuiltinMonth(OV_CodeImp& unit, OV_Value* argument, OV_Value& result);
void OV_BuiltinDay(OV_CodeImp& unit, OV_Value* argument, OV_Value& result);
void OV_BuiltinWeekday(OV_CodeImp& unit, OV_Value* argument, OV_Value& result);
void OV_BuiltinHour(OV_CodeImp& unit, OV_Value* argument, OV_Value& result);
void OV_BuiltinMinute(OV_CodeImp& unit, OV_Value* argument, OV_Value& result);
void OV_BuiltinSecond(OV_CodeImp& unit, OV_Value* argument, OV_Value& result);
// The second argument may be left out, which gives the full name.
void OV_BuiltinMonthName(BuiltinCall& call);
void OV_BuiltinWeekdayName(BuiltinCall& call);
