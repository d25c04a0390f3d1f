// Operands: constants, variables, elements, fields and members.
#include "base/scope_exit.h"
#include "engine/core/stack_guard.h"
#include "engine/exec/fast/ops/variant_access.h"
#include "engine/exec/fast/translate/expressions.h"
#include "engine/core/modules/macroobject.h"
#include "engine/types/record_elem.h"
#include "engine/values/vars/arg_var.h"
#include "engine/values/bstr_append.h"
#include "engine/values/expr/argument_nodes.h"
#include "engine/values/expr/calls.h"
#include "engine/values/expr/members.h"
#include "engine/values/expr/operands.h"
#include "engine/values/expr/operator_nodes.h"
#include "engine/values/expr/postfix.h"
#include "engine/values/expr/qualified.h"
#include "engine/values/expr/special_forms.h"
#include "engine/values/kinds/record_value.h"
#include "engine/values/kinds/str_value.h"

namespace fast {

using Kind = Operand::Kind;
using Role = Operand::Role;

std::int32_t DatumOffset(TypeId type) {
    return type.isrecord()        ? sizeof(OV_VarTypeValue)
           : type.isfixedstring() ? sizeof(OV_VarFixedstrValue)
                                  : kDatumOffset;
}

Expressions::Expressions(Assembler& code, const Program& program, const OV_UserBlock& procedure)
    : code_(code), module_(procedure.module()), language_(module_.language()) {}

Operand Expressions::refuse() {
    code_.refuse();
    return {};
}

void Expressions::use(const Operand& operand) {
    if (operand.shared) {
        readShared_ = true;
    } else if (operand.variable) {
        localsRead_.push_back(operand.variable);
    }
}

bool Expressions::mayhaveread(const Operand& variable) const {
    return variable.shared ? readShared_ : std::ranges::find(localsRead_, variable.variable) != localsRead_.end();
}

Operand Expressions::temporary(const Operand& operand) {
    use(operand);
    Operand value = operand;
    value.role = Role::Temporary;
    value.variable = nullptr;
    value.shared = false;
    return value;
}

// Gives `where` the kind of data of a declared type.
Operand Expressions::classify(TypeId type, Language language, Operand where) {
    type = where.type = type.resolvealias(language);
    const bool net = language == Language::Net;
    if (type.ismanaged()) return refuse();
    if (type.isarray()) {
        where.kind = Kind::Array;
    } else if (type.isnumber() && type != TypeId::AnyNumber && IsFastNumber(type.vartype())) {
        where.kind = Kind::Number;
        where.number = type.vartype();
    } else if (type == TypeId::String) {
        where.kind = Kind::String;
    } else if (type == TypeId::Char && net) {
        where.kind = Kind::Character;
    } else if (type.isvariant() && !net && language_ != Language::Net) {
        where.kind = Kind::Variant;
    } else if (type.isrecord()) {
        where.kind = Kind::Record;
    } else if (type.iscomclass() || (type.iscomobject() && !net)) {
        where.kind = Kind::Object;
    } else {
        return refuse();
    }
    return where;
}

Operand Expressions::constant(const VARIANT& number) {
    const VARIANT* kept = code_.keep(number);
    Operand operand = Operand::ofnumber(number.vt, Fixed(&kept->llVal));
    code_.noteconstant(operand.place.at);
    operand.constant = number;
    return operand;
}

Operand Expressions::constant(OV_Value& value) {
    const TypeId type = value.gettypeid().resolvealias(language_);
    if (const BSTR* string = type == TypeId::String ? value.peekstr() : nullptr) {
        // The null string is not the empty one to a DLL.
        if (!*string || BstrByteLength(*string) % sizeof(wchar_t) != 0) return refuse();
        const std::wstring_view characters = BstrView(*string);
        const Text* text = code_.keep(Text{code_.keep(characters), static_cast<std::uint32_t>(characters.size())});
        Operand operand = Operand::oftext(Fixed(text));
        operand.constantText = text;
        return operand;
    }
    if (type == TypeId::Char) return Operand::oftext(Fixed(code_.keep(Text{code_.keep(value.getchar()), 1})));
    if (type.iscomobject() && value.isnothing()) {
        return {Kind::Object, VT_EMPTY, TypeId{}, {Fixed(code_.keep<IDispatch*>(nullptr))}};
    }
    if (!type.isnumber() && !(type.isvariant() && language_ != Language::Net)) return refuse();
    if (const VARIANT* held = value.getvariantptr(); held && !IsFastNumber(held->vt)) return refuse();
    const Variant number = value.getvariant();
    return IsFastNumber(number.vt) ? constant(number) : refuse();
}

Operand Expressions::locate(OV_Var& variable) { return locatevariable(variable, std::nullopt); }

// `instanceStorage` points at the variables of the instance that a qualifier has chosen.
Operand Expressions::locatevariable(OV_Var& variable, std::optional<Address> instanceStorage) {
    if (OV_Value* value = variable.constvalue()) return constant(*value);
    if (variable.varkind() != VarKind::Plain && variable.varkind() != VarKind::ByRef) return refuse();
    const auto& stored = static_cast<const OV_MacroVar&>(variable);
    const OV_Macro& owner = *stored.getmacro();
    const auto offset = static_cast<std::int32_t>(stored.offset());

    Operand where{.role = Role::Variable, .variable = &stored, .shared = !stored.isinframe()};
    if (stored.varkind() == VarKind::ByRef) {
        where.valueObject = {InFrame(offset + offsetof(ByrefSlot, value)), true};
        where.place = {InFrame(offset + offsetof(ByrefSlot, datum)), true};
        where.shared = true;
        return classify(stored.gettype(), owner.language(), where);
    }
    if (stored.isinframe()) {
        where.valueObject = {InFrame(offset)};
    } else if (owner.isclasslike()) {
        if (!instanceStorage && &owner != &module_) return refuse();
        where.valueObject = {instanceStorage ? *instanceStorage : code_.instanceregister(), true, offset};
    } else if (const std::byte* storage = owner.defaultinstance()->storage()) {
        where.valueObject = {Fixed(storage + offset)};
    } else {
        return refuse();
    }
    where.place = where.valueObject.plus(DatumOffset(stored.gettype()));
    return classify(stored.gettype(), owner.language(), where);
}

Operand Expressions::locate(OV_Expr& expression) {
    constexpr int kDeepest = 40;
    const ScopedValue deeper(depth_, depth_ + 1);
    if (depth_ > kDeepest || OV_StackIsLow()) return refuse();

    if (OV_Value* value = expression.constvalue()) return constant(*value);
    if (auto* name = dynamic_cast<OV_VarFactorOp*>(&expression)) {
        return name->variable()->autonewcheck() ? refuse() : locate(*name->variable());
    }
    if (dynamic_cast<OV_OpsVtExpr*>(&expression)) {
        const Tree* tree = treeof(expression);
        return tree ? evaluate(*tree) : refuse();
    }
    if (dynamic_cast<OV_DyAdicVtExpr*>(&expression)) return direct(expression);
    if (auto* op = dynamic_cast<OV_QuickMonAdicOp*>(&expression)) return unary(*op, locate(*op->variable()));
    if (auto* nested = dynamic_cast<OV_ExprFactorOp*>(&expression)) return locate(*nested->expression());
    if (auto* single = dynamic_cast<OV_OpExpr*>(&expression)) return locate(*single->node());
    if (auto* copied = dynamic_cast<OV_ValByExpr*>(&expression)) {
        return temporary(prepare(evaluate(*copied->wrapped()), copied->parametertype()));
    }
    if (auto* argument = dynamic_cast<OV_ByExpr*>(&expression)) return locate(*argument->wrapped());
    if (auto* indexed = dynamic_cast<OV_VarIndex1FactorOp*>(&expression)) {
        OV_Expr* const indexes[] = {indexed->index()};
        return element(locate(*indexed->variable()), indexes);
    }
    if (auto* indexed = dynamic_cast<OV_IndexFactorOp*>(&expression)) {
        return element(locate(*indexed->array()), indexed->indexes().items());
    }
    if (auto* chain = dynamic_cast<OV_DotFactorOp*>(&expression)) return locatechain(chain->links().items());
    if (auto* with = dynamic_cast<OV_WithFactorOp*>(&expression)) {
        if (!with->gettype().isrecord() && !with->gettype().iscomclass()) return refuse();
        const Place data{code_.produce({WithOp(), nullptr}, sizeof(void*), 0, 0, with->opener()), true};
        return classify(with->gettype(), language_, {.place = data, .role = Role::Part, .shared = true});
    }
    if (auto* member = dynamic_cast<OV_MacrodispFactorOp*>(&expression)) return locatemember(*member);
    if (auto* member = dynamic_cast<OV_MacroobjectFactorOp*>(&expression)) return locatequalified(*member);
    if (auto* made = dynamic_cast<OV_MacroNewFactorOp*>(&expression)) return newobject(*made);
    if (auto* node = dynamic_cast<OV_FunctionFactorOp*>(&expression)) {
        return node->callee()->builtinkind() == BuiltinKind::None ? call(*node, {node}) : builtin(*node);
    }
    return refuse();
}

Operand Expressions::evaluate(OV_Expr& expression) {
    const Operand operand = locate(expression);
    const bool scalar = operand.is(Kind::Number) || operand.is(Kind::Variant) || operand.istext();
    return scalar && operand.role == Role::Part ? read(operand) : operand;
}

Operand Expressions::read(const Operand& operand) {
    if (operand.is(Kind::Character)) return text(operand, false);
    Operand value = temporary(operand);
    if (!operand.place.indirect) return value;
    const std::uint32_t size = operand.is(Kind::Number)    ? NumberSize(operand.number)
                               : operand.is(Kind::Variant) ? sizeof(VARIANT)
                                                           : sizeof(void*);
    // A number may be loaded straight into a variable, and so may a Variant element when it owns nothing.
    const bool redirectable = operand.is(Kind::Number);
    if (Op* op = elementop(operand.place, ElementUse::Load, size)) {
        value.place = {op->to = code_.newregister(size)};
        code_.noteproducer(redirectable ? op->run
                           : operand.is(Kind::Variant)
                               ? ElementOp(lastElement_.source, lastElement_.dimensions, ElementUse::LoadPlain, size,
                                           lastElement_.variantIndex)
                               : nullptr);
    } else {
        const Producer load{LoadOp(size), redirectable ? LoadOp(size) : nullptr};
        value.place = {code_.produce(load, size, operand.place.at, 0, operand.place.offset)};
    }
    return value;
}

// Turns the operation that has just pointed at `place` into one that loads or stores it. Null when there is none.
Op* Expressions::elementop(const Place& place, ElementUse use, std::uint32_t size) {
    Op* op = place.at == lastElement_.pointer && place.offset == 0 ? code_.producerof(place.at) : nullptr;
    if (op) op->run = ElementOp(lastElement_.source, lastElement_.dimensions, use, size, lastElement_.variantIndex);
    return op;
}

// object.member, for an object of a script class
Operand Expressions::locatemember(OV_MacrodispFactorOp& access) {
    const Receiver receiver{&access, access.object(), access.module()};
    if (auto* node = dynamic_cast<OV_FunctionFactorOp*>(access.member())) return call(*node, receiver);
    OV_Var* variable = access.member()->getvar(Parens::Opaque);
    if (!variable || variable->isinframe()) return refuse();
    Operand member = locatevariable(*variable, instanceof(receiver, InstanceStorageOp()));
    member.role = Role::Part;
    return member;
}

Address Expressions::objectof(const Receiver& receiver) {
    const Operand object = locate(*receiver.object);
    if (!object.is(Kind::Object)) code_.refuse();
    return read(object).place.at;
}

Address Expressions::instanceof(const Receiver& receiver, Handler lookup) {
    const Address pointer = objectof(receiver);
    const Address instance = code_.newregister();
    code_.emit(lookup, instance, pointer).data = receiver.module;
    return instance;
}

// Me.member. Another module's name may first have to initialise that module.
Operand Expressions::locatequalified(OV_MacroobjectFactorOp& access) {
    return access.isme() && access.member() ? locate(*access.member()) : refuse();
}

Operand Expressions::locatechain(std::span<OV_Op* const> links) {
    Operand operand = locate(*links.front());
    for (OV_Op* link : links.subspan(1)) {
        const auto* member = dynamic_cast<OV_ElemOp*>(link);
        const auto* indexed = dynamic_cast<OV_DispOp*>(link);
        if (member) {
            operand = field(operand, *member->field());
        } else if (indexed && operand.is(Kind::String) && language_ == Language::Net) {
            operand = stringmember(operand, *indexed);
        } else if (indexed && operand.is(Kind::Variant) && indexed->membername().empty() &&
                   indexed->namedcount() == 0 && indexed->getaccess() != Access::Call) {
            operand = element(operand, indexed->arguments().items());
        } else {
            return refuse();
        }
    }
    return operand;
}

Operand Expressions::field(const Operand& record, const OV_RecElem& member) {
    if (!record.is(Kind::Record) || member.isautonew()) return refuse();
    // A library's record may be packed.
    if (member.offset() % member.alignment() != 0) return refuse();
    Operand where{.role = Role::Part, .variable = record.variable, .shared = record.shared};
    where.place = record.place.plus(static_cast<std::int32_t>(member.offset()));
    where.referable = record.role == Role::Variable || record.referable;
    where.array = record.array;
    // A field at the start of an element is not the element.
    lastElement_ = {};
    where = classify(member.gettype(), language_, where);
    if (where.is(Kind::Array) && member.gettype().isfixedarray()) {
        where.kind = Kind::InlineArray;
        where.field = &member;
    }
    return where;
}

std::pair<ArraySource, Address> Expressions::arraysource(const Operand& array) {
    if (array.is(Kind::Variant)) return {ArraySource::InVariant, read(array).place.at};
    if (!array.is(Kind::Array)) code_.refuse();
    if (!array.place.indirect || array.place.offset != 0) return {ArraySource::Direct, read(array).place.at};
    use(array);
    return {ArraySource::Indirect, array.place.at};
}

Operand Expressions::element(const Operand& array, std::span<OV_Expr* const> indexes) {
    if (indexes.empty() || indexes.size() > TypeId::kMaxRank || array.role == Role::Temporary) return refuse();
    std::vector<Address> at;
    // The indexes of an array's element of one or two dimensions are read where they lie, even as Variants, when they
    // all are.
    bool variantIndex = false;
    if (indexes.size() <= 2 && !array.is(Kind::InlineArray)) {
        std::vector<Operand> evaluated;
        for (OV_Expr* index : indexes) evaluated.push_back(evaluate(*index));
        variantIndex = std::ranges::all_of(evaluated, [](const Operand& index) { return index.is(Kind::Variant); });
        for (const Operand& index : evaluated) {
            at.push_back(variantIndex ? read(index).place.at : convert(index, VT_I4).place.at);
        }
    } else {
        for (OV_Expr* index : indexes) at.push_back(aslong(*index));
    }

    const Address pointer = code_.newregister();
    if (array.is(Kind::InlineArray)) {
        if (at.size() != 1 || array.type.rank() != 1) return refuse();
        const auto& member = static_cast<const OV_ArrayRecElem&>(*array.field);
        use(array);
        code_.emit(InlineElementOp(), pointer, 0, at[0]).data =
            code_.keep(InlineArray{array.place, member.lbounds()[0], member.count(), member.itemsize()});
    } else if (const auto [source, address] = arraysource(array); at.size() <= 2) {
        code_.emit(ElementOp(source, at.size(), ElementUse::Point, 0, variantIndex), pointer, address, at.front())
            .third = at.back();
        lastElement_ = {pointer, source, at.size(), variantIndex};
    } else {
        code_.emit(ElementOfManyOp(source), pointer, address).data = code_.keep(code_.keep(at));
    }
    const bool inVariant = array.is(Kind::Variant);
    Operand where{.place = {pointer, true}, .role = Role::Part, .variable = array.variable, .shared = array.shared};
    where.referable = array.is(Kind::Array) && array.role == Role::Variable;
    where.array = array.place;
    return classify(inVariant ? TypeId::Variant : array.type.element(), language_, where);
}

} // namespace fast
