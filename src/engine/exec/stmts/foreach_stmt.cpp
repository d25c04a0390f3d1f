#include "engine/core/errors.h"
#include "engine/exec/stmts/flow.h"
#include "engine/exec/stmts/for_stmt.h"
#include "engine/links/enumerator_link.h"
#include "engine/links/net_link.h"
#include "engine/values/vars/macro_var.h"
#include "engine/values/expr/expr.h"
#include "engine/values/runtime/array_desc.h"
#include "engine/values/runtime/value_bridge.h"

namespace {

// Lies in the frame's storage, where zero bytes are its empty state.
struct Enumeration {
    ComPtr<IUnknown> collection; // kept alive for the enumerator
    ComPtr<IEnumVARIANT> enumerator;

    void end() {
        enumerator.reset();
        collection.reset();
    }
};

Enumeration Enumerate(OV_Value& collection) {
    if (collection.isboxed()) {
        const ComPtr<_Box> box = collection.getboxed();
        return {box, OV_BoxNewEnum(box.get())};
    }
    // The loop walks the elements as they were when it began, whatever its body does to the array.
    if (collection.isarray()) return {nullptr, OV_ArrayNewEnum(collection.getarray(), true)};
    const ComPtr<IDispatch> object = collection.getdispqi();
    return {object, OV_NewEnum(object.get())};
}

} // namespace

// The hidden local of a For Each. It has an Enumeration in place of a value.
class OV_ForeachMacroVar final : public OV_MacroVar {
public:
    explicit OV_ForeachMacroVar(OV_Macro& owner)
        : OV_MacroVar(VarKind::Special, owner, nullptr, TypeId::Object, VarScope::Iterator) {}

    Enumeration& enumeration(OV_CodeImp& unit) const { return *reinterpret_cast<Enumeration*>(address(unit)); }

    OV_Value* getvalue(OV_CodeImp&, bool) override { return nullptr; }
    OV_Value* getvaluein(const VarContext&, bool) override { return nullptr; }
    std::uint32_t storagesize() const override { return sizeof(Enumeration); }
    // An Enumeration of zeros has nothing to enumerate.
    ValueConstructor constructor() const override { return {}; }
    void constructvalue(const VarContext&) override {}
    void destructvalue(const VarContext& context) override {
        reinterpret_cast<Enumeration*>(addressin(context))->end();
    }
};

OV_Stmt* OV_ForeachJumpStmt::parse(OV_Parse& parser) {
    TypeId declaredType;
    OV_Var& element = parsecounter(parser, declaredType);
    if (element.gettype().isarray()) OV_RaiseError(Error::ExpectingSimpleVar);
    parser.expect(Token::In);
    OV_Expr& collection = *parser.requireexpr();
    return parser.make<OV_ForeachJumpStmt>(element, declaredType, collection, *DeclareVar<OV_ForeachMacroVar>(parser));
}

// For Each element In collection ... Next runs as if it were written
//
//     enumeration = an enumeration of collection           ' evaluated once
//     Do While enumeration.Next(element)
//         ...
//     Loop
//
// The body's Next hands its frame back here, and each pass but the first begins at fetching the next element. The
// enumeration lets go of what it enumerates when it has no more, or when the block is left.
bool OV_ForeachJumpStmt::execute(OV_CodeImp& unit, ExecFrame& frame) {
    Enumeration& enumeration = iterator_.enumeration(unit);
    if (!IsHandedOver(frame)) {
        if (frame.stage == ExecFrame::kFresh) enumeration.end();
        if (!RunOperandChecked(unit, frame, collection_)) return false;
        enumeration = Enumerate(*unit.valuestack().top());
        unit.valuestack().pop();
        if (unit.failed()) return false;
    }

    Variant element;
    if (OV_EnumNext(enumeration.enumerator.get(), element)) {
        OV_VariantAssignTo(element, *counter().getvalue(unit, true));
    } else {
        enumeration.end();
        jumptoend(unit);
    }
    return FinishStatement(unit, frame);
}

void OV_ForeachJumpStmt::exitblock(OV_CodeImp& unit) const { iterator_.enumeration(unit).end(); }

void OV_ForeachJumpStmt::text(OV_WStrBuf& out) const {
    countertext(out.append(getname()).append(L" Each "));
    collection_.text(out.append(L" In "));
}
