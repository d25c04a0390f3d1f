#include "engine/exec/extensions/def_ext.h"

#include "engine/core/dump_writer.h"
#include "engine/core/errors.h"
#include "engine/exec/core/code_imp.h"
#include "engine/exec/extensions/extension_registry.h"
#include "engine/exec/extensions/net_names.h"
#include "engine/core/modules/macroobject.h"
#include "engine/core/modules/macrosite.h"
#include "engine/links/net_link.h"
#include "engine/links/typelib_link.h"
#include "engine/types/native/ext_block.h"
#include "engine/values/stack_helpers.h"
#include "ovb/automation.h"

namespace {

// The members of a .NET object are called by name; this only says that there is one.
constexpr DISPID kNetMember = 1;

// A script engine describes the members that its object has at this moment, and can add more at any time.
bool IsVolatile(ITypeInfo* info) { return OV_SameName(OV_TypeInfoMemberName(info, MEMBERID_NIL), L"VBScriptTypeInfo"); }

} // namespace

OV_DefExt::OV_DefExt(OV_CodeImp& unit, OV_Project* owner, OV_Macrosite* site, const ExtensionDefinition& definition)
    : OV_Ext(unit, owner, site, definition.boundmodule), prefix_(definition.prefix), isobject_(definition.isobject),
      scanmode_(definition.scanmode), nettype_(definition.nettype), tinfo_(definition.typeinfo) {
    if (definition.box) {
        setbox(definition.box);
        return;
    }
    readtypeinfo(definition.object);
    setdisp(definition.object);
}

OV_DefExt::~OV_DefExt() { members_.deleteall(); }

void OV_DefExt::readtypeinfo(IDispatch* object) {
    if (!tinfo_) {
        tinfodisp_ = ComPtr<ITypeInfo>::adopt(OA_GetType(object));
    } else if (!IsVolatile(tinfo_.get())) {
        tinfodisp_ = OV_AliasDispatchType(tinfo_.get());
    }
    if (!tinfodisp_) return;

    // Hand-written objects often answer to IDispatch alone, whatever their type information says.
    const GUID described = OV_TypeInfoGuid(tinfodisp_.get());
    if (object && !QueryAs<IUnknown>(object, described)) return;
    interfaceid_ = described;
    if (codeimp().options.earlybinding == EarlyBinding::Off) return;
    tinfodual_ = OV_DualInterfacePart(tinfodisp_.get());
    defaultpending_ = tinfodual_ && !codeimp().isnet();
}

ComPtr<OV_DefExt> OV_DefExt::clone() {
    auto copy = ComPtr<OV_DefExt>::adopt(
        new OV_DefExt(codeimp(), owner(), site(),
                      {prefix_, isobject_, scanmode_, disp(), tinfo_.get(), themacro(), box(), nettype_}));
    copy->original_ = this;
    return copy;
}

ITypeInfo* OV_DefExt::coclass() {
    if (!coclasstinfo_) coclasstinfo_ = OV_CoclassOf(typeinfo());
    return coclasstinfo_.get();
}

void OV_DefExt::setdisp(IDispatch* object) {
    OV_Ext::setdisp(object);
    inprocess_ = tinfodual_ && disp() && OV_IsInProcessObject(disp());
}

void OV_DefExt::bindcomp(bool bind) {
    compdisp_ = bind ? ComPtr<ITypeComp>::adopt(OA_GetComp(tinfodisp_.get())) : nullptr;
    compdual_ = bind ? ComPtr<ITypeComp>::adopt(OA_GetComp(tinfodual_.get())) : nullptr;
}

// Names

std::optional<std::wstring_view> OV_DefExt::membername(std::wstring_view name, bool afterDot) const {
    if (isunlisted() || (isobject_ && !afterDot)) return {};
    if (!isobject_) {
        if (!OV_StartsWithNoCase(name, prefix_)) return {};
        name.remove_prefix(prefix_.size());
    }
    return name.empty() ? std::nullopt : std::optional(name);
}

ExtensionName OV_DefExt::resolvemember(std::wstring_view member) {
    if (isnet()) return isobject_ ? ExtensionName{this, kNetMember} : ExtensionName{};
    const std::wstring name(member);
    DISPID id = DISPID_UNKNOWN;
    if (!getidsofnames(std::array{name.c_str()}, &id) || id == DISPID_UNKNOWN) return {};
    return {this, id, findmember(member)};
}

ExtensionName OV_DefExt::resolve(std::wstring_view name, bool afterDot) {
    if (isobject_ && !afterDot && !name.empty() && OV_SameName(name, prefix_)) return {this, kObjectItself};
    const auto member = membername(name, afterDot);
    return member ? resolvemember(*member) : ExtensionName{};
}

ExtensionName OV_DefExt::resolvecached(std::wstring_view name, bool afterDot) {
    const auto member = membername(name, afterDot);
    // A module can be unloaded, so its symbols are never remembered.
    if (!member || themacro()) return resolve(name, afterDot);
    if (isnet() && !isobject_) fillnetmembers();
    if (const OV_DefMember* known = members_.find(*member)) return {this, known->dispid, known->block};
    const ExtensionName found = resolvemember(*member);
    if (found.entity) members_.append(new OV_DefMember(*member, found.dispid, found.member));
    return found;
}

ExtensionName OV_DefExt::lookup(std::wstring_view name, bool afterDot) {
    return codeimp().options.extensioncache || isnet() ? resolvecached(name, afterDot) : resolve(name, afterDot);
}

bool OV_DefExt::getidsofnames(std::span<const wchar_t* const> names, DISPID* ids) {
    return iscreatable() ? OV_TypeInfoGetIDsOfNames(tinfodisp_.get(), names, ids)
                         : OV_DispGetIDsOfNames(disp(), names, ids);
}

TypeId OV_DefExt::membertype(DISPID member, std::wstring_view name, Access access,
                             std::span<OV_Expr* const> arguments) {
    if (!isnet()) {
        return OV_CheckTypedCall(codeimp(), site(), tinfodisp_.get(), compdisp_.get(), member, name, access, arguments,
                                 TypeId::Object);
    }
    return nettype_ ? OV_NetMemberType(codeimp(), nettype_, member, name, access, arguments) : TypeId::NetObject;
}

OV_* OV_DefExt::findmember(std::wstring_view name) {
    if (themacro()) return themacro()->findmember(name);
    if (!tinfodual_) return nullptr;
    if (const NameCache::Entry entry = blockindex_.find(name); entry.known) return entry.object;
    OV_LoadTypeMember(codeimp(), *this, site(), name);
    OV_* block = blockindex_.find(name).object;
    if (!block) blockindex_.addmiss(name);
    return block;
}

void OV_DefExt::addmember(OV_Block* member) {
    blocks_.emplace_back(member);
    blockindex_.add(member);
    if (static_cast<OV_ExtBlock*>(member)->isdefault()) {
        if (member->hasresult() && member->argcount() == 0) defaultget_ = member;
        if (member->invokekind() == InvokeKind::PropertyLet && member->argcount() == 1) defaultlet_ = member;
    } else if (codeimp().trace.scopes()) {
        OV_WStrBuf line;
        text(line.append(L"*EarlyBinding["));
        member->text(line.append(inprocess_ ? L"/InProcess]" : L"/OutOfProcess]"));
        codeimp().debugtrace(TraceLine::Detail, line);
    }
}

// The object

void OV_DefExt::createobject() {
    setdisp(OV_CreateFromTypeInfo(coclass()).as<IDispatch>().get());
    if (!disp()) OV_RaiseError(Error::CannotCreateObject);
}

OV_Ext& OV_DefExt::currentcopy() {
    const OV_Macro* module = site() ? site()->getmacro() : nullptr;
    const OV_Macroobject* instance = module ? codeimp().instancefor(*module) : nullptr;
    OV_Ext* copy = instance ? instance->exts.copyof(*this) : nullptr;
    return copy ? *copy : *this;
}

IDispatch* OV_DefExt::currentobject() {
    if (!iscreatable()) return currentcopy().disp();
    if (!disp()) createobject();
    return disp();
}

_Box* OV_DefExt::currentbox() { return currentcopy().box(); }

void OV_DefExt::releaseobject() {
    if (iscreatable()) setdisp(nullptr);
}

bool OV_DefExt::start(OV_CodeImp& unit) {
    if (isnet()) {
        OV_PushBoxed(unit, currentbox());
    } else {
        OV_PushObject(unit, currentobject());
    }
    return true;
}

void OV_DefExt::loaddefaultmember() {
    if (std::exchange(defaultpending_, false)) OV_LoadTypeMember(codeimp(), *this, site(), {});
}

void OV_DefExt::getdefault(OV_CodeImp& unit, IDispatch* object, bool inProcess, VARIANT& result) {
    loaddefaultmember();
    if (!defaultget_) return OV_::getdefault(unit, object, inProcess, result);
    defaultget_->getdefault(unit, object, inprocess_, result);
}

void OV_DefExt::letdefault(OV_CodeImp& unit, IDispatch** slot, bool inProcess, const VARIANT& value) {
    loaddefaultmember();
    if (!defaultlet_) return OV_::letdefault(unit, slot, inProcess, value);
    defaultlet_->letdefault(unit, slot, inprocess_, value);
}

// Texts

std::wstring OV_DefExt::netmembers() const {
    if (!nettype_) return {};
    _NetContext* context = OV_HolderFor(codeimp(), site()).registry().netcontext();
    return OV_NetContextNetNames(context, NetNames::kMembers, OV_NetTypeName(nettype_), {});
}

void OV_DefExt::fillnetmembers() {
    if (std::exchange(netmembersfilled_, true)) return;
    constexpr std::wstring_view kLineEnd = L"\r\n";
    constexpr std::size_t kCategoryLength = 2;
    const std::wstring list = netmembers();
    for (std::size_t start = 0, end; (end = list.find(kLineEnd, start)) != list.npos; start = end + kLineEnd.size()) {
        if (end - start <= kCategoryLength) continue;
        const auto name = std::wstring_view(list).substr(start, end - start - kCategoryLength);
        if (!members_.find(name)) members_.append(new OV_DefMember(name, kNetMember, nullptr));
    }
}

void OV_DefExt::netnames(OV_WStrBuf& out, std::uint32_t kind) {
    if (!isnet()) return;
    if (isobject_) {
        out.append(prefix_).append(L" B\r\n");
    } else if (kind == NetNames::kMembers) {
        out.append(netmembers());
    }
}

void OV_DefExt::appendnames(OV_WStrBuf& out) const {
    if (isunlisted()) return;
    if (isobject_) out.appendterm(prefix_, L' ');
    // The members of OVB are the built-in routines, which an editor knows already.
    if (prefix_ != L"OVB") OV_AppendDispatchNames(out, tinfodisp_.get(), isobject_ ? L"." : prefix_.c_str());
}

void OV_DefExt::text(OV_WStrBuf& out) const { out.append(prefix_).append(isobject_ ? L"." : L""); }

void OV_DefExt::dump(OV_DumpWriter& writer) {
    OV_DumpWriter section(writer, L"DefExt");
    dumpfields(section);
    section.field(L"prefix").append(prefix_);
    section.field(L"object").appendnumber(isobject_);
    section.field(L"scanmode").appendnumber(static_cast<std::int32_t>(scanmode_));
    section.field(L"tinfo").appendtypeinforef(tinfo_.get());
    section.field(L"coclasstinfo").appendtypeinforef(coclass());
    section.field(L"tinfodisp").appendtypeinforef(tinfodisp_.get());
    section.field(L"tinfodual").appendtypeinforef(tinfodual_.get());
    section.field(L"inprocess").appendnumber(inprocess_);
    section.field(L"initialized").appendnumber(netmembersfilled_);
    section.field(L"defaultpropertyblockinfo").appendnumber(defaultpending_);
    section.field(L"defaultpropertygetblock.id").appendname(defaultget_, L"(none)");
    section.field(L"defaultpropertyletblock.id").appendname(defaultlet_, L"(none)");
}

// What expressions, which know an extension only as a symbol, ask of it

ComPtr<IDispatch> OV_ExtensionObject(OV_CodeImp&, OV_& extension) {
    return static_cast<OV_DefExt&>(extension).currentobject();
}

ComPtr<_Box> OV_ExtensionBox(OV_CodeImp&, OV_& extension) { return static_cast<OV_DefExt&>(extension).currentbox(); }

bool OV_ExtensionIsObject(const OV_& extension) { return static_cast<const OV_DefExt&>(extension).isobject(); }

OV_Macro* OV_ExtensionModule(const OV_& extension) { return static_cast<const OV_DefExt&>(extension).themacro(); }

bool OV_ExtensionIdsOfNames(OV_& extension, std::span<const wchar_t* const> names, DISPID* ids) {
    return static_cast<OV_DefExt&>(extension).getidsofnames(names, ids);
}

TypeId OV_ExtensionMemberType(OV_& extension, DISPID member, std::wstring_view name, Access access,
                              std::span<OV_Expr* const> arguments) {
    return static_cast<OV_DefExt&>(extension).membertype(member, name, access, arguments);
}
