#include "host/handlers/connection_point.h"

#include "engine/core/modules/macroobject.h"
#include "host/handlers/macrodisp.h"

namespace {

template <class Interface, class Object> HRESULT HandOut(ComPtr<Object> object, Interface** result) {
    if (!result) return E_POINTER;
    *result = object.detach();
    return *result ? S_OK : E_OUTOFMEMORY;
}

// Over one point, or none when that is null.
class OV_EnumConnectionPoints final : public ComObject<IEnumConnectionPoints> {
public:
    explicit OV_EnumConnectionPoints(ComPtr<IConnectionPoint> point, bool passed = false)
        : point_(std::move(point)), passed_(passed) {}

    STDMETHODIMP Next(ULONG wanted, IConnectionPoint** points, ULONG* fetched) override {
        if (!points) return E_POINTER;
        const ULONG count = wanted > 0 && point_ && !std::exchange(passed_, true);
        if (count) point_.copyTo(points);
        if (fetched) *fetched = count;
        return count == wanted ? S_OK : S_FALSE;
    }
    STDMETHODIMP Skip(ULONG count) override {
        passed_ |= count > 0;
        return point_ && !passed_ ? S_OK : S_FALSE;
    }
    STDMETHODIMP Reset() override {
        passed_ = false;
        return S_OK;
    }
    STDMETHODIMP Clone(IEnumConnectionPoints** result) override {
        return HandOut(MakeComObject<OV_EnumConnectionPoints>(point_, passed_), result);
    }

private:
    const ComPtr<IConnectionPoint> point_;
    bool passed_;
};

class OV_ConnectionPointContainer final : public TearOff<IConnectionPointContainer, OV_Macrodisp> {
public:
    using TearOff::TearOff;

    STDMETHODIMP EnumConnectionPoints(IEnumConnectionPoints** result) override {
        return HandOut(MakeComObject<OV_EnumConnectionPoints>(point()), result);
    }
    STDMETHODIMP FindConnectionPoint(REFIID events, IConnectionPoint** result) override {
        if (!result) return E_POINTER;
        *result = nullptr;
        const ComPtr<IConnectionPoint> only = point();
        IID offered;
        const bool found = only && SUCCEEDED(only->GetConnectionInterface(&offered)) && offered == events;
        return found ? only.copyTo(result) : E_FAIL;
    }

private:
    ComPtr<IConnectionPoint> point() const {
        const ApiEntryLink entry(owner_->link());
        return entry.entered() ? owner_->connectionpoint() : nullptr;
    }
};

} // namespace

ComPtr<IConnectionPointContainer> NewConnectionPointContainer(OV_Macrodisp& owner) {
    return MakeComObject<OV_ConnectionPointContainer>(owner);
}

OV_ConnectionPoint::OV_ConnectionPoint(OV_Macrodisp& owner, REFIID events)
    : owner_(&owner), link_(owner.link()), events_(events) {}

template <class Work> HRESULT OV_ConnectionPoint::withinstance(Work work) {
    return GuardComMethod([&] {
        const ApiEntryLink entry(link_);
        if (entry.foreign()) return E_FAIL;
        return entry && owner_ ? work(*owner_->macroobject()) : CONNECT_E_NOCONNECTION;
    });
}

HRESULT OV_ConnectionPoint::GetConnectionInterface(IID* result) {
    if (!result) return E_POINTER;
    *result = events_;
    return S_OK;
}

HRESULT OV_ConnectionPoint::GetConnectionPointContainer(IConnectionPointContainer** result) {
    if (!result) return E_POINTER;
    *result = nullptr;
    return withinstance([&](OV_Macroobject&) { return HandOut(NewConnectionPointContainer(*owner_), result); });
}

HRESULT OV_ConnectionPoint::Advise(IUnknown* sink, DWORD* cookie) {
    if (!sink || !cookie) return E_POINTER;
    *cookie = 0;
    return withinstance([&](OV_Macroobject& instance) { return StoreResult(*cookie, instance.advise(*sink)); });
}

HRESULT OV_ConnectionPoint::Unadvise(DWORD cookie) {
    return withinstance(
        [&](OV_Macroobject& instance) { return instance.unadvise(cookie) ? S_OK : CONNECT_E_NOCONNECTION; });
}

HRESULT OV_ConnectionPoint::EnumConnections(IEnumConnections** result) {
    if (result) *result = nullptr;
    return E_NOTIMPL;
}
