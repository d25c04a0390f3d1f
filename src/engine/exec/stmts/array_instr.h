// ReDim and Erase: a list of nodes, one for each array.
#pragma once

#include "engine/core/containers.h"
#include "engine/types/proc/stmt.h"

class OV_Op;

class ArrayListInstr : public OV_Instr {
public:
    ArrayListInstr(CodeArena& arena, const PtrArray<OV_Op>& items) : items_(arena, items) {}
    const OV_IdxsImp<OV_Op>& items() const { return items_; }

    bool execute(OV_CodeImp& unit, ExecFrame& frame) override;
    void unparseargs(OV_WStrBuf& out) const override;

private:
    OV_IdxsImp<OV_Op> items_;
};

// ReDim [Preserve] <array>(<bounds>) [As <type>] [, ...]
class OV_RedimInstr final : public ArrayListInstr {
public:
    OV_RedimInstr(CodeArena& arena, const PtrArray<OV_Op>& items, bool preserve)
        : ArrayListInstr(arena, items), preserve_(preserve) {}
    static OV_Instr* parseinstr(OV_Parse& parser);

    Token token() const override { return Token::ReDim; }
    void unparseargs(OV_WStrBuf& out) const override;

private:
    bool preserve_;
};

// Erase <array> [, ...]
class OV_EraseInstr final : public ArrayListInstr {
public:
    using ArrayListInstr::ArrayListInstr;
    static OV_Instr* parseinstr(OV_Parse& parser);

    Token token() const override { return Token::Erase; }
};
