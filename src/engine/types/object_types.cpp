#include "engine/types/object_types.h"

#include "engine/core/dump_writer.h"
#include "engine/core/type_registry.h"
#include "engine/core/modules/macroobject.h"
#include "engine/core/modules/project.h"
#include "engine/links/net_link.h"
#include "engine/types/native/handler_block.h"

// Class modules

OV_MacroObjectType* NewMacroObjectType(OV_Macro& module) {
    return OV_Types(module.codeimp()).growtypemap() ? new OV_MacroObjectType(module) : nullptr;
}

OV_MacroObjectType::OV_MacroObjectType(OV_Macro& module) : OV_ObjectType(module.codeimp()), macro_(&module) {
    if (FAILED(CoCreateGuid(&classguid_))) classguid_ = GUID_NULL;
}

OV_MacroObjectType::~OV_MacroObjectType() { forgetmacro(); }

void OV_MacroObjectType::forgetmacro() {
    if (TypeInfoCache* library = std::exchange(typelib_, nullptr)) library->detach();
    macro_ = nullptr;
}

std::wstring_view OV_MacroObjectType::getname() const { return macro_ ? macro_->macroobjectname().view() : L""; }

bool OV_MacroObjectType::iscreatable() { return macro_ && macro_->isclasslike(); }

ComPtr<IDispatch> OV_MacroObjectType::create() {
    OV_Macroobject* instance = iscreatable() ? OV_Macroobject::create(*macro_) : nullptr;
    return instance ? macro_->project().newmacroobjectdisp(*instance) : nullptr;
}

TypeId OV_MacroObjectType::classtype() const { return macro_ ? macro_->defaultmembertype() : TypeId{}; }

// .NET types

OV_NetObjectType* NewNetObjectType(OV_CodeImp& unit, _NetType& managed, TypeId id) {
    return OV_Types(unit).growtypemap() ? new OV_NetObjectType(unit, managed, id) : nullptr;
}

OV_NetObjectType::OV_NetObjectType(OV_CodeImp& unit, _NetType& managed, TypeId id)
    : owner_(unit), managed_(&managed), name_(OV_NetTypeGetName(managed)), id_(id) {
    OV_NetTypeConnect(managed, *this);
}

OV_NetObjectType::~OV_NetObjectType() { OV_NetTypeDisconnect(*managed_); }

bool OV_NetObjectType::iscreatable() { return OV_NetTypeCreateable(*managed_); }

ComPtr<IDispatch> OV_NetObjectType::create() {
    return OV_NetTypeInvokeMember(owner_, *managed_, {.noInstance = true}, Access::Read, 0, {});
}

bool OV_NetObjectType::isa(TypeId other) { return OV_NetTypeIsAVT(*managed_, other); }

// The members of a .NET object are checked when they are called.
TypeId OV_NetObjectType::membertype(DISPID, std::wstring_view, Access, std::span<OV_Expr* const>) {
    return TypeId::NetObject;
}

void OV_NetObjectType::qualifiertext(OV_WStrBuf& out) const { out.append(OV_NetTypeKeywords(*managed_)); }

void OV_NetObjectType::dump(OV_DumpWriter& writer) {
    OV_ObjectType::dump(writer);
    writer.field(L"nettypename").append(name_);
}

// Delegates

bool OV_DelegateObjectType::ispublic() const { return delegateblock_.ispublic(); }

OV_* OV_DelegateObjectType::findmember(std::wstring_view name) {
    return OV_SameName(name, OV_DelegateHandlerBlock::kInvokeName) ? &delegateblock_ : nullptr;
}

bool OV_DelegateObjectType::isa(TypeId other) {
    OV_Type* type = other.definedtype();
    const OV_DelegateObjectType* delegate = type ? type->delegateinfo() : nullptr;
    return delegate && OV_SignaturesMatch(delegateblock_, delegate->delegateblock_);
}

TypeId OV_DelegateObjectType::membertype(DISPID, std::wstring_view, Access, std::span<OV_Expr* const>) {
    return delegateblock_.gettype();
}
