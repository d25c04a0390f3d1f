#pragma once

#include "engine/core/holders.h"

// A constant of a type library.
class OV_DefVariant final : public OV_MyText {
public:
    // The value lives at least as long.
    OV_DefVariant(std::wstring_view name, OV_& constant) : OV_MyText(name), constant_(constant) {}

    SymbolKind symbolkind() const override { return SymbolKind::LibraryConstant; }
    bool isconstant() const override { return true; }
    TypeId gettype() const override { return constant_.gettype(); }
    OV_Value* constvalue() override { return constant_.constvalue(); }

private:
    OV_& constant_;
};
