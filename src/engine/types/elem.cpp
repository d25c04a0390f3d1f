/*
 * Rebuilds an element's source text: name, declaration and comment, or the comment alone when it
 * has no type.
 */
#include "engine/types/elem.h"

void OV_Elem::nametext(OV_WStrBuf& out) const {
    out.append(getname());
    gettype().element().unparsesuffix(out);
}

void OV_Elem::text(OV_WStrBuf& out) const {
    if (gettype()) {
        out.append(getname());
        decltext(out);
        if (!data_.comment.empty()) out.appendchar(L' ');
    }
    out.append(data_.comment);
}
