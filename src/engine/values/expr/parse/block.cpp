// What a block can tell from its parameter accessors alone. Parsing a call is in call_arguments.cpp.
#include "engine/parser/block.h"

#include "engine/core/dump_writer.h"
#include "engine/core/errors.h"
#include "engine/core/thread_info.h"
#include "engine/core/exec_context.h"
#include "engine/types/vars/const_var.h"
#include "engine/values/expr/expr.h"

namespace {

// Type libraries and hosts often have only one of two types of the same width.
bool StandsInFor(TypeId declared, TypeId given) {
    constexpr std::pair<TypeId, TypeId> kPairs[] = {{TypeId::Int8, TypeId::UInt8},
                                                    {TypeId::UInt16, TypeId::Int16},
                                                    {TypeId::UInt32, TypeId::Int32},
                                                    {TypeId::UInt64, TypeId::Int64}};
    return std::ranges::find(kPairs, std::pair(declared, given)) != std::end(kPairs);
}

bool CurrentDialectIsNet() {
    const OV_CodeImp* unit = OV_CurrentCodeImp();
    return unit && OV_Context(*unit).isnet();
}

} // namespace

bool OV_Block::canomitargs() const {
    for (int i = 0; i < listedargcount(); ++i) {
        if (argisoptional(i) == ArgMode::Required) return false;
    }
    return true;
}

bool OV_Block::argmatches(int index, ArgMode mode, Passing passing, TypeId type) const {
    const TypeId declared = argtype(index);
    return argisoptional(index) == mode && (declared.compatible(type) || StandsInFor(declared, type)) &&
           (argpassing(index) == passing || (passing == Passing::ByVal && declared.iscomobject()));
}

OV_Block* OV_Block::accessorfor(Access access) {
    const auto first = [this](std::initializer_list<InvokeKind> kinds) -> OV_Block* {
        for (InvokeKind kind : kinds) {
            if (OV_Block* part = accessor(kind)) return part;
        }
        return nullptr;
    };
    using enum InvokeKind;
    switch (access) {
    case Access::Call: return first({Sub, Function});
    case Access::Read: return first({PropertyGet, Function});
    case Access::Assign: return first({Sub, PropertyGet, PropertyLet});
    case Access::Set: return first({PropertyGet, PropertySet});
    default: return access == Access::Let || IsCompound(access) ? first({PropertyGet, PropertyLet}) : nullptr;
    }
}

void OV_Block::bindcall(EvalScope&, Access) { OV_RaiseError(Error::ProcedureNotFound); }

// Source text

void OV_Block::text(OV_WStrBuf& out) const {
    accesstext(out);
    out.append(getname());
}

void OV_Block::endtext(OV_WStrBuf& out, std::wstring_view prefix, std::wstring_view suffix) const {
    out.append(prefix);
    text(out);
    out.append(suffix);
}

void OV_Block::accesstext(OV_WStrBuf& out) const {
    switch (access_) {
    case AccessLevel::Private: out.append(L"Private "); break;
    case AccessLevel::Public: out.append(L"Public "); break;
    case AccessLevel::Friend: out.append(L"Friend "); break;
    case AccessLevel::None: break;
    }
}

void OV_Block::nametypetext(OV_WStrBuf& out) const {
    out.append(getname());
    gettype().unparsesuffix(out);
}

void OV_Block::paramtext(OV_WStrBuf& out, int index) const {
    const bool net = CurrentDialectIsNet();
    const ArgMode mode = argisoptional(index);
    if (mode == ArgMode::ParamArray) {
        out.append(net ? L"ByVal ParamArray " : L"ParamArray ");
    } else {
        if (mode != ArgMode::Required) out.append(L"Optional ");
        out.append(argpassing(index) == Passing::ByVal ? L"ByVal " : net ? L"ByRef " : L"");
    }

    const TypeId type = argtype(index);
    out.append(argname(index));
    type.unparserank(out);
    type.unparse(out.append(L" As "));
    if (const OV_ConstVar* value = argdefault(index)) value->text(out.append(L" = "));
}

void OV_Block::paramstext(OV_WStrBuf& out) const {
    out.appendchar(L'(');
    for (int i = 0; i < listedargcount(); ++i) {
        if (i > 0) out.append(L", ");
        paramtext(out, i);
    }
    out.appendchar(L')');
}

void OV_Block::callargstext(OV_WStrBuf& out, std::span<OV_Expr* const> arguments, bool parentheses) const {
    if (isputproperty()) arguments = arguments.first(std::min<size_t>(arguments.size(), listedargcount()));
    const bool enclosed = parentheses || (isproperty() && !arguments.empty());
    if (enclosed || !arguments.empty()) out.appendchar(enclosed ? L'(' : L' ');
    for (size_t i = 0; i < arguments.size(); ++i) arguments[i]->text(out.append(i > 0 ? L", " : L""));
    if (enclosed) out.appendchar(L')');
}

void OV_Block::dumpargs(OV_DumpWriter& writer, std::span<OV_Value* const> values) const {
    for (int i = 0; i < argcount() && i < std::ssize(values); ++i) {
        OV_DumpWriter section(writer, L"Arg");
        section.field(L"name").append(argname(i));
        values[i]->dump(section);
    }
}
