// From a host's text, a source interface or a .NET type to handlers.
#include "base/type_desc.h"
#include "engine/exec/extensions/extension_registry.h"
#include "engine/exec/extensions/prototype_registry.h"
#include "engine/core/modules/macroobject.h"
#include "engine/core/modules/macrosite.h"
#include "engine/core/modules/project.h"
#include "engine/core/modules/project_scope.h"
#include "engine/links/instance_link.h"
#include "engine/links/typelib_link.h"
#include "host/handlers/handlers.h"
#include "host/handlers/prototype_parser.h"
#include "host/unit/traced.h"
#include "ovb/automation.h"
#include "ovb/library.h"

namespace {

constexpr std::wstring_view kLineEnd = L"\r\n";
// Asks a .NET context for the prototypes of a type's events.
constexpr long kNetEventPrototypes = 1539;

// `name` is a view into the text that was parsed, so that text must outlive the declaration.
// `prototype` owns its characters, because it is put together from several pieces.
struct EventDeclaration {
    DISPID id;
    std::wstring_view name;
    OV_WStr prototype;
};

// From "0x<id>:Name a As Long" or "0x<id>:Name(a As Long) As Long". Nothing for a property or a hidden member.
std::optional<EventDeclaration> ReadMemberText(std::wstring_view text, std::wstring_view prefix) {
    const std::size_t colon = text.find(L':');
    // A trailing "=", "=<" or "=>" marks a property, which has no handler. Text without a colon
    // has no id to read and is dropped as well.
    if (colon == text.npos || text.ends_with(L"=<") || text.ends_with(L"=>") || text.ends_with(L'=')) return {};
    // The id is read as unsigned hexadecimal and then cast, so that negative ids survive:
    // "0xFFFFFDA8" becomes -600. The copy gives wcstoul the terminating null that a view lacks.
    const auto id = static_cast<DISPID>(std::wcstoul(std::wstring(text.substr(0, colon)).c_str(), nullptr, 16));
    const std::wstring_view member = text.substr(colon + 1);
    if (member.starts_with(L'_')) return {};

    // The name ends at the first space or parenthesis. With neither, find_first_of gives npos and
    // the whole member is the name.
    const std::wstring_view name = member.substr(0, member.find_first_of(L" ("));
    const std::wstring_view rest = member.substr(name.size());
    // An opening parenthesis right after the name marks a member with a result, and its text
    // already has the form of a declaration. With the prefix "Me_", "0x2:Name(a As Long) As Long"
    // becomes "Function Me_Name(a As Long) As Long".
    if (rest.starts_with(L'(')) return EventDeclaration{id, name, OV_WStr::concat(L"Function ", prefix, member)};
    // Here the parameters follow a space, which substr drops: " a As Long" gives "Sub Me_Name(a As
    // Long)". Without parameters `rest` is empty, the offset is 0 instead of 1, and the result is
    // "Sub Me_Name()".
    return EventDeclaration{id, name, OV_WStr::concat(L"Sub ", prefix, name, L"(", rest.substr(!rest.empty()), L")")};
}

// The name by which the holder's code knows the library goes before the type's.
void QualifyTypeName(ITypeLib* library, BSTR* typeName, void* context) {
    // The context must be the ExtensionHolder itself, since the cast checks nothing. readmembers
    // passes the target's holder.
    auto& holder = *static_cast<ExtensionHolder*>(context);
    const LibAttr attributes(library);
    const OV_DefLib* own = attributes ? holder.registry().findlibrary(attributes->guid) : nullptr;
    // A library whose attributes cannot be read, or that the holder's registry does not know,
    // takes the general adjustment instead of a qualified name.
    if (!own) return OV_AdjustTypeName(library, typeName, &holder.project());
    GuardExport([&] {
        Bstr qualified(OV_WStr::concat(own->getname(), L".", BstrView(*typeName)).view());
        // When the new string could not be allocated, the caller keeps the unqualified name.
        // Otherwise the swap leaves the old string in the local, which releases it.
        if (qualified) std::swap(*typeName, *qualified.address());
    });
}

// Serves one request: it opens the trace, collects handlers in `handlers_`, and hands them out
// through fromlines or fromtype. It refers to the target without copying it, so the target must
// outlive the builder, and the target's prefix must be set, as the constructor dereferences it.
class HandlersBuilder {
public:
    explicit HandlersBuilder(const HandlerTarget& target)
        : target_(target), prefix_(*target.prefix),
          trace_(target.unit.imp(), L"CreateHandlers", target.holder.asmacrosite(), prefix_),
          handlers_(ComPtr<OV_Handlers>::adopt(new OV_Handlers(target.unit, prefix_))) {}

    // Each line is an event's name and its parameters. The events are numbered from 1.
    ComPtr<OV_Handlers> fromlines(std::wstring_view lines) {
        while (!lines.empty() && !handlers_->isfull()) {
            const std::wstring_view line = lines.substr(0, lines.find(kLineEnd));
            // The last line may lack a line end, hence the min. For "Click(x)\r\nClose" the first
            // pass removes 8 + 2 characters; the second would remove 5 + 2, but is held to the 5
            // that are left, and the loop ends.
            lines.remove_prefix(std::min(line.size() + kLineEnd.size(), lines.size()));
            trace_.write(L"Event=", line);
            // The number follows from the handlers collected so far, not from the line's position.
            // If the second of three lines yields no handler, the third event gets the id 2.
            const auto id = static_cast<DISPID>(handlers_->count() + 1);
            if (ComPtr<OV_Handler> handler = NewHandler(target_, OV_WStr::concat(L"Sub ", prefix_, line), id))
                handlers_->add(line.substr(0, line.find(L'(')), id, std::move(handler));
        }
        return handlers_;
    }

    ComPtr<OV_Handlers> fromtype(ITypeInfo& source) {
        const GUID id = OV_TypeInfoGuid(&source);
        // IID_IDispatch and the null GUID do not tell one source type from another, so types that
        // report them are neither looked up nor remembered.
        const bool identified = id != IID_IDispatch && id != GUID_NULL;
        // A type that was read before is served from its remembered entrypoints, without going
        // through its type information again.
        if (const OV_Entrypoints* known = identified ? target_.holder.findentrypoints(id) : nullptr)
            return fromentrypoints(known->items);

        // readmembers does two things: it fills `handlers_`, which is what the caller gets, and
        // returns the entrypoints, which are kept for the next request for the same GUID.
        auto read = std::make_unique<OV_Entrypoints>(OV_Entrypoints{id, readmembers(source)});
        // What was read on behalf of a new instance is not remembered. For an unidentified type or
        // an instance, the list goes when this method returns.
        if (identified && !target_.instance) target_.holder.prototypes().addentrypoints(std::move(read));
        return handlers_;
    }

private:
    // Walks the members by index until the type has no further text or the collection is full. A
    // member that gives no declaration or no handler is passed over and does not end the walk.
    std::vector<SharedEntrypoint> readmembers(ITypeInfo& source) {
        std::vector<SharedEntrypoint> entrypoints;
        const Language language = target_.language();
        for (UINT index = 0; !handlers_->isfull(); ++index) {
            // QualifyTypeName gets the holder as its context, so that type names in the parameters
            // come out as the holder's code would write them.
            const Bstr text = Bstr::adopt(OA_GetTypeDescW(&source, index, static_cast<UINT>(language),
                                                          language == Language::Net, QualifyTypeName, &target_.holder));
            if (!text) break;
            trace_.write(L"Method=", text.view());
            const std::optional<EventDeclaration> event = ReadMemberText(text.view(), prefix_);
            ComPtr<OV_Handler> handler = event ? NewHandler(target_, event->prototype, event->id) : nullptr;
            if (!handler) continue;
            // The entrypoint has to be taken before the handler is moved into the collection on
            // the next line.
            entrypoints.push_back(handler->prototype()->entrypoint());
            // The event's name still points into `text`, which lives until the end of this pass.
            handlers_->add(event->name, event->id, std::move(handler));
        }
        return entrypoints;
    }

    // The list is a copy, since the trace lets the host in.
    ComPtr<OV_Handlers> fromentrypoints(std::vector<SharedEntrypoint> entrypoints) {
        for (const SharedEntrypoint& entrypoint : entrypoints) {
            const OV_WStr name = OV_WStr::concat(prefix_, entrypoint->name);
            // A name that the target already has in use is skipped, and the other events still get
            // their handlers.
            if (target_.istaken(name)) continue;
            // For an instance the handler is a clone found by its full name; otherwise it is made
            // from the remembered entrypoint.
            ComPtr<OV_Handler> handler =
                target_.instance ? target_.makeclone(name) : target_.makehandler(entrypoint, name);
            if (handler) handlers_->add(entrypoint->name, entrypoint->dispid, std::move(handler));
        }
        // When every name was taken or no handler could be made, the caller gets null and not an
        // empty collection.
        return handlers_->count() > 0 ? handlers_ : nullptr;
    }

    // The order of these members matters: the trace and the collection are both constructed from
    // `prefix_`, so it must be declared before them.
    const HandlerTarget& target_;
    const std::wstring_view prefix_;
    const OV_TraceScope trace_;
    const ComPtr<OV_Handlers> handlers_;
};

// The project, and perhaps the module, that the beginning of a host's text names.
class HostRequest {
public:
    HostRequest(OV_Code& unit, std::wstring_view text)
        : unit_(unit), scope_(ProjectScope::selectsplit(unit.imp(), text)) {
        // The selected project is read after `scope_` has been constructed, since selectsplit does
        // the selecting. A name in the text leads to that module's site, no name to the project
        // itself. Without a project `holder_` stays null.
        OV_Project* project = unit.imp().selectedproject();
        if (project && !scope_.name().empty())
            holder_ = project->getmacrosite(scope_.name());
        else
            holder_ = project;
    }

    // Must be tested before site() or target() is called, as both dereference the holder.
    explicit operator bool() const { return static_cast<bool>(holder_); }
    std::wstring_view rest() const { return scope_.rest(); }
    OV_Macrosite* site() const { return holder_->asmacrosite(); }
    HandlerTarget target() const { return {unit_, *holder_, newinstance()}; }

    // While a new instance is being set up, handlers may be made for that instance's own module
    // and for no other holder.
    bool missesnewinstance() const { return newinstance() && site() != &newinstance()->macro().macrosite(); }
    // Its procedures have had their chance to be bound.
    bool comestoolate() const { return !newinstance() && target().module() && !target().module()->iscompiling(); }

private:
    OV_Macroobject* newinstance() const { return unit_.imp().extensions.newmacroobject; }

    OV_Code& unit_;
    const ProjectScope scope_;
    ComPtr<ExtensionHolder> holder_;
};

// The result is a nullptr_t, so that one function can end both the lambdas that give a handler and
// those that give a collection.
std::nullptr_t Refuse(OV_TraceScope& trace, std::wstring_view reason) {
    trace.write(reason);
    return nullptr;
}

ComPtr<OV_Handler> CreateHandlerFrom(OV_Code& unit, std::wstring_view text) {
    const HostRequest request(unit, text);
    if (!request) return nullptr;
    OV_TraceScope trace(unit.imp(), L"CreateHandler", request.site(), request.rest());
    // The lambda gathers all outcomes, refusals included, in one value, which TraceResult then
    // receives before the trace closes.
    const auto create = [&]() -> ComPtr<OV_Handler> {
        if (request.missesnewinstance())
            return Refuse(trace, L"Only a module specific handler for the current NewInstance is allowed.");
        if (request.comestoolate())
            return Refuse(trace, L"Module specific handler not allowed for a module that already exists.");
        // A single prototype comes from no event source, so its handler has the dispatch id 0.
        return NewHandler(request.target(), request.rest(), 0);
    };
    return TraceResult(trace, create());
}

// ["{" <type name> "}"] <prefix> [CR LF <method lines>]
struct HandlersText {
    explicit HandlersText(std::wstring_view text) {
        // A brace that is never closed is not a type name and stays part of the prefix.
        if (const std::size_t close = text.find(L'}'); text.starts_with(L'{') && close != text.npos) {
            typeName = text.substr(1, close - 1);
            text.remove_prefix(close + 1);
        }
        prefix = text.substr(0, text.find(kLineEnd));
        // "{Lib.Type}Me_\r\nClick(x As Long)" gives the type "Lib.Type", the prefix "Me_" and one
        // line. "Me_\r\n" gives lines that are present but empty, which is not the same as "Me_"
        // alone: present lines keep the type information from being read.
        if (prefix.size() < text.size()) lines = text.substr(prefix.size() + kLineEnd.size());
    }

    // All three are views into the host's string and are valid as long as that string is.
    std::wstring_view typeName;
    std::wstring_view prefix;
    std::optional<std::wstring_view> lines;
};

// The events of a named class; null when it is none.
ComPtr<ITypeInfo> SourceNamed(const HandlerTarget& target, std::wstring_view typeName, const OV_TraceScope& trace) {
    OV_Type* type = FindTargetType(target, typeName);
    // A known type that is not a COM object counts as no source, just like an unknown name.
    ComPtr<ITypeInfo> source =
        type && type->gettype().iscomobject() ? OV_ObjectTypeInfo(target.unit.imp(), *type) : nullptr;
    if (!source) {
        trace.write(L"Unknown or invalid type.");
    } else if (trace.enabled()) {
        trace.lineguid(L"Source.TypeInfo.UUID=", OV_TypeInfoGuid(source.get()));
        trace.write(L"Source.TypeInfo.Name=", OV_TypeInfoMemberName(source.get(), MEMBERID_NIL));
    }
    return source;
}

ComPtr<OV_Handlers> CreateHandlersFrom(OV_Code& unit, const HandlersText& text, ComPtr<ITypeInfo> source) {
    const HostRequest request(unit, text.prefix);
    if (!request) return nullptr;
    OV_TraceScope trace(unit.imp(), L"CreateHandlers", request.site(), request.rest());
    HandlerTarget target = request.target();
    // The prefix is what remains after the project and module names. It is a view held by
    // `request`, which is declared earlier and so outlives the target.
    target.prefix = request.rest();

    const bool hasTypeName = !text.typeName.empty();
    if (hasTypeName) trace.write(L"Type=", text.typeName);
    // With both a type name and lines, the lines describe the events. The name is traced but not
    // looked up, so it need not exist.
    if (hasTypeName && text.lines) {
        trace.write(L"Source type defined by prefix.");
        target.kind = PrototypeKind::Listed;
    } else if (hasTypeName) {
        // A named type takes the place of the event object's type. If the name leads nowhere, the
        // source from the event object, if there was one, is still used.
        if (ComPtr<ITypeInfo> named = SourceNamed(target, text.typeName, trace)) source = std::move(named);
    }

    const auto create = [&]() -> ComPtr<OV_Handlers> {
        if (request.missesnewinstance())
            return Refuse(trace, L"Only module specific handlers for the current NewInstance are allowed.");
        // A type name lifts this restriction, so handlers for a named type can be added to a
        // module that has already been compiled.
        if (request.comestoolate() && !hasTypeName)
            return Refuse(trace, L"Module specific handlers not allowed for a module that already exists.");
        // Lines take precedence over any source type, including that of an event object.
        if (text.lines) return HandlersBuilder(target).fromlines(*text.lines);
        return source ? HandlersBuilder(target).fromtype(*source) : Refuse(trace, L"No source type info.");
    };
    return TraceResult(trace, create());
}

// A host may still declare handlers while it is asked about the properties of the module.
bool IsCompiling(const OV_CodeImp& unit) {
    return unit.compilearena() && unit.extensions.userextension != ExtensionState::kParsingProperties;
}

} // namespace

HRESULT OV_Code::CreateHandler(BSTR prototype, _Handler** result) {
    if (!result) return E_POINTER;
    *result = nullptr;
    if (OV_OutOfMemory()) return E_OUTOFMEMORY;
    return enter(__func__, [&] {
        return IsCompiling(imp_) ? E_FAIL : StoreResult(*result, CreateHandlerFrom(*this, BstrView(prototype)));
    });
}

HRESULT OV_Code::CreateHandlers(BSTR prefix, IDispatch* eventObj, _Handlers** result) {
    if (!result) return E_POINTER;
    *result = nullptr;
    if (OV_OutOfMemory()) return E_OUTOFMEMORY;
    return enter(__func__, [&] {
        if (IsCompiling(imp_)) return E_FAIL;
        const auto source = ComPtr<ITypeInfo>::adopt(OA_GetType(eventObj));
        // No event object is fine, since the text may name a type or list the events. An object
        // without type information is refused even if the text would have been enough.
        if (eventObj && !source) return E_NOINTERFACE;
        return StoreResult(*result, CreateHandlersFrom(*this, HandlersText(BstrView(prefix)), source));
    });
}

// With a null instance the target asks for ordinary handlers, so the type's entrypoints are
// remembered and reused. The caller takes over the reference that detach gives up.
OV_Handlers* OV_CreateHandlersEx(OV_CodeImp& unit, OV_Macrosite* site, std::wstring_view prefix,
                                 ITypeInfo* sourceType) {
    if (!sourceType) return nullptr;
    const HandlerTarget target{OV_Code::of(unit), OV_HolderFor(unit, site), nullptr, prefix};
    return HandlersBuilder(target).fromtype(*sourceType).detach();
}

OV_Handlers* OV_CreateHandlersFor(OV_CodeImp& unit, OV_Macrosite* site, std::wstring_view prefix,
                                  std::wstring_view netTypeName) {
    const HandlerTarget target{OV_Code::of(unit), OV_HolderFor(unit, site), nullptr, prefix};
    _NetContext* context = target.holder.registry().netcontext();
    // The context gets the type and the prefix in one string, as in "Lib.Type|Me_", and answers
    // with lines in the form that fromlines reads.
    const Bstr request(OV_WStr::concat(netTypeName, L"|", prefix).view());
    Bstr lines;
    // Null covers both a registry without a .NET context and a failed query. An empty answer is
    // not a failure and gives an empty collection.
    if (!context || FAILED(context->NetNames(kNetEventPrototypes, request.get(), nullptr, lines.put()))) return nullptr;
    return HandlersBuilder(target).fromlines(lines.view()).detach();
}

OV_Handlers* OV_CreateHandlersEx(OV_Macro& module, std::wstring_view prefix, ITypeInfo* sourceType) {
    return OV_CreateHandlersEx(module.codeimp(), &module.macrosite(), prefix, sourceType);
}

OV_Handlers* OV_CreateHandlersFor(OV_Macro& module, std::wstring_view prefix, std::wstring_view netTypeName) {
    return OV_CreateHandlersFor(module.codeimp(), &module.macrosite(), prefix, netTypeName);
}
