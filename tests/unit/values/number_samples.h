#pragma once

// Numbers written as text, so that a table row can state a type and a value in a few characters: "I2 5", "CY 0.5".

#include "base/text_conversion.h"
#include "engine/values/pure/number_parsing.h"
#include "engine/values/pure/number_text.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

inline const std::map<std::string, VARTYPE> kSampleTypes = {
    {"Bool", VT_BOOL}, {"I1", VT_I1},   {"UI1", VT_UI1},   {"I2", VT_I2},      {"UI2", VT_UI2},
    {"I4", VT_I4},     {"UI4", VT_UI4}, {"I8", VT_I8},     {"UI8", VT_UI8},    {"R4", VT_R4},
    {"R8", VT_R8},     {"CY", VT_CY},   {"Date", VT_DATE}, {"Dec", VT_DECIMAL}};

inline VARIANT Sample(const std::string& text) {
    const size_t blank = text.find(' ');
    const VARTYPE type = kSampleTypes.at(text.substr(0, blank));
    Checked<VARIANT> number = ParsePlainNumber(ToWide(text.substr(blank + 1)), type == VT_DATE ? VARTYPE{VT_R8} : type);
    EXPECT_TRUE(number.ok()) << text;
    number.value.vt = type;
    return number.value;
}

// The same notation, or the number of the error.
inline std::string Describe(const Checked<VARIANT>& result) {
    if (!result.ok()) return std::to_string(static_cast<int>(result.error));
    VARIANT shown = result.value;
    if (shown.vt == VT_BOOL) shown.vt = VT_I2;
    if (shown.vt == VT_DATE) shown.vt = VT_R8;
    for (const auto& [name, type] : kSampleTypes) {
        if (type == result.value.vt) return name + " " + ToAnsi(NumberText(shown).view());
    }
    return "no number";
}
