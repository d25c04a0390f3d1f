// The operands that begin with a name.

#include "engine/core/project_registry.h"
#include "engine/core/type_registry.h"
#include "engine/core/errors.h"
#include "engine/core/modules/macroobject.h"
#include "engine/core/modules/project.h"
#include "engine/links/com_link.h"
#include "engine/links/instance_link.h"
#include "engine/links/net_link.h"
#include "engine/parser/parser.h"
#include "engine/types/proc/call_frame.h"
#include "engine/core/type.h"
#include "engine/values/eval/direct_operand.h"
#include "engine/values/expr/parse/references.h"
#include "engine/values/stack_helpers.h"

namespace {

// The instance that has a symbol of a module, when `current` is at hand.
OV_Macroobject* HolderOf(const OV_& symbol, OV_Macroobject* current) {
    const OV_Macro* module = symbol.getmacro();
    return !module || (current && &current->macro() == module) ? current : module->defaultinstance();
}

} // namespace

OV_* FindDirectSymbol(EvalScope& scope) {
    OV_Parse& parser = scope.parser();
    if (!parser.isword()) return nullptr;
    if (OV_UserBlockHelp* frame = scope.frame()) {
        const std::wstring_view name = parser.tokentext();
        OV_UserBlock& procedure = frame->block();
        const bool callsItself = parser.charaftertoken() == L'(' && OV_SameName(name, procedure.getname());
        if (OV_Var* local = callsItself ? nullptr : procedure.findlocal(name)) return local;
        if (parser.at(Token::Me)) return scope.macroobject();
        if (OV_* member = procedure.module().resolve(name)) return member;
    }
    return parser.findsymbol(Lookup::Any);
}

void DirectOperand::symbol(OV_& found, OV_Macroobject* instance) {
    switch (found.symbolkind()) {
    case SymbolKind::ModuleInstance:
        if (scope_.issimple()) return OV_RaiseError(Error::ExpectingConstantOrFunction);
        return moduleinstance(static_cast<OV_Macroobject&>(found));
    case SymbolKind::Block: return block(static_cast<OV_Block&>(found), HolderOf(found, instance));
    case SymbolKind::Variable: return variable(static_cast<OV_Var&>(found), HolderOf(found, instance));
    default:
        if (!found.constvalue()) return OV_RaiseError(Error::TypeMismatch);
        parser_.fetchtoken();
        return constant(*found.constvalue());
    }
}

void DirectOperand::constant(OV_Value& value) {
    if (IsStore(linkaccess())) return OV_RaiseError(Error::CannotAssignToConstant);
    OV_Context(unit_).valuestack().push(&value);
}

void DirectOperand::variable(OV_Var& var, OV_Macroobject* instance) {
    if (scope_.iscompiletime() && !var.isconstant()) return OV_RaiseError(Error::ExpectingConstantOrFunction);
    parser_.fetchtoken();
    const TypeId suffix = parser_.parsesuffix();
    if (suffix && !SuffixFits(suffix, var.gettype())) return OV_RaiseError(Error::VarTypeDiffers);
    if (var.isconstant()) return constant(*var.constvalue());
    var.pushvaluein({unit_, instance, scope_.frame() ? scope_.frame()->storage() : nullptr});
}

void DirectOperand::block(OV_Block& named, OV_Macroobject* instance) {
    const bool builtin = named.builtinkind() != BuiltinKind::None;
    // As in compiled code, a routine whose keyword the host has blocked cannot be called.
    if (builtin && parser_.isblocked()) return OV_RaiseError(Error::FeatureDisabled);
    if (scope_.iscompiletime() && !builtin) return OV_RaiseError(Error::ExpectingFactor);
    if (scope_.issimple() && !named.foldable()) return OV_RaiseError(Error::ExpectingSimpleExpression);

    parser_.fetchtoken();
    const Access access = linkaccess();
    if (builtin && IsStore(access)) return OV_RaiseError(Error::CannotAssignToExpression);
    if (access == Access::Read && !named.hasresult() && !named.isproperty())
        return OV_RaiseError(Error::SubInExpression);
    OV_Block* callee = named.isproperty() ? named.accessorfor(access) : &named;
    if (!callee) return OV_RaiseError(Error::PropertyNotAccessible);

    const bool traced = !builtin && OV_Context(unit_).trace.execution();
    if (traced) OV_Context(unit_).debugtrace(TraceLine::ScopeBegin, L"*Evaluate");
    const EvalScope::InstanceSwitch inside(scope_, instance);
    callee->bindcall(scope_, access);
    used_ = access != Access::Read;
    if (traced) OV_Context(unit_).debugtrace(TraceLine::ScopeEnd, {});
}

// (Me | <module>) [("." | "!") <member>]
void DirectOperand::moduleinstance(OV_Macroobject& instance) {
    if (!scope_.issimple()) {
        if (instance.isdisconnected() || !instance.varsallocated()) return OV_RaiseError(Error::CannotCreateObject);
        instance.initialize(OV_Macroobject::Initialize::Synchronously);
        if (scope_.failed()) return;
    }
    parser_.fetchtoken();
    if (!atlastname() && (parser_.acceptadjacentdot() || parser_.accept(Token::Bang)))
        return qualifiedsymbol(instance.macro().findmember(parser_.tokentext()), &instance);
    OV_PushObject(unit_, OV_GetModuleInstance(instance, ModuleInstanceKind::Own));
}

void DirectOperand::qualifiedsymbol(OV_* found, OV_Macroobject* instance) {
    if (!found || !parser_.isword()) return OV_RaiseError(Error::MemberNotFound);
    symbol(*found, instance);
}

void DirectOperand::unknownname() {
    const std::wstring name(parser_.tokentext());
    const bool qualifies = parser_.nextchar() == L'.';
    if (OV_Project* project = qualifies ? OV_Projects(unit_).findproject(name) : nullptr) {
        parser_.fetchtoken();
        parser_.fetchtoken();
        return qualifiedsymbol(project->findglobal(parser_.tokentext()), nullptr);
    }
    if (external(OV_Types(unit_).resolvename(scope_.macro() ? &scope_.macro()->macrosite() : nullptr, name))) return;
    if (qualifies) {
        if (OV_Macroobject* module = FindStandardModule(scope_.macro(), name)) return moduleinstance(*module);
        if (librarymember() || typemember()) return;
    }
    if (parser_.isblocked()) return OV_RaiseError(Error::FeatureDisabled);
    OV_RaiseError(scope_.iscompiletime() ? Error::ExpectingConstantOrFunction : Error::ExpectingValueName);
}

// A library's constant, a host's object, or a member of one whose members are global.
bool DirectOperand::external(const ExtensionName& found) {
    if (!found.entity) return false;
    OV_& entity = *found.entity;
    if (entity.symbolkind() != SymbolKind::Extension) {
        const bool isValue = entity.constvalue() || entity.symbolkind() <= SymbolKind::ModuleInstance;
        if (isValue) symbol(entity, nullptr);
        return isValue;
    }

    const ComPtr<_Box> box = OV_ExtensionBox(unit_, entity);
    const ComPtr<IDispatch> object = box ? nullptr : OV_ExtensionObject(unit_, entity);
    if (scope_.failed()) return true;
    if (found.member && OV_ExtensionModule(entity)) {
        symbol(*found.member, object ? OV_MacroobjectFromDisp(unit_, object.get()) : nullptr);
        return true;
    }

    const std::wstring name(parser_.tokentext());
    parser_.fetchtoken();
    const bool itself =
        found.dispid == kObjectItself || (found.dispid == DISPID_UNKNOWN && OV_ExtensionIsObject(entity));
    if (itself)
        box ? OV_PushBoxed(unit_, box) : OV_PushObject(unit_, object);
    else if (box)
        netcall({.box = box.get(), .type = {}, .member = name});
    else
        dispatchcall(object.get(), name, found.dispid);
    return true;
}

// <library> "." <constant>
bool DirectOperand::librarymember() {
    OV_* library = OV_FindLibrary(unit_, scope_.macro(), parser_.tokentext());
    if (!library) return false;
    const Scanner::Position start = parser_.position();
    parser_.fetchtoken();
    parser_.fetchtoken();
    if (external({library->findmember(parser_.tokentext())})) return true;
    parser_.rewind(start);
    return false;
}

// <enumeration> "." <member> | <.NET type> "." <static member>
bool DirectOperand::typemember() {
    const Scanner::Position start = parser_.position();
    std::wstring name;
    const TypeId type = parser_.parsetype(scope_.macro(), 0, TypeClause::Bare, nullptr, &name);
    if (OV_Type* enumeration = type.isenum() ? type.definedtype() : nullptr) {
        OV_* element = enumeration->findconst(name);
        element ? constant(*element->constvalue()) : OV_RaiseError(Error::ExpectingElementName);
        return true;
    }
    if (type && parser_.isnet() && !name.empty()) {
        netcall({.type = type, .member = name, .noInstance = true});
        return true;
    }
    parser_.rewind(start);
    return scope_.failed();
}

// "." <member>, inside a With block
void DirectOperand::withobject() {
    OV_Value* object = scope_.frame() ? scope_.frame()->innermostwith() : nullptr;
    if (!object) return OV_RaiseError(Error::NotInsideWith);
    object->iscodeconstant() ? object->clone(unit_) : object->makeref(unit_);
    dottedmember();
}
