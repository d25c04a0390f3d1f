// The lines that may open a module: the VERSION header of a class or object module, and the '#Reference comments. They
// decide what kind of module this is, so they are read before anything else.
#pragma once

#include "engine/parser/block.h"

class OV_Text;

class OV_VersionBlock final : public OV_Block {
public:
    OV_VersionBlock(OV_Text* headerWord, int lastLine) : headerWord_(headerWord), lastLine_(lastLine) {}

    // Reads from the start of the text, loads the references and gives the module its kind, name and type. Null when
    // the type cannot be made.
    static OV_VersionBlock* parse(OV_Parse& parser);

    // The word behind the version number.
    std::wstring_view getname() const override;
    // 0 for a module without a header.
    int lastline() const override { return lastLine_; }
    void text(OV_WStrBuf&) const override {}
    void endtext(OV_WStrBuf&, std::wstring_view, std::wstring_view) const override {}

private:
    OV_Text* headerWord_;
    int lastLine_;
};
