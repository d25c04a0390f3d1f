// A block that is a signature and no more. Its parameters have no storage, so they are plain records, not variables.
#pragma once

#include "engine/parser/block.h"

#include <string>
#include <vector>

struct OV_Arg {
    std::wstring name;
    TypeId type; // none for Any
    Passing passing = Passing::ByRef;
    ArgMode mode = ArgMode::Required;
    OV_ConstVar* defaultvalue = nullptr;

    bool isbyval() const { return passing == Passing::ByVal; }
    void text(OV_WStrBuf& out) const;
};
using OV_ExtArg = OV_Arg;

struct Signature {
    std::wstring name;
    std::vector<OV_Arg> args{};
    TypeId result{}; // none for a Sub
};

class SignatureBlock : public OV_Block {
public:
    const Signature& signature() const { return signature_; }

    std::wstring_view getname() const override { return signature_.name; }
    TypeId gettype() const final { return signature_.result; }
    int argcount() const final { return static_cast<int>(signature_.args.size()); }
    int argindex(std::wstring_view name) const final;
    std::wstring_view argname(int index) const final { return signature_.args[index].name; }
    Passing argpassing(int index) const final { return signature_.args[index].passing; }
    ArgMode argisoptional(int index) const final { return signature_.args[index].mode; }
    OV_ConstVar* argdefault(int index) const final { return signature_.args[index].defaultvalue; }
    TypeId argtype(int index) const final { return signature_.args[index].type; }

protected:
    SignatureBlock(AccessLevel access, Signature signature) : OV_Block(access), signature_(std::move(signature)) {}

    // "(parameters) As result"
    void signaturetext(OV_WStrBuf& out) const;

    Signature signature_;
};

// Whether a procedure fits a delegate, or two delegates each other.
bool OV_SignaturesMatch(const OV_Block& first, const OV_Block& second);
