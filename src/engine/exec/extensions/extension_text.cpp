// The language in which a host, or a '#Reference line, adds an extension:
//
//     ["$"] ["'#Reference "] ( <project>                              another project of the unit
//                            | "#" [<assembly>] ["Path=" <file>]      a .NET assembly
//                            | ["!"] "{" <reference>                  a type library
//                            | "^" <type> "." <member>                a hook that hears of every New
//                            | "!" <type> "|" <type>                  the first implements the second
//                            | "(" <coclass> "{" <reference> ")" <name>
//                            | "(" <interface> ")" <name>
//                            | [<one of % * + - . = ~>] <name> )
//     <name> = [<handler prefix> ":"] [<word>] ["."]
#include "engine/core/trace.h"
#include "engine/exec/core/code_imp.h"
#include "engine/exec/extensions/extension_registry.h"
#include "engine/exec/extensions/extension_trace.h"
#include "engine/exec/extensions/reference_lines.h"
#include "engine/core/modules/macroobject.h"
#include "engine/core/modules/macrosite.h"
#include "engine/core/modules/project.h"
#include "engine/core/modules/project_scope.h"
#include "engine/links/host_link.h"
#include "engine/links/library_link.h"
#include "engine/links/net_link.h"
#include "engine/links/typelib_link.h"
#include "ovb/automation.h"

using namespace ExtensionFlag;

namespace {

constexpr auto npos = std::wstring_view::npos;

constexpr ExtensionFlags kDefaultForm = kNamedObject | kImportTypes | kConstants | kFollowReferences | kSkipOwnType;
constexpr std::pair<wchar_t, ExtensionFlags> kForms[] = {
    {L'%', kNamedObject},
    {L'*', kImportTypes | kConstants | kAllTypes | kSkipOwnType},
    {L'+', kNamedObject | kImportTypes | kConstants | kAllTypes},
    {L'-', kNamedObject},
    {L'.', kNamedObject | kImportTypes},
    {L'=', kNamedObject | kImportTypes | kConstants | kFollowReferences},
    {L'~', kImportTypes},
};

bool Take(std::wstring_view& text, std::wstring_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

bool References(const OV_Project& from, const OV_Project& to) {
    return &from == &to || std::ranges::any_of(from.referencedprojects(),
                                               [&](const OV_Project* next) { return References(*next, to); });
}

// "name>" makes the project when there is none yet, so that it can be loaded together with the one that needs it.
bool AddProjectReference(OV_Project& project, std::wstring_view name, ExtensionFlags flags) {
    OV_CodeImp& unit = project.codeimp();
    const ComPtr<OV_Project> other =
        name.find(L'>') != npos ? ComPtr(ProjectScope::select(unit, name).project()) : ComPtr(unit.findproject(name));
    if (!other || other->isdefault() || References(*other, project)) return false;
    project.registry().add(*ComPtr<OV_Ext>::adopt(new OV_ProjectExt(project, *other, flags & kUser)), flags & kUser);
    return true;
}

// "Name_*" and "Name_Event" say which events open their code in an editor while they have no handler.
struct HandlerPrefix {
    std::wstring_view name;
    DISPID mode = kSinkDispatchOnly;
};

HandlerPrefix SplitHandlerPrefix(std::wstring_view text, ITypeInfo* source) {
    const std::size_t cut = text.rfind(L'_');
    if (cut == npos) return {text};
    const std::wstring event(text.substr(cut + 1));
    DISPID mode = kSinkOpensAnyEvent;
    if (event != L"*" && !OV_TypeInfoGetIDsOfNames(source, std::array{event.c_str()}, &mode)) return {text};
    return {text.substr(0, cut), mode};
}

class ExtensionText {
public:
    ExtensionText(OV_CodeImp& unit, OV_Macrosite* site, const OV_TraceScope& trace, std::wstring_view text,
                  IDispatch* object, ExtensionFlags origin, bool withEvents)
        : unit_(unit), site_(site), holder_(OV_HolderFor(unit, site)), trace_(trace), text_(text), object_(object),
          box_(object ? OV_QueryBox(object) : nullptr), newInstance_(unit.extensions.newmacroobject), origin_(origin),
          withEvents_(withEvents) {}

    bool add() {
        if (Take(text_, L"#")) return addAssembly();
        if (!isAllowed()) return false;
        if (Take(text_, L"^")) return setCreationHook();
        if (text_.starts_with(L"!{")) {
            text_.remove_prefix(1);
            origin_ |= kEventsOnly;
        }
        if (!withEvents_) {
            if (Take(text_, L"!")) return addImplements();
            if (text_.starts_with(L'{')) return addLibrary(OV_ParseTypeLibReference(object_.get(), text_));
        }
        return readForm() && (box_ || importTypes()) && (!(form_ & kNamedObject) || addNamedObject());
    }

private:
    bool refuse(std::wstring_view reason) const {
        trace_.write(reason);
        return false;
    }

    bool isAllowed() const {
        if (newInstance_) {
            return site_ == &newInstance_->macro().macrosite() ||
                   refuse(L"Only module specific extension for the current NewInstance is allowed.");
        }
        const OV_Macro* module = site_ ? site_->getmacro() : nullptr;
        return !module || module->iscompiling() ||
               refuse(L"Module specific extension not allowed for a module that already exists.");
    }

    // [<library> "."] <type>
    OV_Type* findType(std::wstring_view name) const {
        const std::size_t dot = name.find(L'.');
        if (dot == npos) return unit_.findtype(site_, name);
        const OV_DefLib* library = OV_FindVisibleLibrary(unit_, site_, name.substr(0, dot));
        return library ? library->find(name.substr(dot + 1)) : nullptr;
    }

    // Forms that add no object

    ComPtr<IDispatch> loadAssembly() const {
        constexpr std::wstring_view kPath = L"Path=";
        if (text_.empty()) return box_ ? OV_BoxComObject(box_.get()) : object_;
        const std::size_t start = text_.find(kPath);
        if (start == npos) return OV_LoadAssembly(unit_, text_);

        const std::wstring_view path = text_.substr(start + kPath.size());
        if (ComPtr<IDispatch> assembly = OV_LoadAssemblyFile(unit_, path)) return assembly;
        // It may have been moved together with the module.
        const std::wstring_view module = OV_NameOf(site_);
        const std::size_t folderEnd = module.rfind(L'\\');
        if (folderEnd == npos || module.starts_with(L'?') || module.starts_with(L'*')) return nullptr;
        return OV_LoadAssemblyFile(
            unit_, OV_WStr::concat(module.substr(0, folderEnd + 1), path.substr(path.rfind(L'\\') + 1)));
    }

    bool addAssembly() const {
        const ComPtr<IDispatch> assembly = loadAssembly();
        if (!assembly) return refuse(L"Unknown assembly name.");
        return holder_.registry().addassembly(assembly.get(), origin_) || refuse(L"Not an assembly.");
    }

    bool setCreationHook() const {
        const std::size_t dot = text_.rfind(L'.');
        if (!object_ || dot == npos || dot + 1 == text_.size()) return false;
        OV_Type* type = findType(text_.substr(0, dot));
        const OV_WStr member(text_.substr(dot + 1));
        const bool isNumber = member.front() >= L'0' && member.front() <= L'9';
        const DISPID id = isNumber ? member.toint() : OA_GetDispatchIDW(object_.get(), member.c_str());
        return type && id != DISPID_UNKNOWN && type->setsource(object_.get(), id);
    }

    bool addImplements() const {
        const std::size_t bar = text_.find(L'|');
        if (newInstance_ || bar == npos) return false;
        OV_Type* type = findType(text_.substr(0, bar));
        const OV_Type* implemented = findType(text_.substr(bar + 1));
        return type && implemented && type->addimplements(implemented->gettype());
    }

    bool addLibrary(const TypeLibReference& reference) const {
        if (!reference.library) return refuse(L"TypeLib not available");
        TraceIdentity(trace_, L"TypeLib", reference.library.get());
        const bool known = withEvents_ && holder_.registry().findlibrary(OV_TypeLibGuid(reference.library.get()));
        return known || newInstance_ ||
               unit_.libraryfor(site_, *reference.library, object_.get(), reference.name, origin_ | kWholeLibrary);
    }

    // What stands before the name

    bool readForm() {
        form_ = kNamedObject;
        if (Take(text_, L"(")) {
            const std::size_t close = text_.rfind(L')');
            const std::wstring_view inside = text_.substr(0, close);
            text_ = close == npos ? std::wstring_view() : text_.substr(close + 1);
            return inside.find(L'{') != npos ? chooseCoclass(inside) : chooseInterface(inside);
        }
        if (withEvents_) {
            if (Take(text_, L"-")) return true;
            if (!Take(text_, L".")) return box_ || addLibrary(OV_ParseTypeLibReference(object_.get(), L"{}"));
            form_ |= kImportTypes;
            return true;
        }

        const auto* form =
            std::ranges::find(kForms, text_.empty() ? L'\0' : text_.front(), [](auto row) { return row.first; });
        form_ = form == std::end(kForms) ? kDefaultForm : form->second;
        if (form == std::end(kForms)) return true;
        text_.remove_prefix(1);
        return form->first != L'%' || box_ || wrapObject();
    }

    bool chooseCoclass(std::wstring_view inside) {
        const std::size_t brace = inside.find(L'{');
        const std::wstring_view referenceText = inside.substr(brace);
        const TypeLibReference reference = OV_ParseTypeLibReference(object_.get(), referenceText);
        if (!reference.library) return refuse(L"TypeLib not available");
        coclass_ = OV_FindCoclassByName(reference.library.get(), inside.substr(0, brace));
        if (!coclass_) return refuse(L"Coclass not available");
        if (!addLibrary(reference)) return false;

        const std::wstring_view rest = referenceText.substr(referenceText.find(L'}') + 1);
        if (object_ && !rest.empty() && !rest.starts_with(L'#')) return true;
        if (!OV_IsCreatable(coclass_.get())) return refuse(L"Coclass not createable");
        object_.reset();
        // Events need their source from the start, and each instance of a module an object of its own.
        if (!withEvents_ && !newInstance_ && text_.find(L':') == npos) {
            form_ |= kCreatable;
            return true;
        }
        object_ = OV_CreateFromTypeInfo(coclass_.get()).as<IDispatch>();
        return object_ || refuse(L"Coclass not createable");
    }

    bool chooseInterface(std::wstring_view name) {
        const OV_Type* type = findType(name);
        object_ = type ? object_.as<IDispatch>(type->typeguid()) : nullptr;
        if (!object_) return refuse(L"Interface not available");
        trace_.lineptr(L"ExtObj(revised)=", object_.get());
        info_ = type->externaltypeinfo();
        return true;
    }

    bool wrapObject() {
        object_ = OV_WrapReDispatch(object_.get());
        if (!object_) return refuse(L"ExtObj does not implement the IReDispatch interface");
        trace_.lineptr(L"ExtObj(wrapped)=", object_.get());
        return true;
    }

    // The object

    bool importTypes() {
        if (!info_) info_ = coclass_ ? coclass_ : ComPtr<ITypeInfo>::adopt(OA_GetType(object_.get()));
        if (!info_) {
            trace_.write(L"TypeInfo not available");
            return form_ != kImportTypes;
        }
        TraceIdentity(trace_, L"TypeInfo", info_.get());
        if (newInstance_) return true;

        const ExtensionFlags flags = origin_ | form_;
        if (flags & kImportTypes) {
            for (const ImportedType& type : OV_ImportTypeOf(unit_, *info_, flags).types) {
                if (!unit_.adddatatype(site_, type.name, type.info.get(), flags, type.kind)) return false;
            }
        }
        const ComPtr<ITypeLib> library = flags & kConstants ? OV_ContainingTypeLib(info_.get()) : nullptr;
        return !library || unit_.constantsfor(site_, *library, flags);
    }

    ComPtr<ITypeInfo> eventSource() const {
        if (box_) return nullptr;
        return coclass_ ? OV_CoclassImplType(coclass_.get(), true) : OV_SourceTypeInfo(object_.get());
    }

    bool addNamedObject() {
        std::wstring_view name = text_;
        const bool isObject = withEvents_ || name.ends_with(L'.');
        if (name.ends_with(L'.')) name.remove_suffix(1);

        std::optional<std::wstring_view> handlerPrefix;
        if (const std::size_t colon = name.find(L':'); colon != npos) {
            handlerPrefix = name.substr(0, colon);
            name.remove_prefix(colon + 1);
        } else if (withEvents_) {
            handlerPrefix = name;
            name = SplitHandlerPrefix(name, eventSource().get()).name;
        }
        if (newInstance_) return giveToNewInstance(name);

        const ComPtr<OV_DefExt> extension = addobjectextension(name, isObject);
        if (extension && handlerPrefix) connectEvents(*extension, *handlerPrefix);
        return static_cast<bool>(extension);
    }

    bool giveToNewInstance(std::wstring_view name) const {
        for (const ComPtr<OV_Ext>& extension : newInstance_->exts.items()) {
            OV_DefExt* copy = extension->asdefext();
            if (!copy || !copy->original() || !OV_SameName(copy->getname(), name)) continue;
            box_ ? copy->setbox(box_.get()) : copy->setdisp(object_.get());
            copy->ensuresink(*copy->original());
            return true;
        }
        return false;
    }

    ComPtr<OV_DefExt> addobjectextension(std::wstring_view name, bool isObject) const {
        ExtensionDefinition definition{name, isObject, origin_ | form_};
        if (box_) {
            const std::wstring typeName = OV_BoxGetTypeName(box_.get(), true);
            trace_.write(L"Type.Name=", typeName);
            definition.box = box_.get();
            definition.nettype = OV_NetTypeResolve(unit_, site_ ? site_->getmacro() : nullptr, typeName).type;
        } else {
            const OV_Macroobject* instance = OV_MacroobjectFromDisp(unit_, object_.get());
            definition.object = object_.get();
            definition.typeinfo = info_.get();
            definition.boundmodule = instance ? &instance->macro() : nullptr;
        }
        auto extension = ComPtr<OV_DefExt>::adopt(new OV_DefExt(unit_, &holder_.project(), site_, definition));
        holder_.registry().add(*extension, origin_);
        // Under a name that no script can write, so that a members browser finds the object's type.
        const OV_WStr typeName = OV_WStr::concat(name, isObject ? L"." : L"!");
        return unit_.adddatatype(site_, typeName, info_.get(), origin_, ExtTypeKind::Object) ? extension : nullptr;
    }

    void connectEvents(OV_DefExt& extension, std::wstring_view prefixText) const {
        const ComPtr<ITypeInfo> source = eventSource();
        const HandlerPrefix prefix = SplitHandlerPrefix(prefixText, source.get());
        // Without a prefix the handlers are named like the events.
        const OV_WStr start = prefix.name.empty() ? OV_WStr() : OV_WStr::concat(prefix.name, L"_");
        OV_Handlers* handlers = nullptr;
        if (box_) {
            const std::wstring typeName = OV_BoxGetTypeName(box_.get(), true);
            trace_.write(L"NetTypeName=", typeName);
            handlers = OV_CreateHandlersFor(unit_, site_, start, typeName);
        } else {
            if (!source) return trace_.write(L"Source TypeInfo not available");
            TraceIdentity(trace_, L"Source.TypeInfo", source.get());
            handlers = OV_CreateHandlersEx(unit_, site_, start, source.get());
        }
        trace_.lineptr(L"Handlers=", handlers);
        extension.attachsink(OV_CreateSinkdisp(handlers, source.get(), prefix.mode));
        OV_HandlersRelease(handlers);
    }

    OV_CodeImp& unit_;
    OV_Macrosite* site_;
    ExtensionHolder& holder_;
    const OV_TraceScope& trace_;
    std::wstring_view text_; // what is still to be read
    ComPtr<IDispatch> object_;
    ComPtr<_Box> box_;
    ComPtr<ITypeInfo> coclass_;
    ComPtr<ITypeInfo> info_;
    OV_Macroobject* newInstance_;
    ExtensionFlags origin_; // system, user, events only
    ExtensionFlags form_ = 0;
    bool withEvents_;
};

// <option> [<number>]
bool SetFeature(OV_CodeImp& unit, std::wstring_view text, bool keep) {
    const std::wstring_view name = OV_FirstWord(text);
    const Option option = OV_OptionIndexFromName(name);
    if (option == Option::Unknown) return false;
    const OV_WStr value(OV_FirstWord(text.substr(text.find(name) + name.size())));
    return unit.option(option, value.toint(), keep) != 0;
}

} // namespace

bool OV_CodeImp::installdisp(std::wstring_view text, IDispatch* object) {
    const bool withEvents = Take(text, L"{WithEvents}");
    if (!withEvents && text.find_first_of(L">|") == npos) {
        if (Take(text, L"$$Feature ")) return SetFeature(*this, text, true);
        if (Take(text, L"$Feature ")) return SetFeature(*this, text, false);
    }
    const auto scope = ProjectScope::selectsplit(*this, text);
    return scope.project() && addextensiontext(scope.name(), scope.rest(), object, withEvents);
}

bool OV_CodeImp::addextensiontext(std::wstring_view siteName, std::wstring_view text, IDispatch* object,
                                  bool withEvents) {
    OV_Project& project = OV_HolderFor(*this, nullptr).project();
    const bool global = siteName.empty() || siteName == L"|";
    ExtensionFlags origin = extensions.userextension ? kUser : 0;
    if (global && Take(text, L"$")) origin = kSystem;
    if (const auto reference = OV_ReferenceText(text)) {
        origin |= kUser;
        text = *reference;
    }
    if (!object && text.find_first_of(L"!#({") != 0) return AddProjectReference(project, text, origin);

    const ComPtr<OV_Macrosite> site = global ? nullptr : project.getmacrosite(siteName);
    const auto* action = withEvents ? L"AddExtensionWithEvents" : origin & kUser ? L"AddReference" : L"AddExtension";
    OV_TraceScope trace(*this, action, site.get(), text);
    trace.lineptr(L"ExtObj=", object);
    const bool added = ExtensionText(*this, site.get(), trace, text, object, origin, withEvents).add();

    // A module that is being compiled may have its default instance already.
    const OV_Macro* module = added && site ? site->getmacro() : nullptr;
    if (module && module->iscompiling() && module->defaultinstance()) module->defaultinstance()->exts.borrow(*site);
    trace.beginresult();
    trace.linebool(L"Result=", added);
    return added;
}
