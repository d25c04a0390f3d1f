// Assignments. The store is a statement's last operation, so that all before it may still fall back.
#include "engine/exec/fast/translate/expressions.h"
#include "engine/values/vars/macro_var.h"
#include "engine/values/expr/assignment.h"
#include "engine/values/expr/calls.h"
#include "engine/values/expr/qualified.h"

namespace fast {

using Kind = Operand::Kind;
using Role = Operand::Role;

void Expressions::perform(OV_Op& statement) {
    if (auto* assignment = dynamic_cast<OV_AssignOp*>(&statement)) return assign(*assignment);
    const std::size_t callsBefore = code_.made().size();
    locate(statement);
    // A call that worked leaves exactly one more entry, because addmade() folds the calls in its
    // arguments into it. An unchanged count means that nothing was called, so the statement is
    // left to its fallback.
    if (statement.getaccess() != Access::Call || code_.made().size() == callsBefore) code_.refuse();
}

void Expressions::assign(OV_AssignOp& assignment) {
    OV_Op& target = *assignment.target();
    const Access access = target.getaccess();
    auto* qualified = dynamic_cast<OV_MacrodispFactorOp*>(&target);
    if (auto* property = dynamic_cast<OV_FunctionFactorOp*>(qualified ? qualified->member() : &target)) {
        if (!IsLet(access)) return code_.refuse();
        // The assignment itself is the receiver's node, so the call is recorded as made under the
        // whole statement. call() binds the value to the last parameter before it looks at the
        // arguments.
        const Receiver receiver{&assignment, qualified ? qualified->object() : nullptr,
                                qualified ? qualified->module() : nullptr};
        call(*property, receiver, assignment.value());
        return;
    }

    // The value comes first, and is ready before the target's element is found.
    auto* single = dynamic_cast<OV_OpExpr*>(assignment.value());
    // call() and newobject() leave a string or an object in its register only for the node noted
    // here. With a String function f, the call in s = f(x) is the whole value and passes; in s =
    // f(x) & t it is not, and the statement is refused.
    assignedValue_ = single ? single->node() : assignment.value();
    const Operand given = access == Access::Set ? read(locate(*assignment.value())) : evaluate(*assignment.value());
    if (given.is(Kind::Result)) {
        // The ban stands before the target is located, so that it covers calls in the target's
        // subscripts.
        forbidcalls();
        return takeresult(locate(target), given, access);
    }
    const Operand value = IsLet(access) && !given.is(Kind::Record) ? prepare(given, target.gettype()) : given;
    use(value);
    forbidcalls();
    const Operand place = locate(target);
    if (place.role == Role::Temporary) {
        code_.refuse();
    } else if (access == Access::Set) {
        assignobject(place, value);
    } else if (IsCompound(access)) {
        lastElement_ = {}; // the pointer is needed twice
        // The target is located once for both the read and the store, so in a(i) += 1 the
        // subscript is not evaluated twice.
        assign(place, combine(place, CompoundOperator(access), value));
    } else if (IsLet(access)) {
        assign(place, value);
    } else {
        code_.refuse();
    }
}

// The value in the form in which a variable of the type stores it.
Operand Expressions::prepare(const Operand& value, TypeId target) {
    const Operand wanted = classify(target, language_, {});
    if (wanted.is(Kind::Number)) return convert(value, wanted.number);
    // A text for a Variant stays text and is not boxed, since assign() passes it to assigntext().
    if (wanted.istext() || (wanted.is(Kind::Variant) && value.istext())) return text(value, false);
    return wanted.is(Kind::Variant) ? box(value) : refuse();
}

// A typed target has the other operand converted to its own type first.
Operand Expressions::combine(const Operand& target, BinaryOp op, const Operand& value) {
    if (!target.is(Kind::Number)) {
        // Except for concatenation, both sides must be text or neither: a Variant target goes on
        // with a number, but is refused with a text.
        return op == BinaryOp::Cat || value.istext() == target.istext() ? binary(op, target, value) : refuse();
    }
    return target.number == VT_BOOL ? refuse() : arithmetic(op, target.number, target, value);
}

void Expressions::assign(const Operand& target, const Operand& value) {
    if (target.is(Kind::Number)) return assignnumber(target, convert(value, target.number));
    if (target.is(Kind::String) || (target.is(Kind::Variant) && value.istext())) {
        return assigntext(target, text(value, false));
    }
    if (target.is(Kind::Variant)) return assignvariant(target, box(value));
    if (target.is(Kind::Character)) {
        code_.emit(StoreCharacterOp(), 0, singletext(value)).data = code_.keep(target.place);
        return;
    }
    if (target.is(Kind::Record) && value.is(Kind::Record) && target.type == value.type && target.type.isplain()) {
        code_.emit(CopyRecordOp()).data = code_.keep(RecordCopy{target.place, value.place, target.type.size()});
        return;
    }
    code_.refuse();
}

void Expressions::assignnumber(const Operand& target, const Operand& value) {
    const Place& place = target.place;
    const std::uint32_t size = NumberSize(target.number);
    if (!place.indirect) {
        // When the last operation made the value, it is changed to write straight into the
        // variable, so x = a + b can do without a copy. If a label was bound since, or the value
        // was not just made, the copy is emitted.
        if (!code_.redirect(value.place.at, place.at)) code_.emit(CopyOp(size), place.at, value.place.at);
    } else if (Op* op = elementop(place, ElementUse::Store, size)) {
        // Here `to` names the register that the value comes from, not where it goes.
        op->to = value.place.at;
    } else {
        code_.emit(StoreOp(size), place.at, value.place.at).number = place.offset;
    }
}

void Expressions::assignvariant(const Operand& target, const Operand& value) {
    const Place& place = target.place;
    if (!place.indirect) {
        if (!code_.redirect(value.place.at, place.at))
            code_.emit(VariantCopyOp().intoVariable, place.at, value.place.at);
    } else if (Op* op = elementop(place, ElementUse::Store, sizeof(VARIANT))) {
        op->to = value.place.at;
    } else {
        code_.emit(VariantStoreOp(), place.at, value.place.at).number = place.offset;
    }
}

void Expressions::assigntext(const Operand& target, const Operand& value) {
    TextStore store{TextStore::Target::Variant, target.place, code_.keep(value.pieces), target.place};
    if (target.is(Kind::String)) {
        // A String variable remembers the capacity of its BSTR, and must hear of every change.
        const bool hasValueObject = target.valueObject.at != 0;
        store.target = hasValueObject ? TextStore::Target::Value : TextStore::Target::Bstr;
        // Only `place` turns to the value object; the store's other copy of target.place stays as
        // it was.
        if (hasValueObject) store.place = target.valueObject;
    }
    if (value.pieces.size() == 1) {
        code_.emit(SingleTextStoreOp(store.target), 0, value.pieces.front()).data = code_.keep(store);
    } else {
        code_.emit(TextStoreOp()).data = code_.keep(store);
    }
}

void Expressions::assignobject(const Operand& target, const Operand& value) {
    if (!target.is(Kind::Object) || !value.is(Kind::Object)) return code_.refuse();
    // With a value object, no object type is refused here. Without one, the types must match at
    // translation, or the value must have none.
    if (target.valueObject.at != 0) {
        code_.emit(SetObjectOp(), 0, value.place.at).data = code_.keep(target.valueObject);
    } else if (!value.type || value.type == target.type) {
        code_.emit(StoreObjectOp(), 0, value.place.at).data = code_.keep(target.place);
    } else {
        code_.refuse();
    }
}

// A ByRef parameter may stand for anything, such as a WithEvents variable or a fixed-length string.
void Expressions::takeresult(const Operand& target, const Operand& result, Access access) {
    const bool holdsObjects = target.is(Kind::Object) || target.is(Kind::Variant);
    const bool fits = target.is(Kind::String) ? IsLet(access) : holdsObjects && access == Access::Set;
    // A variable As Object or a Variant takes any object, and checks nothing.
    const bool anyObject = (target.is(Kind::Variant) || (target.is(Kind::Object) && target.type == TypeId::Object)) &&
                           (result.type.iscomclass() || result.type.iscomobject());
    if (!fits || (target.type != result.type && !anyObject) || target.valueObject.at == 0 ||
        target.variable->varkind() != VarKind::Plain) {
        // The call that gave the result is not repeated: unless a jump came before it, it stays,
        // and the new fallback lists it as made.
        return code_.refuse();
    }
    // A Variant or As Object target differs in type from a result of a particular class, so it
    // ends at SetTakenObjectOp(); a target of the very same class ends at TakeObjectOp().
    const Handler take = target.is(Kind::String)      ? TakeStringOp()
                         : target.type == result.type ? TakeObjectOp()
                                                      : SetTakenObjectOp();
    code_.emit(take, 0, result.place.at).data = code_.keep(target.valueObject);
}

} // namespace fast
