#include "interop/netshim/com/events.h"

#include "base/type_desc.h"
#include "interop/netshim/com/guard.h"
#include "interop/netshim/com/late_calls.h"
#include "interop/netshim/values/conversions.h"
#include "interop/netshim/values/delegates.h"

#include <ocidl.h>

namespace {

struct Event {
    bool operator==(const Event&) const = default;

    const IUnknown* source; // its identity only
    IID interfaceId;
    DISPID member;
};

struct FoundEvent {
    Event event;
    ComPtr<IConnectionPoint> point;
};

void AppendSourceInterfaces(ITypeInfo* coclass, std::vector<ComPtr<ITypeInfo>>& found) {
    const TypeAttr attributes(coclass);
    if (!attributes || attributes->typekind != TKIND_COCLASS) return;
    for (UINT index = 0; index < attributes->cImplTypes; ++index) {
        INT flags = 0;
        HREFTYPE reference = 0;
        ComPtr<ITypeInfo> info;
        if (SUCCEEDED(coclass->GetImplTypeFlags(index, &flags)) && (flags & IMPLTYPEFLAG_FSOURCE) &&
            SUCCEEDED(coclass->GetRefTypeOfImplType(index, &reference)) &&
            SUCCEEDED(coclass->GetRefTypeInfo(reference, info.put()))) {
            found.push_back(std::move(info));
        }
    }
}

// Those of the object's class or, when it does not name that, of all classes of its library.
std::vector<ComPtr<ITypeInfo>> SourceInterfaces(IUnknown& object) {
    std::vector<ComPtr<ITypeInfo>> found;
    AppendSourceInterfaces(ClassInfoOf(object).get(), found);
    const ComPtr<ITypeInfo> own = found.empty() ? InterfaceInfoOf(object) : nullptr;
    ComPtr<ITypeLib> library;
    if (UINT place = 0; !own || FAILED(own->GetContainingTypeLib(library.put(), &place)) || !library) return found;
    for (UINT index = 0; index < library->GetTypeInfoCount(); ++index) {
        if (ComPtr<ITypeInfo> info; SUCCEEDED(library->GetTypeInfo(index, info.put())))
            AppendSourceInterfaces(info.get(), found);
    }
    return found;
}

// The description of a script's events lists them, but looks up no names.
DISPID EventId(ITypeInfo* events, std::wstring_view name) {
    const TypeAttr attributes(events);
    if (!attributes || attributes->typekind != TKIND_DISPATCH) return DISPID_UNKNOWN;
    for (UINT index = 0; index < attributes->cFuncs; ++index) {
        const FuncDesc event(events, index);
        Bstr own;
        if (event && SUCCEEDED(events->GetDocumentation(event->memid, own.put(), nullptr, nullptr, nullptr)) &&
            SameName(own.view(), name)) {
            return event->memid;
        }
    }
    return DISPID_UNKNOWN;
}

FoundEvent FindEvent(const NetValue& source, std::wstring_view name) {
    if (source.isNothing()) Throw(Error::ObjectIsNothing);
    if (const auto container = QueryAs<IConnectionPointContainer>(source.comObject())) {
        for (const ComPtr<ITypeInfo>& info : SourceInterfaces(*source.comObject())) {
            const TypeAttr attributes(info.get());
            const DISPID member = EventId(info.get(), name);
            ComPtr<IConnectionPoint> point;
            if (member != DISPID_UNKNOWN && SUCCEEDED(container->FindConnectionPoint(attributes->guid, point.put()))) {
                return {{QueryAs<IUnknown>(source.comObject()).get(), attributes->guid, member}, point};
            }
        }
    }
    Throw(Error::NoSuchMember,
          L"'" + TypeNameOf(source, Naming::Full) + L"' has no event '" + std::wstring(name) + L"'.");
}

} // namespace

class EventSink final : public ComObject<IDispatch> {
public:
    EventSink(std::shared_ptr<EventHandlers> list, const Event& event, NetValue delegate)
        : list_(std::move(list)), event_(event), delegate_(std::move(delegate)) {
        list_->sinks_.push_back(this);
    }
    ~EventSink() override { std::erase(list_->sinks_, this); }

    void connect(IConnectionPoint& point) { Check(point.Advise(this, &cookie_)); }
    // This may be the end of the sink.
    void disconnect(IConnectionPoint& point) { Check(point.Unadvise(std::exchange(cookie_, 0))); }
    bool handles(const Event& event, const NetValue& delegate) const {
        return cookie_ != 0 && event == event_ && IsSameDelegate(delegate, delegate_);
    }

    STDMETHODIMP GetTypeInfoCount(UINT* count) override {
        return Answer(count, [] { return 0; });
    }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }

    STDMETHODIMP Invoke(DISPID member, REFIID, LCID, WORD, DISPPARAMS* parameters, VARIANT*, EXCEPINFO* failure,
                        UINT*) override {
        if (!parameters) return E_POINTER;
        if (member != event_.member || IsReleased(delegate_)) return S_OK;
        // The handler may remove itself.
        const ComPtr<EventSink> alive(this);
        return GuardComMethod([&] {
            try {
                fire({parameters->rgvarg, parameters->cArgs});
                return S_OK;
            } catch (const Thrown& thrown) {
                return describe(thrown.exception, failure);
            }
        });
    }

private:
    void* findInterface(REFIID iid) override {
        return ComObject::findInterface(iid == event_.interfaceId ? IID_IDispatch : iid);
    }

    // `passed` has the last argument first.
    void fire(std::span<const VARIANT> passed) const {
        std::vector<NetValue> arguments;
        for (auto value = passed.rbegin(); value != passed.rend(); ++value) arguments.push_back(NetValue::from(*value));
        const std::vector<NetValue> before = arguments;
        CallDelegate(delegate_, arguments);
        for (std::size_t index = 0; index < arguments.size(); ++index) {
            const VARIANT& value = passed[passed.size() - 1 - index];
            if ((value.vt & VT_BYREF) && !AreEqual(arguments[index], before[index]))
                StoreThrough(value, arguments[index].toVariant());
        }
    }

    static HRESULT describe(const NetValue& exception, EXCEPINFO* failure) {
        const HRESULT status = ReportException(exception);
        if (!failure) return status;
        const NetException& details = *exception.object<NetException>();
        *failure = {};
        failure->scode = status;
        failure->bstrSource = Bstr(details.source).detach();
        failure->bstrDescription = Bstr(details.message).detach();
        return DISP_E_EXCEPTION;
    }

    std::shared_ptr<EventHandlers> list_;
    Event event_;
    NetValue delegate_;
    DWORD cookie_ = 0;
};

void EventHandlers::add(const NetValue& source, std::wstring_view event, const NetValue& delegate) {
    const FoundEvent found = FindEvent(source, event);
    MakeComObjectOrThrow<EventSink>(shared_from_this(), found.event, delegate)->connect(*found.point);
}

void EventHandlers::remove(const NetValue& source, std::wstring_view event, const NetValue& delegate) {
    const FoundEvent found = FindEvent(source, event);
    const auto sink = std::find_if(sinks_.rbegin(), sinks_.rend(),
                                   [&](EventSink* each) { return each->handles(found.event, delegate); });
    if (sink != sinks_.rend()) (*sink)->disconnect(*found.point);
}
