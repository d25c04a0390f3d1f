// The constants of one type library, and its enumerations as types. A big library has tens of thousands of constants
// and many scripts use none, so they are read when the first one is asked for.
#pragma once

#include "base/com_ptr.h"
#include "engine/core/code_arena.h"
#include "engine/exec/extensions/counted_symbol.h"
#include "engine/exec/extensions/def_variant.h"

#include <memory>
#include <vector>

class OV_Type;

class OV_DefConst final : public CountedSymbol {
public:
    enum class Source { Reference, Engine };

    // Those of a reference are entered in the unit's cache for as long as they live.
    OV_DefConst(OV_CodeImp& unit, ITypeLib& library, Source source = Source::Reference);
    ~OV_DefConst() override;

    ITypeLib& typelib() const { return *library_; }
    GUID guid() const;
    bool isbuiltin() const { return source_ == Source::Engine; }

    OV_DefVariant* find(std::wstring_view name);
    // Each name followed by a blank and, when `dotted`, preceded by ".".
    void appendnames(OV_WStrBuf& out, bool dotted);
    std::vector<std::wstring_view> names();

    void addtype(ComPtr<OV_Type> type);
    const std::vector<ComPtr<OV_Type>>& types() const { return types_; }

    void dump(OV_DumpWriter& writer) override;

private:
    struct Table;

    static void addbuiltins(Table& table);
    const Table& table();

    OV_CodeImp& unit_;
    ComPtr<ITypeLib> library_;
    Source source_;
    std::unique_ptr<Table> table_;
    CodeArena arena_;
    PtrArray<OV_DefVariant> bound_; // those that scripts have named
    std::vector<ComPtr<OV_Type>> types_;
};
