// Enumerations. A member carries its own constant value, so reading one pushes that value without a copy.
#pragma once

#include "engine/core/code_arena.h"
#include "engine/types/elem.h"
#include "engine/core/type.h"
#include "engine/types/constant_cache.h"
#include "engine/types/type_block.h"
#include "engine/values/kinds/num_value.h"

class OV_Parse;

class OV_EnumElem final : public OV_Elem {
public:
    OV_EnumElem(OV_Elemdata data, std::int32_t number, AccessLevel access, OV_Macro* module)
        : OV_Elem(std::move(data)), value_(number), access_(access), module_(module) {}

    std::int32_t number() const { return value_.number(); }
    SymbolKind symbolkind() const override { return SymbolKind::EnumElement; }
    bool ispublic() const override { return access_ != AccessLevel::Private; }
    OV_Macro* getmacro() const override { return module_; }
    OV_Value* constvalue() override { return &value_; }
    void pushvalue(OV_CodeImp& unit);
    void decltext(OV_WStrBuf& out) const override;

private:
    ConstantValue<OV_Int32NumValue> value_;
    AccessLevel access_;
    OV_Macro* module_;
};

class OV_EnumDefType final : public OV_DefType {
public:
    OV_EnumDefType(OV_CodeImp& unit, TypeDeclaration declaration, ElemList<OV_EnumElem> elems)
        : OV_DefType(unit), declaration_(std::move(declaration)), elems_(std::move(elems)) {}

    Token token() const override { return Token::Enum; }
    TypeId gettype() const override { return {TypeKind::Enum, static_cast<std::uint32_t>(typeindex())}; }
    std::wstring_view getname() const override { return declaration_.name; }
    bool ispublic() const override { return declaration_.ispublic(); }
    OV_Macro* getmacro() const override { return declaration_.module; }
    bool isenum() const override { return true; }
    void text(OV_WStrBuf& out) const override;

    // In order, without the comment lines.
    const PtrArray<OV_EnumElem>& members() const { return elems_.members(); }
    OV_EnumElem* findelem(std::wstring_view name) override { return members().find(name); }
    OV_EnumElem* elemat(int index) override { return elems_.at(index); }
    int indexofelem(const OV_* member) override { return elems_.indexof(member); }
    int countelems() override { return static_cast<int>(elems_.lines().size()); }
    void collectelems(PtrArray<OV_>& list) override { list.appendall(members()); }
    std::uint32_t datasize() override { return 0; }
    OV_* findconst(std::wstring_view name) override;

private:
    TypeDeclaration declaration_;
    ElemList<OV_EnumElem> elems_;
    ConstantCache constcache_;
};

// What follows Enum, up to the end of the End line, where the parser stays. The type and its members are filed with the
// compile context; null when there is none.
OV_Type* ParseEnumType(OV_Parse& parser, AccessLevel access);
