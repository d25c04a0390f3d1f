#include "engine/core/type_registry.h"

#include "engine/core/errors.h"
#include "engine/core/exec_context.h"
#include "engine/links/net_link.h"
#include "engine/types/type_table.h"

namespace {

// The kinds with this bit are the managed helper's, and their detail is its number for the type.
constexpr unsigned kManagedKindBit = 0x80;

} // namespace

TypeRegistry::TypeRegistry(OV_CodeImp& owner) : owner_(owner), types_(std::make_unique<TypeTable>()) {}

TypeRegistry::~TypeRegistry() = default;

bool TypeRegistry::growtypemap() const { return types_->hasroom(); }

void TypeRegistry::addtype(OV_Type& type) { types_->add(type); }

void TypeRegistry::removetype(OV_Type& type) { types_->remove(type); }

OV_Type* TypeRegistry::findtypebyguid(const GUID& guid) const { return types_->findbyguid(guid); }

OV_Type* TypeRegistry::typefromid(TypeId id) {
    const bool managed = static_cast<unsigned>(id.kind()) & kManagedKindBit;
    return managed ? OV_NetTypeFromId(owner_, id) : types_->at(id.detail());
}

TypeId TypeRegistry::constructtype(TypeId base, DISPID member, std::wstring_view name, Access access,
                                   std::span<OV_Expr* const> arguments) {
    if (OV_Context(owner_).isnet() && !base.iscomobject() && !base.isrecord() && !base.isenum())
        return base == TypeId::NetObject ? base : OV_NetMemberType(owner_, base, member, name, access, arguments);
    if (OV_Type* type = typefromid(base)) return type->membertype(member, name, access, arguments);
    OV_RaiseError(Error::TypeMismatch);
    return {};
}
