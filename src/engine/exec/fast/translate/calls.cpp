// Direct calls of script procedures.
#include "engine/exec/fast/translate/expressions.h"
#include "engine/core/modules/macroobject.h"
#include "engine/values/vars/arg_var.h"
#include "engine/values/expr/calls.h"
#include "engine/values/expr/special_forms.h"
#include "engine/values/kinds/record_value.h"
#include "engine/values/kinds/num_value.h"
#include "engine/values/kinds/str_value.h"
#include "engine/values/kinds/variant_value.h"

namespace fast {

using Kind = Operand::Kind;
using Role = Operand::Role;

namespace {

Binding::Kind NumberBinding(VARTYPE type) {
    switch (NumberSize(type)) {
    case 1: return Binding::Kind::Number1;
    case 2: return Binding::Kind::Number2;
    case 4: return Binding::Kind::Number4;
    default: return Binding::Kind::Number8;
    }
}

// An array's variable, or what a ByRef array parameter refers to, for a ByRef array parameter; the same for a ByRef
// number or String parameter.
bool IsReferenceToArray(const Binding& binding) {
    return (binding.kind == Binding::Kind::Variable || binding.kind == Binding::Kind::Forwarded) &&
           binding.type.isarray();
}
bool IsReferenceToScalar(const Binding& binding) {
    return (binding.kind == Binding::Kind::Variable || binding.kind == Binding::Kind::Forwarded) &&
           (binding.type.isnumber() || binding.type == TypeId::String);
}

using Referrer = decltype(Binding::refer);
constexpr std::uint32_t kReferenceSize = std::max(sizeof(OV_VarVariantValue), sizeof(OV_TypeValue));

template <class Value> OV_Value* Refer(void* memory, void* datum, TypeId) {
    static_assert(sizeof(Value) <= kReferenceSize);
    return ::new (memory) Value(datum);
}

OV_Value* ReferToRecord(void* memory, void* datum, TypeId type) { return ::new (memory) OV_TypeValue(datum, type); }

OV_Value* ReferToVariant(void* memory, void* datum, TypeId) {
    auto* reference = ::new (memory) OV_VarVariantValue();
    reference->variant().vt = kVariantReference;
    reference->variant().byref = datum;
    return reference;
}

Referrer ReferrerFor(const Operand& part) {
    Referrer number = nullptr;
    switch (part.kind) {
    case Kind::Number:
        VisitNumberType(part.type, [&]<class Num>(Num) { number = Refer<RefNumValue<Num>>; });
        return number;
    case Kind::String: return Refer<OV_StrrefValue>;
    case Kind::Variant: return ReferToVariant;
    case Kind::Record: return ReferToRecord;
    default: return nullptr;
    }
}

} // namespace

// `assigned` is the value of a Property Let.
Operand Expressions::call(OV_FunctionFactorOp& node, const Receiver& receiver, OV_Expr* assigned) {
    OV_UserBlock* callee = dynamic_cast<OV_OtherNFunctionFactorOp*>(&node) ? node.callee()->asuserblock() : nullptr;
    if (!callee || readShared_ || callee->takesvalue() != (assigned != nullptr)) return refuse();
    if (std::cmp_not_equal(node.arguments().size() + (assigned ? 1 : 0), callee->argcount())) return refuse();
    const std::size_t localsBefore = localsRead_.size();
    const std::size_t callsBefore = code_.made().size();
    const auto parameter = [&](std::size_t index) -> auto& {
        return static_cast<const OV_MacroVar&>(*callee->args()[index]);
    };

    std::vector<Binding> bindings;
    std::vector<Address> lockedArrays;
    if (assigned) bindings.push_back(bind(parameter(callee->argcount() - 1), *assigned, localsBefore, lockedArrays));
    CallSite site{callee, CallSite::Receiver::Own};
    if (receiver.object) {
        site.receiver = CallSite::Receiver::InRegister;
        // The call finds the object's instance itself, once the arguments are evaluated: they call nothing, so the
        // register still holds the object then.
        site.objectRegister = objectof(receiver);
        site.module = receiver.module;
        // Nothing holds the instance until its frame does.
        forbidcalls();
    } else if (!callee->module().isclasslike()) {
        site.receiver = CallSite::Receiver::Fixed;
        site.instance = callee->module().defaultinstance();
    } else if (&callee->module() != &module_) {
        return refuse();
    }
    for (std::size_t i = 0; i < node.arguments().size(); ++i) {
        bindings.push_back(bind(parameter(i), *node.arguments()[i], localsBefore, lockedArrays));
    }
    site.bindings = code_.keep(bindings);
    site.numbersOnly = std::ranges::all_of(bindings, [](const Binding& binding) {
        return binding.kind <= Binding::Kind::Number8 && !binding.copy && !binding.from.indirect;
    });
    site.lockedArrays = code_.keep(lockedArrays);
    site.line = code_.line();

    Operand result;
    MadeCall made{receiver.node, VT_EMPTY, 0};
    if (node.getaccess() == Access::Read) {
        made.resultRegister = code_.newregister(sizeof(VARIANT));
        result = classify(callee->gettype(), callee->module().language(), {.place = {made.resultRegister}});
        switch (result.kind) {
        case Kind::Number: made.result = result.number; break;
        case Kind::Variant: made.result = VT_VARIANT; break;
        case Kind::String: made.result = VT_BSTR; break;
        case Kind::Object: made.result = VT_DISPATCH; break;
        default: return refuse();
        }
        made.objectType = result.type;
        if (result.is(Kind::String) || result.is(Kind::Object)) result.kind = Kind::Result;
    } else if (node.getaccess() != Access::Call && !assigned) {
        return refuse();
    }
    site.made = made;
    // A procedure of a standard module always runs in the module's one instance; a method runs in the instance of the
    // object that the receiver holds, which the light frame holds while it runs.
    const bool knownInstance = site.receiver != CallSite::Receiver::Fixed || &callee->module() == &module_;
    // A number may also go to a ByRef parameter as a copy that the slot leads to.
    const bool plainArguments = std::ranges::all_of(bindings, [](const Binding& binding) {
        const bool plain = binding.kind <= Binding::Kind::Number8 || binding.kind == Binding::Kind::Variant ||
                           IsReferenceToArray(binding) || IsReferenceToScalar(binding);
        return plain && (!binding.copy || binding.kind <= Binding::Kind::Number8) && !binding.from.indirect;
    });
    site.light =
        knownInstance && plainArguments && lockedArrays.empty() && (made.result == VT_VARIANT || !made.mayown());
    // A light frame of the same instance takes the pointer to its variables from the caller's register, or from the
    // call site for a standard module's one instance.
    if (site.light && site.receiver == CallSite::Receiver::Own) site.callerInstance = code_.instanceregister();
    if (site.light && site.receiver == CallSite::Receiver::Fixed) site.fixedStorage = site.instance->storage();
    site.plainVariants = std::ranges::all_of(
        bindings, [](const Binding& binding) { return binding.kind != Binding::Kind::Variant || binding.plain; });
    if (const OV_Var* resultVar = callee->resultvar(); site.light && made.result != VT_EMPTY) {
        site.light = resultVar && resultVar->varkind() == VarKind::Plain;
        if (site.light) site.result.datum = static_cast<const OV_MacroVar*>(resultVar)->offset() + kDatumOffset;
        site.result.bytes =
            static_cast<std::uint8_t>(made.result == VT_VARIANT ? sizeof(VARIANT) : NumberSize(made.result));
    }
    CallSite* kept = code_.keep(site);
    const bool inFrame = site.bindings.size() == 1 && site.bindings[0].from.at < 0;
    const bool oneLong = site.numbersOnly && inFrame && site.bindings[0].kind == Binding::Kind::Number4;
    const bool oneVariant = inFrame && site.bindings[0].kind == Binding::Kind::Variant && site.plainVariants;
    Handler handler = Machine::call;
    if (site.light && site.receiver == CallSite::Receiver::InRegister) {
        handler = oneLong            ? Machine::callmethodlong
                  : site.numbersOnly ? Machine::callmethod
                                     : Machine::callmethodvariants;
    } else if (site.light) {
        handler = oneVariant          ? Machine::calllightvariant
                  : !site.numbersOnly ? Machine::calllightvariants
                  : oneLong           ? Machine::calllightlong
                                      : Machine::calllight;
    }
    // A light call finds the callee's fast code and first operation in `to`, one step from the operation.
    const Address entry = handler == Machine::call ? 0 : Fixed(&callee->fastentry());
    if (handler == Machine::calllightlong || handler == Machine::callmethodlong ||
        handler == Machine::calllightvariant) {
        code_.emit(handler, entry, site.bindings[0].from.at, site.bindings[0].parameter + kDatumOffset).data = kept;
    } else {
        code_.emit(handler, entry).data = kept;
    }
    // A Variant result that owns something goes to the general statement at once.
    kept->result.checked = result.is(Kind::Variant);
    if (kept->result.checked) result.plain = true;
    kept->afterwards = &code_.addmade(callsBefore, made, kept->result.checked ? RequirePlainOp() : nullptr);
    // So does a string or an object, unless it is the whole of what is assigned.
    if (result.is(Kind::Result) && receiver.node != assignedValue_) return refuse();

    // The arguments are never evaluated again.
    localsRead_.resize(localsBefore);
    readShared_ = false;
    return result;
}

// New of a class module. Like a call's result, the object is not made twice when the statement falls back later, and
// goes straight into the variable that it is assigned to.
Operand Expressions::newobject(OV_MacroNewFactorOp& node) {
    OV_Macro* module = node.module();
    if (!module->isclassmodule() || &node != assignedValue_) return refuse();
    const std::size_t callsBefore = code_.made().size();
    const MadeCall made{&node, VT_DISPATCH, code_.newregister(sizeof(VARIANT)), node.gettype()};
    code_.emit(NewObjectOp(), made.resultRegister).data = module;
    code_.addmade(callsBefore, made);
    return {.kind = Kind::Result, .type = node.gettype(), .place = {made.resultRegister}};
}

Binding Expressions::bind(const OV_MacroVar& parameter, OV_Expr& expression, std::size_t localsReadBefore,
                          std::vector<Address>& lockedArrays) {
    const Operand wanted = classify(parameter.gettype(), parameter.getmacro()->language(), {});
    const Operand argument = locate(expression);
    if (parameter.argmode() == ArgMode::ParamArray) code_.refuse();
    // An argument that may be Missing could take the default.
    if (parameter.argdefault() && argument.is(Kind::Variant)) code_.refuse();
    if (parameter.argpassing() == Passing::ByVal || argument.role == Role::Temporary) {
        return bindvalue(parameter, wanted, argument);
    }
    const auto readBefore = std::span(localsRead_).first(localsReadBefore);
    if (std::ranges::find(readBefore, argument.variable) != readBefore.end()) code_.refuse();
    if (argument.kind != wanted.kind || !wanted.type.compatible(argument.type)) code_.refuse();
    return argument.role == Role::Part ? bindpart(parameter, argument, lockedArrays)
                                       : bindvariable(parameter, argument);
}

Binding Expressions::bindpart(const OV_MacroVar& parameter, const Operand& argument,
                              std::vector<Address>& lockedArrays) {
    const Referrer refer = ReferrerFor(argument);
    if (!refer || !argument.referable) code_.refuse();
    if (argument.array) {
        const Place& slot = *argument.array;
        lockedArrays.push_back(code_.produce(slot.indirect ? LoadOp(sizeof(void*)) : CopyOp(sizeof(void*)),
                                             sizeof(void*), slot.at, 0, slot.offset));
    }
    // Nothing holds it in place until the call begins.
    forbidcalls();
    return {.kind = Binding::Kind::Part,
            .parameter = parameter.offset(),
            .from = argument.place,
            .refer = refer,
            .referenceRegister = code_.newregister(kReferenceSize),
            .type = argument.type};
}

Binding Expressions::bindvariable(const OV_MacroVar& parameter, const Operand& argument) {
    if (argument.variable->varkind() == VarKind::ByRef) {
        return {.kind = Binding::Kind::Forwarded,
                .parameter = parameter.offset(),
                .from = {InFrame(argument.variable->offset())},
                .type = argument.type};
    }

    return {.kind = Binding::Kind::Variable,
            .parameter = parameter.offset(),
            .from = argument.valueObject,
            .datumOffset = DatumOffset(argument.type),
            .type = argument.type};
}

Binding Expressions::bindvalue(const OV_MacroVar& parameter, const Operand& wanted, const Operand& argument) {
    Binding binding{.parameter = parameter.offset()};
    if (wanted.is(Kind::Number)) {
        binding.kind = NumberBinding(wanted.number);
        binding.from = convert(argument, wanted.number).place;
    } else if (wanted.is(Kind::String) || (wanted.is(Kind::Variant) && argument.istext())) {
        binding.kind = Binding::Kind::Text;
        binding.from = {singletext(argument)};
    } else if (wanted.is(Kind::Variant)) {
        binding.kind = Binding::Kind::Variant;
        const Operand boxed = box(argument);
        binding.from = boxed.place;
        binding.plain = boxed.plain && !boxed.place.indirect;
        if (argument.is(Kind::Variant) && !binding.plain) code_.emit(RequireSimpleOp(), 0, binding.from.at);
    } else if (wanted.is(Kind::Object) && argument.type == wanted.type && parameter.argpassing() == Passing::ByVal) {
        binding.kind = Binding::Kind::Object;
        binding.from = read(argument).place;
    } else {
        code_.refuse();
        return binding;
    }
    if (parameter.argpassing() == Passing::ByRef) {
        binding.copy = static_cast<const OV_ByrefArgMacroVar&>(parameter).copyconstructor();
    }
    return binding;
}

} // namespace fast
