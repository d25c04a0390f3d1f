#include "engine/types/native/signature_block.h"

#include "engine/core/thread_info.h"
#include "engine/core/exec_context.h"
#include "engine/types/vars/const_var.h"

void OV_Arg::text(OV_WStrBuf& out) const {
    const bool net = OV_CurrentCodeImp() && OV_Context(*OV_CurrentCodeImp()).isnet();
    if (mode == ArgMode::ParamArray) {
        out.append(net ? L"ByVal ParamArray " : L"ParamArray ");
    } else {
        if (mode == ArgMode::Optional) out.append(L"Optional ");
        out.append(isbyval() ? L"ByVal " : net ? L"ByRef " : L"");
    }
    out.append(name);
    type.unparserank(out);
    out.append(L" As ");
    type.element().unparse(out);
    if (!defaultvalue) return;
    out.append(L" = ");
    defaultvalue->text(out);
}

int SignatureBlock::argindex(std::wstring_view name) const {
    for (int index = 0; index < argcount(); ++index) {
        if (OV_SameName(argname(index), name)) return index;
    }
    return kNoSuchArg;
}

void SignatureBlock::signaturetext(OV_WStrBuf& out) const {
    out.appendchar(L'(');
    for (const OV_Arg& arg : signature_.args) {
        if (&arg != &signature_.args.front()) out.append(L", ");
        arg.text(out);
    }
    out.appendchar(L')');
    if (!gettype()) return;
    out.append(L" As ");
    gettype().element().unparse(out);
    gettype().unparserank(out);
}

bool OV_SignaturesMatch(const OV_Block& first, const OV_Block& second) {
    if (first.argcount() != second.argcount() || !first.gettype().compatible(second.gettype())) return false;
    for (int i = 0; i < first.argcount(); ++i) {
        if (!first.argtype(i).compatible(second.argtype(i)) || first.argpassing(i) != second.argpassing(i))
            return false;
    }
    return true;
}
