// Choosing the types of a library that scripts are to see: all of them, or those that can be reached from one object.
#include "engine/exec/core/code_imp.h"
#include "engine/links/library_link.h"
#include "engine/links/typelib_link.h"
#include "interop/typelib/member_binding.h"
#include "ovb/automation.h"

#include <deque>

using namespace ExtensionFlag;

namespace {

// Nothing for a type that scripts cannot use.
std::optional<ImportedType> OV_TypeImportName(ITypeInfo* info) {
    const TypeAttr attributes(info);
    std::wstring name = OV_TypeInfoMemberName(info, MEMBERID_NIL);
    // The name is that of the type itself, also for an alias. A leading underscore keeps a type
    // from scripts.
    if (!attributes || name.empty() || name.starts_with(L'_')) return {};

    ExtTypeKind kind = ExtTypeKind::Object;
    switch (attributes->typekind) {
    case TKIND_MODULE:
    case TKIND_UNION: return {};
    case TKIND_ENUM: kind = ExtTypeKind::Enum; break;
    case TKIND_RECORD: kind = ExtTypeKind::Record; break;
    case TKIND_COCLASS:
        // The members of a coclass are read through this same call in YieldedTypes(), so one
        // without a result has nothing to offer.
        if (!OV_AliasDispatchType(info)) return {};
        break;
    case TKIND_ALIAS: {
        TypeId base;
        const TypeAttr target(OV_ResolveAlias(info, &base).get());
        const bool isRecord = target && target->typekind == TKIND_RECORD;
        // An alias of a record is a record, whatever `base` says. Otherwise `base`, which the call
        // above may set, decides between Alias and Enum.
        kind = isRecord ? ExtTypeKind::Record : base ? ExtTypeKind::Alias : ExtTypeKind::Enum;
        break;
    }
    default: break;
    }
    return ImportedType{std::move(name), info, kind};
}

// The default member stays visible though flagged hidden, but not when it is restricted.
bool OV_FuncIsHidden(const FUNCDESC& function) {
    return (function.wFuncFlags & FUNCFLAG_FRESTRICTED) ||
           ((function.wFuncFlags & FUNCFLAG_FHIDDEN) && function.memid != DISPID_VALUE);
}

// Unlike for functions, the restricted flag plays no part here.
bool OV_VarIsHidden(const VARDESC& variable) {
    return (variable.wVarFlags & VARFLAG_FHIDDEN) && variable.memid != DISPID_VALUE;
}

// The library's types that the members of `type` yield.
std::vector<ComPtr<ITypeInfo>> YieldedTypes(ITypeInfo* type) {
    const ComPtr<ITypeInfo> dispatch = OV_AliasDispatchType(type);
    const TypeAttr attributes(dispatch.get());
    if (!attributes) return {};

    std::vector<ComPtr<ITypeInfo>> yielded;
    // Strips any depth of pointers, so that an interface returned through one or more of them is
    // found. Arrays are not opened: their element type is not noted.
    const auto note = [&](const TYPEDESC* description) {
        while (description && description->vt == VT_PTR) description = description->lptdesc;
        if (description && description->vt == VT_USERDEFINED) {
            // An hreftype has meaning only within the type description it came from, so `dispatch`
            // has to resolve it.
            yielded.push_back(OV_RefTypeInfo(dispatch.get(), description->hreftype));
        }
    };
    for (UINT i = 0; i < attributes->cFuncs; ++i) {
        const FuncDesc function(dispatch.get(), i);
        if (!function || OV_FuncIsHidden(*function)) continue;
        const CallShape shape(*function);
        // A member that assigns counts by the type it takes, others by their result. Types that
        // occur just as ordinary arguments are not noted.
        note(shape.assigned() ? shape.assigned() : shape.result);
    }
    for (UINT i = 0; i < attributes->cVars; ++i) {
        const VarDesc variable(dispatch.get(), i);
        if (variable && !OV_VarIsHidden(*variable)) note(&variable->elemdescVar.tdesc);
    }
    return yielded;
}

// Marks the types to import in one slot per type, and lists them at the end. takeAll() or start()
// does the marking, and types() comes after it. A library is scanned when one of its types is
// first looked up, so following references can bring in further libraries.
class Importer {
public:
    // With namesInterfaces_ set, scan() links no interface to a coclass, and takeAll() therefore
    // takes default interfaces beside their coclasses.
    Importer(const OV_CodeImp& unit, ExtensionFlags flags)
        : flags_(flags),
          namesInterfaces_((flags & kAllTypes) && !(flags & kEventsOnly) && unit.options.hideinterfaces != 1) {}

    void takeAll(ITypeLib& library) {
        // A default interface is left out, because its coclass is taken in its place.
        for (Slot& slot : scan(library).slots) slot.taken = !slot.coclass;
    }

    // False when the type belongs to no library.
    bool start(ITypeInfo& focus) {
        // Also scans the library of `focus`, which makes it the front one that takeAll() is given
        // below.
        Slot* slot = slotOf(&focus);
        if (!slot) return false;
        if (flags_ & kAllTypes) takeAll(*libraries_.front().library);
        // Has to follow takeAll(), which would otherwise take the type again. The `ignored` mark
        // keeps follow() from doing so when a member leads back here.
        slot->ignored = flags_ & kSkipOwnType;
        slot->taken = !slot->ignored;
        if (flags_ & kFollowReferences) follow(focus);
        return true;
    }

    std::vector<ImportedType> types() const {
        std::vector<ImportedType> types;
        for (const Scanned& library : libraries_) {
            for (const Slot& slot : library.slots) {
                // A taken type that scripts cannot use drops out only now, so follow() has still
                // gone through its members.
                if (auto type = slot.taken ? OV_TypeImportName(slot.info.get()) : std::nullopt) types.push_back(*type);
            }
        }
        return types;
    }

private:
    struct Slot {
        ComPtr<ITypeInfo> info;
        Slot* coclass = nullptr; // stands for this type, which is its default interface
        bool taken = false;
        bool ignored = false;
    };
    struct Scanned {
        ComPtr<ITypeLib> library;
        GUID guid;
        std::vector<Slot> slots{};
    };

    Scanned& scan(ITypeLib& library) {
        const GUID guid = OV_TypeLibGuid(&library);
        // Libraries are told apart by GUID, so two ITypeLib objects for the same one share their
        // slots.
        const auto known = std::ranges::find(libraries_, guid, &Scanned::guid);
        if (known != libraries_.end()) return *known;

        // Entered before the coclasses are looked at: slotOf() may scan another library that leads
        // back to this one, and the search above then ends the recursion.
        Scanned& scanned = libraries_.emplace_back(&library, guid);
        for (UINT i = 0; i < library.GetTypeInfoCount(); ++i)
            scanned.slots.push_back({OV_TypeLibTypeInfo(&library, i)});
        if (namesInterfaces_) return scanned;
        for (Slot& slot : scanned.slots) {
            Slot* standard = slotOf(OV_CoclassImplType(slot.info.get(), false).get());
            // The first coclass with this default interface stands for it; later ones change
            // nothing.
            if (standard && !standard->coclass) standard->coclass = &slot;
        }
        return scanned;
    }

    Slot* slotOf(ITypeInfo* info) {
        ComPtr<ITypeLib> library;
        UINT index = 0;
        if (!info || FAILED(info->GetContainingTypeLib(library.put(), &index)) || !library) return nullptr;
        // The index of a type in its library is also that of its slot, because scan() adds the
        // slots in that order.
        std::vector<Slot>& slots = scan(*library).slots;
        return index < slots.size() ? &slots[index] : nullptr;
    }

    void follow(ITypeInfo& focus) {
        // Breadth first. A slot is queued only when it changes to taken, so types that yield each
        // other do not loop. The raw pointers are kept alive by the slots.
        for (std::deque<ITypeInfo*> pending{&focus}; !pending.empty(); pending.pop_front()) {
            for (const ComPtr<ITypeInfo>& yielded : YieldedTypes(pending.front())) {
                Slot* slot = slotOf(yielded.get());
                if (!slot || slot->ignored) continue;
                // Takes the coclass instead of its default interface, so that the type appears
                // once.
                if (slot->coclass) slot = slot->coclass;
                if (!std::exchange(slot->taken, true)) pending.push_back(slot->info.get());
            }
        }
    }

    ExtensionFlags flags_;
    bool namesInterfaces_;
    // A deque, because scan() returns references and may add libraries while a caller further up
    // still holds one; a vector would move its elements.
    std::deque<Scanned> libraries_;
};

ComPtr<IDispatch> ApplicationObjectOf(IDispatch* host) {
    const DISPID member = OA_GetDispatchIDW(host, L"_AppObject_");
    return member == DISPID_UNKNOWN ? nullptr : ComPtr<IDispatch>::adopt(OA_InvokeDisp(host, member, nullptr, nullptr));
}

} // namespace

TypeImport OV_ImportTypeLib(OV_CodeImp& unit, ITypeLib& library, IDispatch* host, ExtensionFlags flags) {
    Importer importer(unit, flags);
    importer.takeAll(library);
    TypeImport imported{importer.types(), {}};

    // The host's own application object comes first, and without a name, like the coclasses
    // flagged as application objects below.
    if (const ComPtr<IDispatch> application = ApplicationObjectOf(host)) {
        imported.objects.push_back({{}, ComPtr<ITypeInfo>::adopt(OA_GetType(application.get())), application});
    }
    for (const ImportedType& type : imported.types) {
        // Used without a test for null, since OV_TypeImportName() has dropped types that have no
        // attributes.
        const TypeAttr attributes(type.info.get());
        if (attributes->typekind != TKIND_COCLASS) continue;
        if (attributes->wTypeFlags & TYPEFLAG_FPREDECLID) imported.objects.push_back({type.name, type.info});
        // A coclass with both flags gets two entries, one under its name and one without.
        if (attributes->wTypeFlags & TYPEFLAG_FAPPOBJECT) imported.objects.push_back({{}, type.info});
    }
    return imported;
}

TypeImport OV_ImportTypeOf(OV_CodeImp& unit, ITypeInfo& info, ExtensionFlags flags) {
    Importer importer(unit, flags);
    // A type outside any library has no slot and nothing to follow, so it can only be offered
    // alone, and not even that if its own type is to be skipped.
    if (importer.start(info)) return {importer.types(), {}};
    const auto alone = flags & kSkipOwnType ? std::nullopt : OV_TypeImportName(OV_AliasDispatchType(&info).get());
    return alone ? TypeImport{{*alone}, {}} : TypeImport{};
}
