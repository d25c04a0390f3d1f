// The formatter of the system's automation library, which takes the same user formats as the engine's own.
#pragma once

#include "base/bstr.h"
#include "engine/values/pure/checked.h"

#include <string_view>

// When weeks, and the first week of a year, begin: vbSunday and vbFirstJan1 unless a script says otherwise.
struct WeekRules {
    bool operator==(const WeekRules&) const = default;

    int firstDay = 1;
    int firstWeek = 1;
};

// Whether it gives the right answers to a few plain questions, which not every implementation does. Asked once.
bool SystemFormatterIsSound();

Checked<Bstr> SystemFormat(const VARIANT& value, std::wstring_view format, WeekRules weeks, LCID locale);
