// A member of a COM interface, as its type library describes it. A call goes straight through the function table when
// the object allows that, and through IDispatch::Invoke otherwise.
#pragma once

#include "engine/core/code_arena.h"
#include "engine/types/native/signature_block.h"

class NativeCallFrame;

class OV_ExtBlock final : public SignatureBlock {
public:
    // `offset` is that of the member's entry in the function table, in bytes.
    OV_ExtBlock(std::wstring_view name, InvokeKind kind, DISPID memberid, std::uint32_t offset, TypeId result);

    // The value of a Let or Set comes last. `defaultValue` may be null.
    void addarg(OV_Arg parameter, const VARIANT* defaultValue = nullptr);
    // Makes two members of one property know each other.
    void linkpart(OV_ExtBlock& other);

    bool isdefault() const { return isdefault_; }
    std::uint32_t offset() const { return offset_; }
    // The bytes of an early-bound call's arguments.
    std::uint32_t stacksize() const;

    InvokeKind invokekind() const override { return invokekind_; }
    bool hasresult() const override {
        return invokekind_ == InvokeKind::Function || invokekind_ == InvokeKind::PropertyGet;
    }
    bool isproperty() const override { return invokekind_ >= InvokeKind::PropertyGet; }
    bool isextmember() const override { return true; }
    DISPID memberid() const override { return memberid_; }
    TypeId propertyvalueparam() const override { return argcount() > 0 ? argtype(argcount() - 1) : TypeId{}; }
    OV_Block* accessor(InvokeKind kind) override;

    // On the value stack: the result or the assigned value, the object, the arguments. All but a result are popped.
    bool start(OV_CodeImp& unit) override;
    void getdefault(OV_CodeImp& unit, IDispatch* object, bool inProcess, VARIANT& result) override;
    void letdefault(OV_CodeImp& unit, IDispatch** slot, bool inProcess, const VARIANT& value) override;

    void text(OV_WStrBuf& out) const override;

private:
    class Call;

    bool isput() const { return invokekind_ >= InvokeKind::PropertyLet; }
    OV_ExtBlock*& part(InvokeKind kind);
    void callearly(OV_CodeImp& unit, IDispatch& object, std::uint32_t objectIndex) const;
    void calllate(OV_CodeImp& unit) const;
    void pushassigned(OV_CodeImp& unit, OV_Value& assigned) const;
    bool invoke(OV_CodeImp& unit, IDispatch& object, const NativeCallFrame& frame, std::uint32_t firstArgument) const;

    InvokeKind invokekind_;
    DISPID memberid_;
    std::uint32_t offset_;
    bool isdefault_;
    OV_ExtBlock* getpart_ = nullptr;
    OV_ExtBlock* letpart_ = nullptr;
    OV_ExtBlock* setpart_ = nullptr;
    CodeArena defaults_;
};
