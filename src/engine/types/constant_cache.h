// The named constants that a type hands out, such as an enumeration's or a type library's.
#pragma once

#include "base/platform.h"
#include "engine/core/code_arena.h"
#include "engine/core/containers.h"

#include <string_view>

class OV_;
class OV_Macro;

// The constants that a type has handed out, made when first asked for. Their code is with the enumerations
// (engine/values/enum_type.cpp).
class ConstantCache {
public:
    OV_* find(std::wstring_view name) const { return constants_.find(name); }
    OV_* add(std::wstring_view name, const VARIANT& value, OV_Macro* owner = nullptr);
    const PtrArray<OV_>& constants() const { return constants_; }

private:
    CodeArena arena_;
    PtrArray<OV_> constants_;
};
