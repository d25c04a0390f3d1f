// Raising the events of a class module, and connecting handlers to those of .NET objects.
#pragma once

#include "engine/core/holders.h"
#include "engine/types/proc/stmt.h"

class OV_Block;
class OV_Expr;

// AddHandler|RemoveHandler <source>.<event>, <handler>
class OV_HandlerInstr final : public OV_Instr {
public:
    OV_HandlerInstr(Token keyword, OV_Expr& source, OV_Text& event, OV_Expr& handler)
        : keyword_(keyword), source_(source), event_(event), handler_(handler) {}
    static OV_Instr* parseadd(OV_Parse& parser);
    static OV_Instr* parseremove(OV_Parse& parser);

    bool execute(OV_CodeImp& unit, ExecFrame& frame) override;
    Token token() const override { return keyword_; }
    void unparseargs(OV_WStrBuf& out) const override;

private:
    Token keyword_;
    OV_Expr& source_;
    OV_Text& event_;
    OV_Expr& handler_;
};

using OV_AddHandlerInstr = OV_HandlerInstr;
using OV_RemoveHandlerInstr = OV_HandlerInstr;

// RaiseEvent <event> [(<arguments>)]
class OV_RaiseEventInstr final : public OV_Instr {
public:
    OV_RaiseEventInstr(const OV_Block& event, DISPID member, CodeArena& arena, const PtrArray<OV_Expr>& arguments)
        : event_(event), member_(member), arguments_(arena, arguments) {}
    static OV_Instr* parseinstr(OV_Parse& parser);

    const OV_Block& event() const { return event_; }
    // The event's member of the sinks' interface.
    DISPID member() const { return member_; }
    const OV_IdxsImp<OV_Expr>& arguments() const { return arguments_; }

    bool start(OV_CodeImp& unit) override;
    Token token() const override { return Token::RaiseEvent; }
    void unparsekeyword(OV_WStrBuf&) const override {}
    void unparseargs(OV_WStrBuf& out) const override;

private:
    const OV_Block& event_;
    DISPID member_;
    OV_IdxsImp<OV_Expr> arguments_;
};
