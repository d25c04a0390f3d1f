// A record is a block of bytes with fields. It has two layouts: the internal one, in which the engine stores it and
// which COM record information describes, and the external one that declared DLL procedures see.
#pragma once

#include "engine/types/record_elem.h"
#include "engine/core/type.h"
#include "engine/types/type_block.h"

class OV_Macrosite;
class OV_Parse;
class OV_Stream;
class RecordInfo;

// The fields of a record, and all that follows from them.
struct RecordLayout {
    // Places a field behind the others. False, with nothing added, when the record would be too big.
    bool append(std::unique_ptr<OV_RecElem> field);
    // The same at the internal offset that a type library gives.
    void appendat(std::unique_ptr<OV_RecElem> field, std::uint32_t offset);
    // Rounds the sizes up to the alignments.
    void finish();

    ElemList<OV_RecElem> elems;
    std::uint32_t size = 0;
    std::uint32_t align = 1;
    std::uint32_t extsize = 0;
    std::uint32_t extalign = 1;
    std::uint32_t datasize = 0;
    bool plain = true;
    bool needscleanup = false;
    bool variantable = true;
};

class OV_RecDefType : public OV_DefType {
public:
    ~OV_RecDefType() override;

    OV_RecDefType* asrecdeftype() final { return this; }
    Token token() const final { return Token::Type; }
    TypeId gettype() const final { return {TypeKind::Record, static_cast<std::uint32_t>(typeindex())}; }
    std::wstring_view getname() const final { return declaration_.name; }
    bool ispublic() const final { return declaration_.ispublic(); }
    OV_Macro* getmacro() const final { return declaration_.module; }
    void text(OV_WStrBuf& out) const override;

    // The declaring module is going, while a value still holds the type.
    void forgetmacro() { declaration_.module = nullptr; }
    // Its fields are being read from a type library right now.
    bool isloading() const { return loadstate_ == LoadState::Loading; }
    // In order, without the comment lines.
    const PtrArray<OV_RecElem>& fields() { return layout().elems.members(); }
    OV_RecElem* findelem(std::wstring_view name) final { return fields().find(name); }
    OV_RecElem* elemat(int index) final { return layout().elems.at(index); }
    int indexofelem(const OV_* member) final { return layout().elems.indexof(member); }
    int countelems() final { return static_cast<int>(layout().elems.lines().size()); }
    void collectelems(PtrArray<OV_>& members) final { members.appendall(fields()); }

    std::uint32_t datasize() final { return layout().datasize; }
    // Padded to the alignment, unlike datasize().
    std::uint32_t size() { return layout().size; }
    std::uint32_t extdatasize() { return layout().extsize; }
    std::uint32_t alignment() { return layout().align; }
    std::uint32_t extalignment() { return layout().extalign; }
    bool isplain() { return layout().plain; }
    bool needscleanup() { return layout().needscleanup; }
    bool isvariantable() { return layout().variantable; }

    // Not counted; null when the record cannot live in a VARIANT.
    IRecordInfo* getrecordinfo();
    virtual ComPtr<ITypeInfo> typeinfo() = 0;
    virtual ComPtr<ITypeInfo> recordtypeinfo() { return typeinfo(); }
    // DISPID_UNKNOWN when there is no such field.
    virtual DISPID fielddispid(std::wstring_view name) = 0;
    // By its DISPID - 1.
    virtual OV_RecElem* fieldbydispid(int index) { return nullptr; }

    void assign(void* destination, const void* source);
    void clear(void* data);
    void clearexternal(void* external);
    void toexternal(void* external, const void* source);
    // Leaves `external` zeroed.
    void fromexternal(void* external, void* destination);
    bool transfer(OV_Stream& stream, bool put, void* data);

protected:
    OV_RecDefType(OV_CodeImp& unit, TypeDeclaration declaration, RecordLayout layout);
    // The fields are read when they are first needed.
    OV_RecDefType(OV_CodeImp& unit, const GUID& guid, TypeDeclaration declaration);
    virtual bool load(RecordLayout& layout) { return true; }

private:
    enum class LoadState { Failed, NotLoaded, Loading, Loaded };

    const RecordLayout& layout() {
        if (loadstate_ != LoadState::Loaded) [[unlikely]]
            requirelayout();
        return layout_;
    }
    void requirelayout();
    bool hasonelayout();

    LoadState loadstate_;
    RecordLayout layout_;
    TypeDeclaration declaration_;
    std::unique_ptr<RecordInfo> recordinfo_;
};

// Declared by Type or Structure, and the base of a UserDialog's record.
class OV_UserRecDefType : public OV_RecDefType {
public:
    OV_UserRecDefType(OV_CodeImp& unit, TypeDeclaration declaration, RecordLayout layout)
        : OV_RecDefType(unit, std::move(declaration), std::move(layout)) {}

    ComPtr<ITypeInfo> typeinfo() override;
    DISPID fielddispid(std::wstring_view name) override;
    OV_RecElem* fieldbydispid(int index) override { return elemat(index); }
};

// Described by a type library. One whose description cannot be read raises a type mismatch whenever it is used.
class OV_ExtRecDefType final : public OV_RecDefType {
public:
    // The types of the fields are looked up through `site`, which may be null.
    OV_ExtRecDefType(OV_CodeImp& unit, std::wstring_view name, OV_Macrosite* site, ITypeInfo* info);
    ~OV_ExtRecDefType() override;

    SymbolKind symbolkind() const override { return SymbolKind::ExternalType; }
    ITypeInfo* externaltypeinfo() const override { return info_.get(); }
    ComPtr<ITypeInfo> typeinfo() override { return info_; }
    ComPtr<ITypeInfo> recordtypeinfo() override { return resolved_; }
    DISPID fielddispid(std::wstring_view name) override;
    void qualifiertext(OV_WStrBuf& out) const override;

private:
    bool load(RecordLayout& layout) override;
    bool loadfield(RecordLayout& layout, const VARDESC& variable, std::uint32_t recordSize);

    ComPtr<OV_Macrosite> site_; // until the fields are read
    ComPtr<ITypeInfo> info_;
    ComPtr<ITypeInfo> resolved_;
};

// What follows `keyword` (Type or Structure), up to the end of the End line, where the parser stays. The type is filed
// with the compile context; null when there is none.
OV_Type* ParseRecordType(OV_Parse& parser, AccessLevel access, Token keyword);
