// The formatter of the system's automation library, which takes the same user formats as the engine's own.
#pragma once

#include "base/bstr.h"
#include "builtins/format/user_format.h"
#include "engine/values/pure/checked.h"

#include <string_view>

// Whether it gives the right answers to a few plain questions, which not every implementation does. Asked once.
bool SystemFormatterIsSound();

Checked<Bstr> SystemFormat(const VARIANT& value, std::wstring_view format, WeekRules weeks, LCID locale);
