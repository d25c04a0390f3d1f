// Declare, Event and Delegate: procedure headers without a body in the module.
#pragma once

#include "base/handle.h"
#include "engine/parser/tokens.h"
#include "engine/types/native/signature_block.h"

#include <span>

class OV_DelegateObjectType;

// Where and how the declaration stands in its module.
struct HandlerSource {
    OV_Macro* module = nullptr;
    AccessLevel access = AccessLevel::None;
    int firstline = 0;
    int linecount = 1;
    std::wstring comment{};
};

class OV_HandlerBlock : public SignatureBlock {
public:
    OV_Macro* getmacro() const final { return source_.module; }
    InvokeKind invokekind() const final { return gettype() ? InvokeKind::Function : InvokeKind::Sub; }
    int firstline() const final { return source_.firstline; }
    int linecount() const final { return source_.linecount; }
    void text(OV_WStrBuf& out) const final;
    // Takes the signature and the comment of another reading of the same line.
    void redeclare(const OV_HandlerBlock& other) {
        signature_ = other.signature_;
        source_ = other.source_;
    }
    void dumpargs(OV_DumpWriter& writer, std::span<OV_Value* const> values) const final;

protected:
    OV_HandlerBlock(HandlerSource source, Signature signature)
        : SignatureBlock(source.access, std::move(signature)), source_(std::move(source)) {}

    // What stands between the access word and the parameters.
    virtual void headertext(OV_WStrBuf& out) const = 0;
    virtual void dumpfields(OV_DumpWriter& writer) const = 0;
    void kindandnametext(OV_WStrBuf& out) const;

private:
    HandlerSource source_;
};

// A procedure of a DLL, which is loaded at the first call.
class OV_DeclareHandlerBlock final : public OV_HandlerBlock {
public:
    OV_DeclareHandlerBlock(HandlerSource source, Signature signature, std::wstring libname, std::wstring aliasname)
        : OV_HandlerBlock(std::move(source), std::move(signature)), libname_(std::move(libname)),
          aliasname_(std::move(aliasname)) {}

    Token token() const override { return Token::Declare; }
    // On the value stack: a Function's result, then the arguments, which are popped.
    bool start(OV_CodeImp& unit) override;

private:
    bool bind();
    void call(OV_CodeImp& unit);
    void headertext(OV_WStrBuf& out) const override;
    void dumpfields(OV_DumpWriter& writer) const override;

    std::wstring libname_;
    std::wstring aliasname_;
    LibraryHandle hmodule_;
    FARPROC entry_ = nullptr;
    bool ansi_ = true;
};

class OV_EventHandlerBlock final : public OV_HandlerBlock {
public:
    OV_EventHandlerBlock(HandlerSource source, Signature signature, int eventindex)
        : OV_HandlerBlock(std::move(source), std::move(signature)), eventindex_(eventindex) {}

    Token token() const override { return Token::Event; }
    int eventindex() const { return eventindex_; }
    DISPID memberid() const override { return eventindex_ + 1; }
    // Calls one sink, with the last argument first. False when the remaining sinks are not to be called.
    bool raise(OV_CodeImp& unit, IDispatch* sink, std::span<VARIANT> arguments) const;

private:
    void headertext(OV_WStrBuf& out) const override;
    void dumpfields(OV_DumpWriter& writer) const override;

    int eventindex_;
};

// The block is the Invoke member of the type that has the declared name.
class OV_DelegateHandlerBlock final : public OV_HandlerBlock {
public:
    static constexpr std::wstring_view kInvokeName = L"Invoke";

    OV_DelegateHandlerBlock(HandlerSource source, Signature signature)
        : OV_HandlerBlock(std::move(source), std::move(signature)) {}

    Token token() const override { return Token::Delegate; }
    std::wstring_view getname() const override { return kInvokeName; }
    bool isdelegate() const override { return true; }
    OV_DelegateObjectType* delegatetype() const { return delegatetype_; }
    void setdelegatetype(OV_DelegateObjectType& type) { delegatetype_ = &type; }

private:
    void headertext(OV_WStrBuf& out) const override;
    void dumpfields(OV_DumpWriter& writer) const override;

    OV_DelegateObjectType* delegatetype_ = nullptr;
};

// Their BlockParsers. An Event is declared in the first pass, the other two in the second.
OV_Block* ParseDeclare(OV_Parse& parser, const BlockHeader& header, PassState& state);
OV_Block* ParseEvent(OV_Parse& parser, const BlockHeader& header, PassState& state);
OV_Block* ParseDelegate(OV_Parse& parser, const BlockHeader& header, PassState& state);
