// What the objects in this folder share: they speak IDispatch without a type library's help, may outlive their code
// unit, and may lose their last reference on any thread.
#pragma once

#include "engine/core/names.h"
#include "engine/core/strings.h"
#include "host/unit/code.h"

#include <span>

inline constexpr UINT kNoBadArgument = static_cast<UINT>(-1);
inline constexpr WORD kPutFlags = DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF;
inline constexpr WORD kReadFlags = DISPATCH_METHOD | DISPATCH_PROPERTYGET;

// The parameters of one IDispatch::Invoke. The three pointers may be null.
struct DispatchCall {
    WORD flags;
    DISPPARAMS& arguments;
    VARIANT* result;
    EXCEPINFO* exception;
    UINT* badargument;

    // Counted in the order of the call, from 0.
    VARIANT& argument(UINT position) const { return arguments.rgvarg[arguments.cArgs - 1 - position]; }
};

// The checks that open every Invoke, around `work`, which receives the DispatchCall.
template <class Work>
HRESULT GuardInvoke(REFIID iid, WORD flags, DISPPARAMS* arguments, VARIANT* result, EXCEPINFO* exception,
                    UINT* badArgument, Work work) {
    if (iid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
    DISPPARAMS none{};
    if (!arguments) arguments = &none;
    if (arguments->cNamedArgs > arguments->cArgs) return E_INVALIDARG;
    if (badArgument) *badArgument = kNoBadArgument;
    if (result) VariantInit(result);
    return GuardComMethod([&] { return work(DispatchCall{flags, *arguments, result, exception, badArgument}); });
}

// Whether the call is a proper read of a property without parameters: S_OK, or why not.
HRESULT CheckPropertyRead(const DispatchCall& call);
// Makes `packed` a vector of copies of `count` arguments, from the position `first` on.
HRESULT PackArguments(const DispatchCall& call, UINT first, UINT count, Variant& packed);
// Hands a value, dereferenced, to a caller that may not want it.
HRESULT GiveResult(Variant value, VARIANT* result);

struct NamedMember {
    std::wstring_view name;
    DISPID id;
};

// GetIDsOfNames for members whose parameters have no names. `unknown` is the answer for any other member.
HRESULT IdsFromTable(std::span<const NamedMember> members, HRESULT unknown, REFIID iid, LPOLESTR* names, UINT count,
                     DISPID* ids);

// Deletes an object inside an API entry of its unit. From another thread, that is left to the unit's own, or to the
// thread that is closing the unit, which may be destroying the object at this very moment.
template <class Object> void DeleteInUnit(const SharedUnitLink& link, Object* object) {
    GuardExport([&] {
        const ApiEntryLink entry(link);
        if (entry.foreign()) return entry.unit().queuedisposal(std::shared_ptr<Object>(object));
        if (!entry && link && link->handover(object, [](void* doomed) { delete static_cast<Object*>(doomed); })) return;
        delete object;
    });
}

// ISupportErrorInfo, or another interface that an object rarely needs, made only when it is asked for.
template <class Interface, class Owner = IUnknown> class TearOff : public ComObject<Interface> {
public:
    explicit TearOff(Owner& owner) : owner_(&owner) {}

    STDMETHODIMP QueryInterface(REFIID iid, void** result) override {
        return iid == __uuidof(Interface) ? ComObject<Interface>::QueryInterface(iid, result)
                                          : owner_->QueryInterface(iid, result);
    }

protected:
    ComPtr<Owner> owner_;
};

// Answers a QueryInterface of `owner` for ISupportErrorInfo.
HRESULT NewErrorInfoSupport(IUnknown& owner, REFIID supported, void** result);
