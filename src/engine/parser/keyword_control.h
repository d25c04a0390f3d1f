// Which keywords a code unit's host has blocked, which the parser and the keyword lists consult. The unit
// (OV_CodeImp, above this layer) is one; the layers below it reach this part of it through OV_Keywords().
#pragma once

#include "engine/parser/keywords.h"

#include <string>
#include <string_view>

class OV_CodeImp;

class KeywordControl {
public:
    const KeywordSettings& keywords() const { return keywords_; }
    bool isblocked(Token token) const { return keywords_.isblocked(token); }
    void setblockedkeywords(std::wstring_view text) { keywords_.assign(text); }
    std::wstring blockedkeywords() const { return keywords_.text(); }

protected:
    KeywordControl() = default;
    KeywordControl(const KeywordControl&) = delete;
    KeywordControl& operator=(const KeywordControl&) = delete;
    ~KeywordControl() = default;

    KeywordSettings keywords_;
};

// The keyword control of a unit.
KeywordControl& OV_Keywords(OV_CodeImp& unit);
const KeywordControl& OV_Keywords(const OV_CodeImp& unit);
