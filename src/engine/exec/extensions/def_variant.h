#pragma once

#include "engine/core/holders.h"

// A constant of a type library.
class OV_DefVariant final : public OV_MyText {
public:
    // The value lives at least as long.
    OV_DefVariant(std::wstring_view name, OV_Value& value) : OV_MyText(name), value_(value) {}

    SymbolKind symbolkind() const override { return SymbolKind::LibraryConstant; }
    bool isconstant() const override { return true; }
    OV_Value* constvalue() override { return &value_; }

private:
    OV_Value& value_;
};
