#include "engine/exec/stmts/array_instr.h"

#include "engine/core/errors.h"
#include "engine/values/vars/macro_var.h"
#include "engine/values/expr/special_forms.h"

namespace {

// A lower and an upper bound for each dimension.
ExprList ParseBoundPairs(OV_Parse& parser, int rank) {
    ExprList upperBounds;
    ExprList pairs;
    if (!parser.parsebounds(upperBounds, &pairs, rank, true)) parser.addlowerbounds(upperBounds, pairs, true);
    return pairs;
}

// A name that is no variable yet becomes a local array, whatever Option Explicit says.
OV_Op* ParseNewArray(OV_Parse& parser, bool preserve) {
    const OV_Text* name = parser.maketext(parser.tokentext());
    parser.fetchtoken();
    TypeId element = parser.parsesuffix();
    const ExprList bounds = ParseBoundPairs(parser, TypeId::kAnyRank);
    if (!element) element = parser.parsedecltype(name->getname().front(), TypeClause::Plain);

    const int dimensions = static_cast<int>(bounds.size() / 2);
    if (dimensions > TypeId::kMaxRank) OV_RaiseError(Error::TooManyDimensions);
    const TypeId type = element.withrank(-std::clamp(dimensions, 1, TypeId::kMaxRank));
    OV_Op* array = OV_NewVarFactorOp(parser, DeclareVar<OV_ArrayMacroVar>(parser, name, type, VarScope::Local));
    return parser.make<OV_RedimFactorOp>(parser.arena(), array, bounds, preserve, element);
}

// Null after an error that ends the list.
OV_Op* ParseKnownArray(OV_Parse& parser, bool preserve) {
    OV_Op* array = parser.parseredimtarget();
    const TypeId type = array ? array->gettype() : TypeId{};
    if (!type.isdynamicarray() && !type.isvariantlike()) {
        OV_RaiseError(Error::ExpectingDynamicArray);
        return nullptr;
    }
    const ExprList bounds = ParseBoundPairs(parser, type.isarray() ? type.rank() : TypeId::kAnyRank);
    const TypeId element = parser.parsedecltype(0, TypeClause::Plain);
    const bool canChangeElement = !preserve && (type.isvariant() || type == TypeId::NetObject);
    if (element && !canChangeElement && !element.compatible(type.element())) OV_RaiseError(Error::VarTypeDiffers);
    return parser.make<OV_RedimFactorOp>(parser.arena(), array, bounds, preserve, element);
}

bool AtNewArrayName(OV_Parse& parser) {
    return parser.isidentifier() && parser.charaftertoken() != L'.' && !parser.findvariable(Lookup::Any);
}

} // namespace

bool ArrayListInstr::execute(OV_CodeImp& unit, ExecFrame& frame) { return items_.runall(unit, frame.stage); }

void ArrayListInstr::unparseargs(OV_WStrBuf& out) const { items_.unparse(out, L", "); }

OV_Instr* OV_RedimInstr::parseinstr(OV_Parse& parser) {
    const bool preserve = parser.accept(Token::Preserve);
    PtrArray<OV_Op> items;
    do {
        OV_Op* item = AtNewArrayName(parser) ? ParseNewArray(parser, preserve) : ParseKnownArray(parser, preserve);
        if (!item) break;
        items.append(item);
    } while (parser.accept(Token::Comma));
    return parser.make<OV_RedimInstr>(parser.arena(), items, preserve);
}

void OV_RedimInstr::unparseargs(OV_WStrBuf& out) const {
    if (preserve_) out.append(L"Preserve ");
    ArrayListInstr::unparseargs(out);
}

OV_Instr* OV_EraseInstr::parseinstr(OV_Parse& parser) {
    PtrArray<OV_Op> items;
    do {
        OV_Op* array = parser.parsequalifiedref();
        if (!array || !(array->gettype().isarray() || array->gettype().isvariantlike())) {
            OV_RaiseError(Error::ExpectingArrayVar);
            break;
        }
        items.append(parser.make<OV_EraseFactorOp>(array));
    } while (parser.accept(Token::Comma));
    return parser.make<OV_EraseInstr>(parser.arena(), items);
}
