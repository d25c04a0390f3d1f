/*
 * Presents one type library description as an engine type and answers from it what the type is,
 * what it can be assigned to and which members and constants it has. The constructor reads the
 * description once, through readtypeinfo, which settles the kind, the GUIDs, the interface lists
 * and the link to a partner type. Members are loaded by name on demand into the cache that
 * addmember fills, and constants are read together at the first lookup. Partner types hold plain
 * pointers to each other, so the destructor has to clear the far end.
 */
#include "engine/types/ext_object_type.h"

#include "base/excep_info.h"
#include "base/type_desc.h"
#include "engine/core/dump_writer.h"
#include "engine/core/exec_context.h"
#include "engine/core/type_registry.h"
#include "engine/core/modules/macrosite.h"
#include "engine/links/typelib_link.h"
#include "engine/types/constant_cache.h"
#include "engine/types/native/ext_block.h"
#include "engine/types/record_type.h"
#include "engine/types/type_table.h"

namespace {

bool Contains(const std::vector<GUID>& guids, const GUID& guid) {
    return std::find(guids.begin(), guids.end(), guid) != guids.end();
}

// An empty name, or one that ends in a dot, an exclamation mark or a space, names no type yet:
// "Lib." is a placeholder, "Lib.Item" is not.
bool IsPlaceholderName(std::wstring_view name) {
    return name.empty() || std::wstring_view(L".! ").find(name.back()) != std::wstring_view::npos;
}

// Null when there is no description or it offers no binder, so callers must accept null even after
// binding was switched on.
ComPtr<ITypeComp> BinderOf(const ComPtr<ITypeInfo>& info) {
    ComPtr<ITypeComp> binder;
    if (info) info->GetTypeComp(binder.put());
    return binder;
}

void DumpGuids(OV_DumpWriter& parent, std::wstring_view heading, const std::vector<GUID>& guids) {
    OV_DumpWriter section(parent, heading);
    if (guids.empty()) section.field(L"name").append(L"(none)");
    for (const GUID& guid : guids) section.field(L"guid").appendguid(guid);
}

} // namespace

// Switches type binding on for a while, if it is off.
class OV_ExtObjectType::Binding {
public:
    // Only a guard that found both binders off switches them off again. A nested guard, or one
    // used after settypecomp(true), therefore leaves the binders in place for the outer user.
    explicit Binding(OV_ExtObjectType& type) : type_(type), wasOff_(!type.defaultcomp_ && !type.dualcomp_) {
        if (wasOff_) type_.settypecomp(true);
    }
    Binding(const Binding&) = delete;
    ~Binding() {
        if (wasOff_) type_.settypecomp(false);
    }

private:
    OV_ExtObjectType& type_;
    bool wasOff_;
};

OV_Type* NewExtType(OV_CodeImp& unit, std::wstring_view name, OV_Macrosite* site, ITypeInfo* info, ExtTypeFlags flags,
                    ExtTypeKind kind) {
    // Room in the table is made before anything is constructed, so a full table leaves no
    // half-registered type behind.
    if (!OV_Types(unit).growtypemap()) return nullptr;
    if (kind == ExtTypeKind::Record) return new OV_ExtRecDefType(unit, name, site, info);
    return new OV_ExtObjectType(unit, name, site, info, flags, kind);
}

OV_ExtObjectType::OV_ExtObjectType(OV_CodeImp& unit, std::wstring_view name, OV_Macrosite* site, ITypeInfo* info,
                                   ExtTypeFlags flags, ExtTypeKind kind)
    : OV_ObjectType(unit, GUID_NULL), name_(name), site_(site), info_(info), flags_(flags), kind_(kind),
      resolved_(!IsPlaceholderName(name)) {
    // A placeholder name skips both branches and keeps GUID_NULL. A real name without a
    // description passes as plain IDispatch.
    if (resolved_ && info)
        readtypeinfo(unit);
    else if (resolved_)
        setguids(IID_IDispatch, IID_IDispatch);
    OV_Types(unit).types().librarytypes().append(this);
}

// Either partner may go first, so each clears the pointer that the other holds to it. The library
// list is left alone once the unit is gone.
OV_ExtObjectType::~OV_ExtObjectType() {
    if (coclasstype_) coclasstype_->defaulttype_ = nullptr;
    if (defaulttype_) defaulttype_->coclasstype_ = nullptr;
    if (codeimp()) OV_Types(*codeimp()).types().librarytypes().remove(this);
}

// The order matters: the GUID of the description as given is taken before an alias is followed,
// because info_ is then replaced by the target and the alias's own GUID could no longer be read
// from it.
void OV_ExtObjectType::readtypeinfo(OV_CodeImp& unit) {
    const GUID actual = OV_TypeInfoGuid(info_.get());
    TypeId aliased;
    if (ComPtr<ITypeInfo> target = OV_ResolveAlias(info_.get(), &aliased)) info_ = std::move(target);
    if (aliased) {
        kind_ = ExtTypeKind::Alias;
        aliastype_ = aliased;
    }

    defaulttypeinfo_ = OV_AliasDispatchType(info_.get());
    if (defaulttypeinfo_ && OV_Context(unit).options.earlybinding != EarlyBinding::Off)
        dualtypeinfo_ = OV_DualInterfacePart(defaulttypeinfo_.get());
    // The default member is loaded at its first use, and only if there is a dual part to load it
    // from. With early binding off there is none.
    memberspending_ = static_cast<bool>(dualtypeinfo_);

    // Equal GUIDs mean that the description is itself the interface. If it carries GUID A and its
    // default interface GUID B, `declared` is B, `actual` is A, and the type is linked as the
    // coclass side.
    const GUID declared = OV_TypeInfoGuid(defaulttypeinfo_ ? defaulttypeinfo_.get() : info_.get());
    link(OV_Types(unit).findtypebyguid(declared), declared == actual);
    // An alias of an interface that no type stands for yet is imported without knowing its target; it is an object
    // type all the same, not an enum.
    if (kind_ == ExtTypeKind::Enum) {
        const TypeAttr target(info_.get());
        if (target && target->typekind != TKIND_ENUM) kind_ = ExtTypeKind::Object;
    }
    setguids(declared, actual);
    implements_ = OV_CoclassInterfaces(info_.get());
    if (defaulttypeinfo_) ancestors_ = OV_InterfaceAncestors(defaulttypeinfo_.get());
}

// `namesake` is an earlier type with the same default interface.
void OV_ExtObjectType::link(OV_Type* namesake, bool isInterface) {
    OV_ExtObjectType* other = namesake ? namesake->asexttype() : nullptr;
    // Only a library type with a different name can be a partner; the same name again is taken for
    // the same type and gets no link.
    if (!other || !other->gettype().iscomclass() || OV_SameName(other->name_, name_)) return;
    if (isInterface) {
        // The first pairing stays. This runs during construction, so this type's own partner
        // pointers are still null and only the other side needs the test.
        if (other->defaulttype_) return;
        coclasstype_ = other;
        other->defaulttype_ = this;
    } else if (kind_ == ExtTypeKind::Enum) {
        // From here on gettype() answers with the other type's id, so the two compare as one type.
        kind_ = ExtTypeKind::Alias;
        aliastype_ = other->gettype();
    } else if (!other->coclasstype_) {
        defaulttype_ = other;
        other->coclasstype_ = this;
    }
}

TypeId OV_ExtObjectType::gettype() const {
    if (kind_ == ExtTypeKind::Alias) return aliastype_;
    return {isenum() ? TypeKind::Enum : TypeKind::Object, static_cast<std::uint32_t>(typeindex())};
}

// Not before it is asked for: the type that the default member names may be registered after this one.
TypeId OV_ExtObjectType::classtype() const {
    // This fallback is not stored in classtype_, unlike the looked-up type, which is kept for
    // later calls.
    if (!defaulttypeinfo_ || !codeimp()) return gettype();
    if (!classtype_) classtype_ = OV_DefaultMemberType(*codeimp(), site(), defaulttypeinfo_.get());
    return *classtype_;
}

// Creation

bool OV_ExtObjectType::iscreatable() { return info_ && OV_IsCreatable(info_.get()); }

ComPtr<IDispatch> OV_ExtObjectType::create() {
    const ComPtr<IDispatch> object = iscreatable() ? OV_CreateFromTypeInfo(info_.get()).as<IDispatch>() : nullptr;
    if (!object || !sourcedispatch_) return object;

    // The hook gets the new object as its only argument. If the call fails, the object is dropped
    // and the caller gets null, just as when creation itself fails.
    Variant argument(object.get());
    DISPPARAMS arguments{&argument, nullptr, 1, 0};
    ExcepInfo exception;
    const HRESULT result = sourcedispatch_->Invoke(sourcedispid_, IID_NULL, kEnglishUS, DISPATCH_METHOD, &arguments,
                                                   nullptr, &exception, nullptr);
    return SUCCEEDED(result) ? object : nullptr;
}

bool OV_ExtObjectType::setsource(IDispatch* hook, DISPID member) {
    // A type that cannot be created never reaches the hook call in create(), so the hook is
    // refused and the previous one stays.
    if (!iscreatable()) return false;
    sourcedispatch_ = hook;
    sourcedispid_ = member;
    return true;
}

// Type tests

bool OV_ExtObjectType::isguid(const GUID& guid) const { return guid == typeguid() || Contains(implements_, guid); }

bool OV_ExtObjectType::hasancestorguid(const GUID& guid) const { return Contains(ancestors_, guid); }

// An interface also counts as everything its coclass is. If the coclass implements interface C, a
// type linked to it through coclasstype_ answers true for C, although its own lists lack it.
bool OV_ExtObjectType::isaguid(const GUID& guid) const {
    return isguid(guid) || hasancestorguid(guid) || (coclasstype_ && coclasstype_->isaguid(guid));
}

// The test passes in either direction, so a base interface is accepted for a derived one as well
// as the reverse. Two types fail it only if neither knows the other's GUID.
bool OV_ExtObjectType::isa(TypeId other) {
    const OV_Type* type = other.definedtype();
    return type && (isaguid(type->typeguid()) || type->isaguid(typeguid()));
}

bool OV_ExtObjectType::addimplements(TypeId other) {
    const OV_Type* type = other.iscomobject() ? other.definedtype() : nullptr;
    // The GUID joins those read from the library, so isguid() and the tests built on it accept the
    // added interface from now on.
    if (type) implements_.push_back(type->typeguid());
    return type != nullptr;
}

// Members

void OV_ExtObjectType::settypecomp(bool on) {
    defaultcomp_ = on ? BinderOf(defaulttypeinfo_) : nullptr;
    dualcomp_ = on ? BinderOf(dualtypeinfo_) : nullptr;
}

void OV_ExtObjectType::addmember(OV_Block* member) {
    blocks_.emplace_back(member);
    members_.add(member);
    // The isextmember() test must come first, since the cast is valid only for an OV_ExtBlock.
    if (!member->isextmember() || !static_cast<OV_ExtBlock*>(member)->isdefault()) return;
    // Only a default that needs no index can stand for the object's value. A default getter with
    // one argument is not kept here, so getdefault() goes on to the base class. A Let has one
    // argument even without an index: the assigned value.
    if (member->hasresult() && member->argcount() == 0) defaultget_ = member;
    if (member->invokekind() == InvokeKind::PropertyLet && member->argcount() == 1) defaultlet_ = member;
}

OV_* OV_ExtObjectType::findmember(std::wstring_view name) {
    if (!dualtypeinfo_ || !codeimp()) return nullptr;
    // A known entry without an object is a remembered miss, so a name that the library lacks is
    // searched for only once.
    if (const NameCache::Entry cached = members_.find(name); cached.known) return cached.object;

    const Binding binding(*this);
    OV_LoadTypeMember(*codeimp(), *this, site(), name);
    OV_* member = members_.find(name).object;
    if (!member) members_.addmiss(name);
    return member;
}

TypeId OV_ExtObjectType::membertype(DISPID member, std::wstring_view name, Access access,
                                    std::span<OV_Expr* const> arguments) {
    // Must come before the call below, which passes defaultcomp_ as it stands at that moment.
    const Binding binding(*this);
    return OV_CheckTypedCall(*codeimp(), site(), defaulttypeinfo_.get(), defaultcomp_.get(), member, name, access,
                             arguments, gettype());
}

void OV_ExtObjectType::loadpendingdefault() {
    // The flag is cleared before loading, so the attempt is made once even if it finds nothing,
    // and a call that comes back here meanwhile returns at once.
    if (!std::exchange(memberspending_, false) || !codeimp()) return;
    const Binding binding(*this);
    OV_LoadTypeMember(*codeimp(), *this, site(), {});
}

void OV_ExtObjectType::getdefault(OV_CodeImp& unit, IDispatch* object, bool inProcess, VARIANT& result) {
    loadpendingdefault();
    if (defaultget_) return defaultget_->getdefault(unit, object, inProcess, result);
    OV_ObjectType::getdefault(unit, object, inProcess, result);
}

void OV_ExtObjectType::letdefault(OV_CodeImp& unit, IDispatch** slot, bool inProcess, const VARIANT& value) {
    loadpendingdefault();
    if (defaultlet_) return defaultlet_->letdefault(unit, slot, inProcess, value);
    OV_ObjectType::letdefault(unit, slot, inProcess, value);
}

// An enumeration's constants

void OV_ExtObjectType::loadconstants() {
    if (constants_) return;
    // The cache exists before anything is read, so a description without readable attributes
    // leaves it empty and is not read again.
    constants_ = std::make_unique<ConstantCache>();
    const TypeAttr attributes(info_.get());
    for (UINT i = 0; attributes && i < attributes->cVars; ++i) {
        const VarDesc variable(info_.get(), i);
        // lpvarValue shares its storage with oInst in VARDESC and is a pointer only for VAR_CONST,
        // so other kinds must be skipped before it is followed.
        if (!variable || variable->varkind != VAR_CONST) continue;
        Bstr name;
        info_->GetDocumentation(variable->memid, name.put(), nullptr, nullptr, nullptr);
        if (!name.empty()) constants_->add(name.view(), *variable->lpvarValue);
    }
}

OV_* OV_ExtObjectType::findconst(std::wstring_view name) {
    if (!isenum()) return nullptr;
    loadconstants();
    if (OV_* constant = constants_->find(name)) return constant;
    // Libraries often prefix constants with the enumeration's name. In an enumeration Color, a
    // search for Red tries "Red" first and then "Color_Red".
    return constants_->find(OV_WStr::concat(name_, L"_", name));
}

// Text

void OV_ExtObjectType::qualifiertext(OV_WStrBuf& out) const {
    out.appendterm(name_, L' ').append(OV_TypeInfoQualifiedName(info_.get()));
}

void OV_ExtObjectType::dump(OV_DumpWriter& writer) {
    OV_ObjectType::dump(writer);
    writer.field(L"coclasstype.id").appendname(coclasstype_, L"(none)");
    writer.field(L"defaulttype.id").appendname(defaulttype_, L"(none)");
    DumpGuids(writer, L"Ancestors", ancestors_);
    DumpGuids(writer, L"Implements", implements_);
}
